#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "programs/lance/bar_design.h"
#include "programs/lance/batch/batch_columns.h"
#include "programs/lance/line_design.h"

// A building's columns designed as they are built: each column line (the elements of one
// Elemento) from its lowest storey up, its storeys in the order their rows first appear,
// or by Cota where the file has it. A storey with no design (a refused row, none that
// passes, no height) and a section larger than the storey's below split the line, and
// the parts are designed as lines.

namespace sarvo::lance {

// An element of the file, read for its design.
struct ElementInput {
    ElementKey key;
    std::string name;                   // as a message names it: "P1 (pavimento Térreo)", UTF-8
    std::optional<MemberInput> member;  // its rows' section, its bars aside, where one was read
    std::vector<Combination> combinations;
    std::vector<double> diameters;
    std::optional<double> cota;
    double height = 0;                  // H, cm: Altura, else max(lex, ley)
    std::optional<std::string> why;     // refused: the message on its rows
    std::optional<std::size_t> refusedRow;  // the record that broke a rule
    std::string refusal;                // its message
};

// An element as its line designs it.
struct ElementOutcome {
    std::optional<Candidate> design;    // none: no design, `why` says it
    std::optional<Trial> trial;         // its arrangement checked whole
    std::string governs;                // what governs, as the schedule says it
    StoreyChoice choice;                // its steel in the line
    std::vector<std::string> notes;     // the line's notes on it: starter bars, a split
    std::optional<std::string> why;
    double largestNSd = 0;
    bool lapped = false;                // a storey of a line of more than one
};

// A column line: its elements from the bottom, and its steel.
struct ColumnLine {
    std::string name;                   // Elemento
    std::vector<std::size_t> storeys;   // elements, from the bottom
    long long grams = 0;
};

// The lines of the elements: by Elemento, in the order the file first names them; with
// `levels`, each line's storeys ordered by Cota, else by their first rows.
std::vector<ColumnLine> LinesOf(const std::vector<ElementInput>& elements, bool levels);

// Designs a line's storeys into `outcomes` (by element), and its steel.
void DesignColumnLine(ColumnLine& line, const std::vector<ElementInput>& elements, std::vector<ElementOutcome>& outcomes,
                      std::string_view separator);

}  // namespace sarvo::lance
