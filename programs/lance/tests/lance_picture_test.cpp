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

drawing::Drawing PictureOfTexts(const std::string* texts) {
    BoxTexts boxes;
    std::copy(texts, texts + kBoxCount, boxes.begin());
    Evaluation e;
    Evaluate(boxes, ".", e);
    return LancePicture(e, ".");
}

// Eleven combinations that do not all fit: the governing eighth and the failing ones are
// shown, in their order, and the count of the others.
TEST(LancePicture, TheTableShowsTheGoverningAndTheFailingCombinations) {
    const drawing::Drawing d = PictureOfTexts(kBuildingColumnTexts);
    std::vector<std::string> rows;
    for (const drawing::Primitive* p : Texts(d)) {
        if (p->text.starts_with("ELU") || p->text.starts_with("» ELU")) {
            rows.push_back(p->text);
        }
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"ELU1", "ELU2", "ELU3", "ELU4", "ELU5", "» ELU8"}));
    EXPECT_TRUE(Red(TextReading(d, "» ELU8")));
    EXPECT_NE(TextReading(d, "e mais 5"), nullptr);
    EXPECT_NE(TextReading(d, "hy = 20"), nullptr);
}

// No text over another, none cut by the edge, and no label over the curve, an axis, a
// tick or a cross, as the picture estimates its texts' widths; the renderers' own window
// tests measure them with their fonts.
TEST(LancePicture, NoLabelCoversAnotherOrALine) {
    for (const drawing::Drawing& d :
         {PictureOfTexts(kBuildingColumnTexts), PictureOf(std::string(kStartupCombinations))}) {
        const auto estimate = [](const drawing::Primitive& p) {
            return column_picture::TextBox(p.from, p.size, p.text, p.anchor);
        };
        EXPECT_EQ(LayoutFaults(d, estimate), std::vector<std::string>{});
        for (const drawing::Primitive* label : Texts(d)) {
            const bool placed = label->text.size() <= 2 || label->text.starts_with("R (") ||
                                label->text.starts_with("MxRd") || label->text.starts_with("MyRd") ||
                                label->text.starts_with("hx =") || label->text.starts_with("hy =");
            if (!placed) {
                continue;
            }
            for (const drawing::Primitive& line : d.primitives) {
                const bool ellipse = line.colour.red == column_picture::kEnvelope.red;
                if ((line.shape == drawing::Shape::Line || line.shape == drawing::Shape::DashedLine) && !ellipse) {
                    EXPECT_FALSE(column_picture::Crosses(estimate(*label), line.from, line.to)) << label->text;
                }
            }
        }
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
