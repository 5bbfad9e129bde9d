// Sarvo Lance's picture: its parts for the start-up column, a failing combination in
// red, and the SVG for a design report, well formed and rendered.

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/lance/lance_picture.h"
#include "platform/column_picture/column_picture.h"
#include "programs/lance/lance_run.h"
#include "programs/lance/tests/building_column.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/picture_layout.h"
#include "tests/support/scratch_folder.h"
#include "platform/report/report_stamp.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;

drawing::Drawing PictureOf(const std::string& combinations) {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i) {
        texts[i] = std::string(kInputs[i].startupText);
    }
    texts[static_cast<int>(Box::combinations)] = combinations;
    Evaluation e;
    Evaluate(texts, ".", e);
    return LancePicture(e, ".");
}

bool Red(const drawing::Primitive* p) { return p != nullptr && p->colour.red > 150 && p->colour.green < 50; }

TEST(LancePicture, TheGoverningCaseTheTableAndTheVerdict) {
    const drawing::Drawing d = PictureOf(std::string(kStartupCombinations));
    for (const char* text : {"Contorno de ELU3 em NRd = NSd = 1500 kN", "I", "hx = 20",
                             "lambda x = 48.5   lambda y = 19.4   curvatura aproximada", "» ELU3", "1.006",
                             "Mais desfavorável: ELU3, envoltória mínima, FS = 1.006", "satisfatório"}) {
        EXPECT_NE(TextReading(d, text), nullptr) << text;
    }
    // Beyond the axial range: every factor 0, the combination in red, the verdict too.
    const drawing::Drawing failing = PictureOf("ELU1 1200 3000 -1500 6000 2000\nFora 2500 0 0 0 0");
    EXPECT_TRUE(Red(TextReading(failing, "» Fora")));
    EXPECT_TRUE(Red(TextReading(failing, "insatisfatório")));
    EXPECT_NE(TextReading(failing, "NSd de Fora fora do intervalo resistente"), nullptr);
}

Evaluation EvaluationOf(const std::string* texts) {
    BoxTexts boxes;
    std::copy(texts, texts + kBoxCount, boxes.begin());
    Evaluation e;
    Evaluate(boxes, ".", e);
    return e;
}

drawing::Drawing PictureOfTexts(const std::string* texts, PictureSize room = {}) {
    return LancePicture(EvaluationOf(texts), ".", room);
}

// The room the picture box has in the window maximised on a 1366 x 768 screen.
constexpr PictureSize kMaximised{739, 657};

// The combinations' names in the table, in its order.
std::vector<std::string> TableRows(const drawing::Drawing& d) {
    std::vector<std::string> rows;
    for (const drawing::Primitive* p : Texts(d)) {
        if (p->text.starts_with("ELU") || p->text.starts_with("» ELU")) {
            rows.push_back(p->text);
        }
    }
    return rows;
}

// Eleven combinations that do not all fit: the governing eighth and the failing ones are
// shown, in their order, and the count of the others.
TEST(LancePicture, TheTableShowsTheGoverningAndTheFailingCombinations) {
    const drawing::Drawing d = PictureOfTexts(kBuildingColumnTexts);
    EXPECT_EQ(TableRows(d), (std::vector<std::string>{"ELU1", "ELU2", "ELU3", "ELU4", "ELU5", "» ELU8"}));
    EXPECT_TRUE(Red(TextReading(d, "» ELU8")));
    EXPECT_NE(TextReading(d, "e mais 5"), nullptr);
    EXPECT_NE(TextReading(d, "hy = 20"), nullptr);
}

// The room given is used: maximised, the table holds all eleven combinations; the
// report's picture, as tall as its table needs, too; the section and the plot grow.
TEST(LancePicture, TheTableShowsAsManyCombinationsAsItsRoomHolds) {
    const Evaluation e = EvaluationOf(kSixStoreyColumnTexts);
    std::vector<std::string> every;
    for (const CombinationCheck& c : e.check.combinations) {
        const bool governing = c.factored.name == e.check.combinations[e.check.governing->combination].factored.name;
        every.push_back((governing ? "» " : "") + c.factored.name);
    }
    ASSERT_EQ(every.size(), 11u);
    const drawing::Drawing small = LancePicture(e, ".");
    EXPECT_LT(TableRows(small).size(), 11u);
    EXPECT_NE(TextReading(small, "e mais " + std::to_string(11 - TableRows(small).size())), nullptr);
    const drawing::Drawing large = LancePicture(e, ".", kMaximised);
    EXPECT_EQ(large.width, kMaximised.width);
    EXPECT_EQ(large.height, kMaximised.height);
    EXPECT_EQ(TableRows(large), every);
    const PictureSize reportSize = LancePictureSize(e);
    EXPECT_EQ(reportSize.width, kPictureWidth);
    EXPECT_EQ(TableRows(LancePicture(e, ".", reportSize)), every);
    // The section is drawn larger in the larger room.
    const auto widest = [](const drawing::Drawing& d) {
        double left = d.width;
        double right = 0;
        for (const drawing::Primitive& p : d.primitives) {
            if (p.shape == drawing::Shape::Disc && p.colour.red == column_picture::kInk.red) {
                left = std::min(left, p.from.x);
                right = std::max(right, p.from.x);
            }
        }
        return right - left;
    };
    EXPECT_GT(widest(large), widest(small) * 1.1);
}

// 28 bars of 10 mm on 60 x 20: each dot at least 5 pixels across and a dot's width apart
// from the next, none under an axis or a dimension's line.
TEST(LancePicture, TheBarsStandApartAndClearOfTheAxes) {
    for (const PictureSize room : {PictureSize{}, kMaximised}) {
        const drawing::Drawing d = PictureOfTexts(kSixStoreyColumnTexts, room);
        std::vector<const drawing::Primitive*> bars;
        for (const drawing::Primitive& p : d.primitives) {
            if (p.shape == drawing::Shape::Disc && p.colour.red == column_picture::kInk.red) {
                bars.push_back(&p);
            }
        }
        ASSERT_EQ(bars.size(), 28u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const double diameter = 2 * bars[i]->size;
            EXPECT_GE(diameter, 5 - 1e-9);
            for (std::size_t j = i + 1; j < bars.size(); ++j) {
                const double centres = std::hypot(bars[i]->from.x - bars[j]->from.x, bars[i]->from.y - bars[j]->from.y);
                EXPECT_GE(centres - diameter, diameter - 1e-9) << i << " " << j;
            }
            const column_picture::Box dot{bars[i]->from.x - bars[i]->size, bars[i]->from.y - bars[i]->size,
                                          bars[i]->from.x + bars[i]->size, bars[i]->from.y + bars[i]->size};
            for (const drawing::Primitive& line : d.primitives) {
                if (line.shape == drawing::Shape::Line && line.colour.red == column_picture::kInk.red) {
                    EXPECT_FALSE(column_picture::Crosses(dot, line.from, line.to)) << "bar " << i;
                }
            }
        }
    }
}

// Where the envelope governs, its resisting plane is drawn as the sections' are: the
// compressed side shaded and the neutral axis dashed across the section.
TEST(LancePicture, TheGoverningEnvelopeShowsItsNeutralAxis) {
    const Evaluation e = EvaluationOf(kBuildingColumnTexts);
    ASSERT_TRUE(e.check.governing && !e.check.governing->section);
    const drawing::Drawing d = LancePicture(e, ".");
    const auto drawn = [&](drawing::Shape shape, drawing::Colour colour) {
        return std::any_of(d.primitives.begin(), d.primitives.end(), [&](const drawing::Primitive& p) {
            return p.shape == shape && p.colour.red == colour.red && p.colour.green == colour.green;
        });
    };
    EXPECT_TRUE(drawn(drawing::Shape::Polygon, column_picture::kShade));
    EXPECT_TRUE(drawn(drawing::Shape::DashedLine, column_picture::kNeutralAxis));
}

// A rule of the lengths keeps the section drawn under its message.
TEST(LancePicture, TheSlendernessRuleKeepsTheSection) {
    std::string texts[kBoxCount];
    std::copy(std::begin(kBuildingColumnTexts), std::end(kBuildingColumnTexts), texts);
    texts[static_cast<int>(Box::lex)] = "1400";
    const drawing::Drawing d = PictureOfTexts(texts);
    EXPECT_NE(TextReading(d, "hx = 40"), nullptr);
    const auto rule = std::find_if(d.primitives.begin(), d.primitives.end(),
                                   [](const drawing::Primitive& p) { return p.text.starts_with("lambda de x = "); });
    EXPECT_NE(rule, d.primitives.end());
}

// Whether a text is a tick's number of the plot, which stands above the table.
bool TickNumber(const drawing::Primitive& text, double tableTop) {
    return text.from.y < tableTop && !text.text.empty() &&
           text.text.find_first_not_of("-0123456789.") == std::string::npos;
}

// No text over another, none cut by the edge, and no label over the curve, the
// envelope, an axis, a tick or a cross, as the picture estimates its texts' widths; the
// renderers' own window tests measure them with their fonts. Each axis has at least two
// numbers.
TEST(LancePicture, NoLabelCoversAnotherOrALine) {
    for (const drawing::Drawing& d :
         {PictureOfTexts(kBuildingColumnTexts), PictureOf(std::string(kStartupCombinations)),
          PictureOfTexts(kSixStoreyColumnTexts), PictureOfTexts(kSixStoreyColumnTexts, kMaximised),
          PictureOfTexts(kBuildingColumnTexts, kMaximised)}) {
        const auto estimate = [](const drawing::Primitive& p) {
            return column_picture::TextBox(p.from, p.size, p.text, p.anchor);
        };
        EXPECT_EQ(LayoutFaults(d, estimate), std::vector<std::string>{});
        const auto table = std::find_if(d.primitives.begin(), d.primitives.end(),
                                        [](const drawing::Primitive& p) { return p.text.starts_with("lambda x"); });
        ASSERT_NE(table, d.primitives.end());
        int alongX = 0;
        int alongY = 0;
        for (const drawing::Primitive* label : Texts(d)) {
            const bool tick = TickNumber(*label, table->from.y);
            if (tick) {
                ++(label->anchor == drawing::TextAnchor::Middle ? alongX : alongY);
            }
            const bool placed = tick || label->text.size() <= 2 || label->text.starts_with("R (") ||
                                label->text.starts_with("MxRd") || label->text.starts_with("MyRd") ||
                                label->text.starts_with("hx =") || label->text.starts_with("hy =");
            if (!placed) {
                continue;
            }
            for (const drawing::Primitive& line : d.primitives) {
                if (line.shape == drawing::Shape::Line || line.shape == drawing::Shape::DashedLine) {
                    EXPECT_FALSE(column_picture::Crosses(estimate(*label), line.from, line.to)) << label->text;
                }
            }
        }
        EXPECT_GE(alongX, 2);
        EXPECT_GE(alongY, 2);
    }
}

#ifndef _WIN32
TEST(LanceSvg, IsWellFormedAndRenders) {
    ScratchFolder folder;
    const std::string svg = drawing::SvgText(
        report::StampedPicture(PictureOf(std::string(kStartupCombinations)), "Sarvo Lance — P1", {"2.0", "13/12/2026 15:42"}));
    WriteBytes("SarvoLance.svg", svg);
    EXPECT_NE(svg.find(">Sarvo Lance — P1 - versão 2.0 - 13/12/2026 15:42</text>"), std::string::npos);
    EXPECT_EQ(std::system("xmllint --noout SarvoLance.svg"), 0);
    EXPECT_EQ(std::system("rsvg-convert -o rendered.png SarvoLance.svg"), 0);
    EXPECT_GT(std::filesystem::file_size("rendered.png"), 1000u);
}
#endif

}  // namespace
}  // namespace sarvo::lance
