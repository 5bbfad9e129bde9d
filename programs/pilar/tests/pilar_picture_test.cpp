/*
 * Checks the picture made from box texts by running Evaluate and PilarPicture with a comma
 * separator, then inspecting the drawing: counts of primitives by shape, texts found by
 * TextReading, and rough colour tests for green and red. StartupTexts is the baseline and With
 * changes single boxes of it; other cases give all fifteen texts. Broken rules, out-of-range
 * forces, zero moments, tension, detailing notes, elongated sections and extreme magnitudes each
 * get a test. The last test, outside Windows, writes the SVG in a scratch folder and runs xmllint
 * and rsvg-convert on it.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "programs/pilar/pilar_picture.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "platform/drawing/svg_drawing.h"

// Sarvo Pilar's picture as every renderer draws it, and its SVG.

namespace sarvo::pilar {
namespace {

using namespace sarvo::testing;
using drawing::Drawing;
using drawing::Primitive;
using drawing::Shape;

// In Box order with commas; NSd 1200, MxSd 3000 and MySd 6000 match the window's start-up texts,
// and both envelope boxes are empty, so the first-order minima apply.
BoxTexts StartupTexts() {
    return {"25", "500", "1,4", "1,15", "20", "50", "4", "16", "2", "5", "1200", "3000", "6000", "", ""};
}

// The evaluation's broken rule is not checked, so each test sees whatever picture the texts lead
// to, message or section.
Drawing PictureOf(const BoxTexts& texts) {
    Evaluation e;
    Evaluate(texts, ",", e);
    return PilarPicture(e, ",");
}

// Indexing by the Box value works because BoxTexts is in tab order; a box named twice keeps its
// last text.
BoxTexts With(std::initializer_list<std::pair<Box, const char*>> changes) {
    BoxTexts texts = StartupTexts();
    for (const auto& [box, text] : changes) {
        texts[static_cast<int>(box)] = text;
    }
    return texts;
}

std::size_t Count(const Drawing& d, Shape shape) {
    return static_cast<std::size_t>(
        std::count_if(d.primitives.begin(), d.primitives.end(), [shape](const Primitive& p) { return p.shape == shape; }));
}

// Loose colour bands; a null primitive, meaning the text was not found, fails both tests, so a
// missing text also fails a colour assertion.
bool Green(const Primitive* p) { return p != nullptr && p->colour.green > 100 && p->colour.red < 50; }
bool Red(const Primitive* p) { return p != nullptr && p->colour.red > 150 && p->colour.green < 50; }

TEST(PilarPicture, StartupTextsDrawTheSectionTheContourAndTheVerdict) {
    const Drawing d = PictureOf(StartupTexts());
    EXPECT_EQ(d.width, 720);
    EXPECT_EQ(d.height, 505);
    // 10 bars from 2·nx + 2·ny − 4 shared corners = 2·2 + 2·5 − 4, plus the disc for R.
    EXPECT_EQ(Count(d, Shape::Disc), 11u);     // the bars and R
    EXPECT_EQ(Count(d, Shape::Polygon), 1u);   // the compressed side
    EXPECT_EQ(Count(d, Shape::ArrowHead), 2u);  // the axes x and y
    EXPECT_GE(Count(d, Shape::Line), static_cast<std::size_t>(kDrawnDirections));
    // As = 10·π·(1,6/2)² = 20,106 cm², written 20,11; R (4379, 8758) keeps the 1:2 ratio of MxSd
    // 3000 to MySd 6000, and FS 1,459 is 4379,2/3000 cut to three decimals.
    for (const char* text : {"x", "y", "x+", "y+", "hx = 20", "hy = 50", "10 barras de 16 mm, As = 20,11 cm²",
                             "MxRd (kN.cm)", "MyRd (kN.cm)", "FS = 1,459 (momentos, N constante)",
                             "Envoltória mínima: FS = 2,600", "Contorno em NRd = NSd = 1200 kN", "R (4379, 8758)", "S",
                             "— contorno   - - envoltória mínima   × S: cálculo   • R: resistente"}) {
        EXPECT_NE(TextReading(d, text), nullptr) << text;
    }
    EXPECT_TRUE(Green(TextReading(d, "satisfatório")));
    EXPECT_EQ(Count(d, Shape::DashedLine), 2u);  // the neutral axis and the ray to R
}

TEST(PilarPicture, EachFormOfTheVerdict) {
    const Drawing outside = PictureOf(With({{Box::NSd, "5000"}}));
    // NSd 5000 is above the resisting range's upper end, 2331,8 kN, so the verdict line is the
    // range itself, in red.
    EXPECT_TRUE(Red(TextReading(outside, "NSd fora do intervalo resistente: de \xE2\x88\x92" "874,2 a 2331,8 kN")));
    EXPECT_EQ(TextReading(outside, "MxRd (kN.cm)"), nullptr);  // no contour
    // Without a contour the section is still drawn: the 10 bars, with no disc for R.
    EXPECT_EQ(Count(outside, Shape::Disc), 10u);              // the section still

    const Drawing nullMoments = PictureOf(With({{Box::MxSd, "0"}, {Box::MySd, "0"}}));
    EXPECT_NE(TextReading(nullMoments, "Momentos de cálculo nulos"), nullptr);
    // Zero moments give no direction, so no resisting plane and no compressed-side polygon.
    EXPECT_EQ(Count(nullMoments, Shape::Polygon), 0u);  // no resisting plane

    const Drawing tension = PictureOf(With({{Box::NSd, "-100"}}));
    EXPECT_NE(TextReading(tension, "Envoltória mínima: não se aplica (NSd ≤ 0)"), nullptr);

    // A 20 x 20 section under NSd 700 has first-order semi-axes 700·(1,5 + 0,03·20) = 1470 kN·cm
    // on both axes; the envelope's factor 0,509 is under 1, so the verdict is red.
    const Drawing envelope = PictureOf({"25", "500", "1,4", "1,15", "20", "20", "4", "12,5", "2", "2", "700", "500",
                                        "0", "", ""});
    EXPECT_NE(TextReading(envelope, "Envoltória mínima: FS = 0,509"), nullptr);
    EXPECT_TRUE(Red(TextReading(envelope, "insatisfatório")));
}

// fi 8 mm is under 10 mm and hy 14 cm under 19 cm, giving one red prescription and one reminder
// while the resistance is adequate.
TEST(PilarPicture, DetailingNotesAreLinesUnderTheVerdictPrescriptionsInRed) {
    const Drawing d = PictureOf({"20", "500", "1,4", "1,15", "14", "30", "3", "8", "2", "3", "300", "500", "800", "", ""});
    const Primitive* verdict = TextReading(d, "satisfatório");
    const Primitive* prescriptions = TextReading(d, "Não atende às prescrições da norma: veja as observações");
    const Primitive* first = TextReading(d, "Diâmetro menor que 10 mm (NBR 6118, 18.4.2.1).");
    const auto texts = Texts(d);
    const auto second = std::find_if(texts.begin(), texts.end(), [](const Primitive* p) {
        return p->text.starts_with("Menor dimensão menor que 19 cm: os esforços de cálculo");
    });
    ASSERT_TRUE(Green(verdict));  // the resistance is adequate; the standard's limits are not met
    ASSERT_TRUE(Red(prescriptions));
    ASSERT_TRUE(Red(first));
    ASSERT_NE(second, texts.end());
    EXPECT_FALSE(Red(*second));  // a reminder
    // Drawing y grows downwards, so verdict, prescriptions line, first note and second note must
    // appear in that order from the top, the last still inside the drawing.
    EXPECT_GT(prescriptions->from.y, verdict->from.y);
    EXPECT_GT(first->from.y, prescriptions->from.y);
    EXPECT_GT((*second)->from.y, first->from.y);
    EXPECT_LT((*second)->from.y, d.height);
}

// With 14 x 100 the contour is far longer along one moment axis than the other; the start-up 20 x
// 50 must not switch to separate scales.
TEST(PilarPicture, AnElongatedContourGetsAScaleForEachAxis) {
    // 14 x 100: at one scale the point, the ellipse and the ray would shrink to dots.
    const Drawing wall = PictureOf({"25", "500", "1,4", "1,15", "14", "100", "3", "10", "2", "10", "500", "200", "300",
                                    "", ""});
    EXPECT_NE(TextReading(wall, "escalas diferentes"), nullptr);
    EXPECT_EQ(TextReading(PictureOf(StartupTexts()), "escalas diferentes"), nullptr);
}

TEST(PilarPicture, ALoadsBrokenRuleKeepsTheSection) {
    const Drawing d = PictureOf(With({{Box::MySd, "abc"}}));
    EXPECT_NE(TextReading(d, "Valor inválido em MySd(kNcm)."), nullptr);
    // A broken rule in a load box still leaves a valid section: the 10 bars are drawn, but no R.
    EXPECT_EQ(Count(d, Shape::Disc), 10u);  // the bars, and no R
    EXPECT_NE(TextReading(d, "hx = 20"), nullptr);
    EXPECT_EQ(TextReading(d, "MxRd (kN.cm)"), nullptr);
}

// nx 1 breaks a section rule, so there is no section to draw: the single text is the message and
// no disc appears.
TEST(PilarPicture, BrokenRuleShowsItsMessageAlone) {
    const Drawing d = PictureOf(With({{Box::nx, "1"}}));
    const std::vector<const Primitive*> texts = Texts(d);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "nx deve ser um número inteiro de 2 a 50.");
    EXPECT_EQ(Count(d, Shape::Disc), 0u);
}

// Sections and moments that the rules accept at the ends of what a double holds: every
// coordinate finite, or the message in place of the picture.
TEST(PilarPicture, ExtremeInputsGiveFinitePictures) {
    // Sub-micro sizes, moments near the largest double with opposite signs, a vanishing moment,
    // and 196 bars in a 200 cm square.
    const BoxTexts cases[] = {
        With({{Box::hx, "1e-100"}, {Box::hy, "1e-100"}, {Box::dl, "1e-101"}, {Box::fi, "1e-101"}}),
        With({{Box::MxSd, "1e300"}, {Box::MySd, "-1e300"}}),
        With({{Box::MxSd, "1e-300"}, {Box::MySd, "0"}}),
        With({{Box::nx, "50"}, {Box::ny, "50"}, {Box::hx, "200"}, {Box::hy, "200"}, {Box::fi, "10"}}),
    };
    for (const BoxTexts& texts : cases) {
        const Drawing d = PictureOf(texts);
        for (const Primitive& p : d.primitives) {
            // Every end point and size of every primitive must be finite; an assertion ends the
            // test at the first case that fails.
            ASSERT_TRUE(std::isfinite(p.from.x) && std::isfinite(p.from.y) && std::isfinite(p.to.x) &&
                        std::isfinite(p.to.y) && std::isfinite(p.size));
        }
        const std::string svg = drawing::SvgText(d);
        // The SVG text must not contain the spellings a non-finite number would print as.
        EXPECT_EQ(svg.find("inf"), std::string::npos);
        EXPECT_EQ(svg.find("nan"), std::string::npos);
    }
}

#ifndef _WIN32
// The SVG of the start-up texts is well formed and renders, with the verdict's text.
TEST(PilarSvg, IsWellFormedAndRenders) {
    // Files are written and read by bare name, so they land in the scratch folder.
    ScratchFolder folder;
    const std::string svg = drawing::SvgText(PictureOf(StartupTexts()));
    WriteBytes("SarvoPilar.svg", svg);
    EXPECT_NE(svg.find(">FS = 1,459 (momentos, N constante)</text>"), std::string::npos);
    EXPECT_NE(svg.find("<polygon"), std::string::npos);
    // std::system returns 0 only if the command succeeds, so both tools must be installed and
    // accept the file.
    EXPECT_EQ(std::system("xmllint --noout SarvoPilar.svg"), 0);
    EXPECT_EQ(std::system("rsvg-convert -o rendered.png SarvoPilar.svg"), 0);
    // Over 1000 bytes is taken as a sign that the render held more than an empty image.
    EXPECT_GT(std::filesystem::file_size("rendered.png"), 1000u);
}
#endif

}  // namespace
}  // namespace sarvo::pilar
