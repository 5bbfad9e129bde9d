// The standard's detailing limits on a column, each case worked by hand from the
// section's sizes: which notes apply, in order, and which of them are prescriptions.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column/detailing_notes.h"
#include "platform/nbr6118/detailing_limits.h"

namespace sarvo::column {
namespace {

struct NoteCase {
    const char* what;
    ColumnInput input;
    double NSd;
    std::vector<DetailingNote> notes;
};

ColumnInput Section(double hx, double hy, double dl, double fi, int nx, int ny) {
    return {25, 500, 1.4, 1.15, hx, hy, dl, fi, nx, ny};
}

const char kSmallSection[] = "Seção menor que a mínima da norma para pilares: 14 cm e 360 cm² (NBR 6118, 13.2.3).";
const char kWideBar[] = "Diâmetro maior que 1/8 da menor dimensão (NBR 6118, 18.4.2.1).";
const char kAbove8[] = "As maior que 8 % de Ac, o máximo da norma inclusive nas emendas (NBR 6118, 17.3.5.3.2).";
const char kWall[] =
    "Maior dimensão maior que 5 vezes a menor: é um pilar-parede (NBR 6118, 14.4.2.4 e 18.5), cujos efeitos "
    "localizados de 2ª ordem esta verificação não cobre.";

std::string Cover(const char* cm) {
    return std::string("Cobrimento da armadura longitudinal de ") + cm +
           " cm, sem o estribo: confira o cobrimento nominal da classe de agressividade (NBR 6118, 7.4.7.2).";
}

TEST(DetailingNotes, EachLimitAndItsKind) {
    const NoteCase cases[] = {
        // 20 x 50, 10 bars of 16 mm: As 20.1 cm² of at least 4.1, gaps of 8.9 cm, cover 3.2 cm.
        {"start-up", Section(20, 50, 4, 16, 2, 5), 1200, {}},
        // 12 x 30 = 360 cm², but 12 < 14 cm; cover 3 − 0.625.
        {"12 x 30", Section(12, 30, 3, 12.5, 2, 3), 300, {{kSmallSection, true}, {Cover("2.375"), false}}},
        // 10 of 32 mm: 80.4 cm² > 8 % of 1000, 32 > 20/8 cm; cover 4 − 1.6.
        {"10 fi 32 in 20 x 50", Section(20, 50, 4, 32, 2, 5), 1200,
         {{kWideBar, true}, {kAbove8, true}, {Cover("2.4"), false}}},
        // b = 14: gama n = 1.95 − 0.05 · 14; 100 > 5 · 14.
        {"14 x 100", Section(14, 100, 3, 10, 2, 10), 500,
         {{"Menor dimensão menor que 19 cm: os esforços de cálculo devem estar multiplicados por gama n = 1.25 "
           "(NBR 6118, 13.2.3).",
           false},
          {kWall, false}}},
        // d' = 0.9 with bars of 16 mm: 0.1 cm of concrete over them.
        {"0.1 cm of cover", Section(20, 50, 0.9, 16, 2, 5), 1200, {{Cover("0.1"), false}}},
    };
    for (const NoteCase& c : cases) {
        const std::vector<DetailingNote> notes = DetailingNotes(ColumnSection(c.input), c.NSd, ".");
        ASSERT_EQ(notes.size(), c.notes.size()) << c.what;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].text, c.notes[i].text) << c.what;
            EXPECT_EQ(notes[i].prescription, c.notes[i].prescription) << c.what << ": " << notes[i].text;
        }
        const bool breaks = c.what == std::string("12 x 30") || c.what == std::string("10 fi 32 in 20 x 50");
        EXPECT_EQ(BreaksAPrescription(notes), breaks) << c.what;
    }
}

// A limit met exactly is met, though binary arithmetic lands a hair on its wrong side;
// a hundredth of a millimetre past it is broken. Each pair: the section on the limit,
// then just past it, and the note's start.
TEST(DetailingNotes, ALimitMetExactlyIsMet) {
    const struct {
        const char* what;
        ColumnInput exact;
        ColumnInput past;
        const char* note;
    } cases[] = {
        // (16.56 − 8) / 2 − 2 computes as 2.2799999999999994.
        {"clear gap of 2.28 cm", Section(16.56, 50, 4, 20, 3, 5), Section(16.55, 50, 4, 20, 3, 5),
         "Espaçamento livre entre barras menor que"},
        // (67.4 − 7.4) / 2 computes as 30.000000000000004 = 2 · 15.
        {"centre spacing of 2 b", Section(15, 67.4, 3.7, 10, 2, 3), Section(15, 67.41, 3.7, 10, 2, 3),
         "Espaçamento entre eixos de barras maior que"},
        // 10 · 15.04 / 8 computes as 18.799999999999997.
        {"fi of b / 8", Section(15.04, 50, 4, 18.8, 2, 5), Section(15.04, 50, 4, 18.81, 2, 5),
         "Diâmetro maior que 1/8"},
        {"larger side 5 b", Section(14.4, 72, 4, 12.5, 2, 6), Section(14.4, 72.01, 4, 12.5, 2, 6),
         "Maior dimensão maior que 5 vezes"},
        {"cover of 2.5 cm", Section(20, 50, 3.1, 12, 2, 5), Section(20, 50, 3.09, 12, 2, 5), "Cobrimento"},
    };
    auto has = [](const ColumnInput& input, const char* note) {
        for (const DetailingNote& n : DetailingNotes(ColumnSection(input), 100, ".")) {
            if (n.text.starts_with(note)) {
                return true;
            }
        }
        return false;
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(has(c.exact, c.note)) << c.what;
        EXPECT_TRUE(has(c.past, c.note)) << c.what;
    }
    // Every bar lapped at one section: (16.56 − 7) / 2 − 2 · 1.25 computes as
    // 2.2799999999999994 against 2.28.
    EXPECT_TRUE(nbr6118::LapGapHolds((16.56 - 7) / 2, 12.5));
    EXPECT_FALSE(nbr6118::LapGapHolds((16.55 - 7) / 2, 12.5));
}

}  // namespace
}  // namespace sarvo::column
