/*
 * Describes six of the section's input boxes, each with its label, starting text, tab order,
 * tooltip and family rule, laid out in pairs on three rows: hx beside hy, d' beside fi, and nx
 * beside ny. The x-side box of each pair sits at one left edge and the y-side box at another, with
 * the label on the same row.
 */
#pragma once

#include "platform/window/window_description.h"

namespace sarvo::column {

// A rectangular column's section with bars on its four faces, as the column programs
// show it below the materials: its sides, d' and the bars, in pairs.
inline constexpr window::InputDesign kHxInput{
    .boxName = "txthx",
    .boxPlace = {1080, 1920, 975, 375},
    .startupText = "20",
    .tabIndex = 5,
    .labelName = "Label40",
    .caption = "hx(cm)",
    .labelPlace = {360, 2040, 735, 255},
    .tooltip = "Dimensão da seção na direção x",
    .rule = window::ValueRule::Positive,
};
inline constexpr window::InputDesign kHyInput{
    .boxName = "txthy",
    .boxPlace = {3360, 1920, 975, 375},
    .startupText = "50",
    .tabIndex = 6,
    .labelName = "Label41",
    .caption = "hy(cm)",
    .labelPlace = {2640, 2040, 735, 255},
    .tooltip = "Dimensão da seção na direção y",
    .rule = window::ValueRule::Positive,
};
// d' carries no family rule. Its range depends on hx and hy, so BrokenSectionRule checks it
// against those stored values instead.
inline constexpr window::InputDesign kColumnDlInput{
    .boxName = "txtdl",
    .boxPlace = {1080, 2640, 975, 375},
    .startupText = "4",
    .tabIndex = 7,
    .labelName = "Label24",
    .caption = "d'(cm)",
    .labelPlace = {360, 2760, 735, 255},
    .tooltip = "Distância do centro das barras às faces",
};
inline constexpr window::InputDesign kFiInput{
    .boxName = "txtfi",
    .boxPlace = {3360, 2640, 975, 375},
    .startupText = "16",
    .tabIndex = 8,
    .labelName = "Label42",
    .caption = "fi(mm)",
    .labelPlace = {2640, 2760, 735, 255},
    .tooltip = "Diâmetro das barras longitudinais",
    .rule = window::ValueRule::Positive,
};
// nx and ny carry no family rule either. The section rules ask for a whole number from 2 to 50 and
// for bars that do not overlap. With the starting texts, hx 20, d' 4, fi 16 and nx 2 give a clear
// gap of 10.4 cm.
inline constexpr window::InputDesign kNxInput{
    .boxName = "txtnx",
    .boxPlace = {1080, 3360, 975, 375},
    .startupText = "2",
    .tabIndex = 9,
    .labelName = "Label43",
    .caption = "nx",
    .labelPlace = {840, 3480, 255, 255},
    .tooltip = "Barras em cada face paralela a x, cantos incluídos",
};
// Starting with hy 50 and ny 5, the clear gap is (50 − 8)/4 − 1.6 = 8.9 cm, so the defaults pass.
inline constexpr window::InputDesign kNyInput{
    .boxName = "txtny",
    .boxPlace = {3360, 3360, 975, 375},
    .startupText = "5",
    .tabIndex = 10,
    .labelName = "Label44",
    .caption = "ny",
    .labelPlace = {3120, 3480, 255, 255},
    .tooltip = "Barras em cada face paralela a y, cantos incluídos",
};

}  // namespace sarvo::column
