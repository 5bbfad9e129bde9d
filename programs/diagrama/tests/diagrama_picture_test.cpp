/*
 * Tests the diagram that DrawPicture builds from the window's eleven box texts, the SVG text made
 * from any Drawing, and the Run, Help and About menu commands run against a fake window. The fake
 * window starts every box at its start-up text, lets a test overwrite any box before drawing, and
 * records each message box in order. Picture tests find primitives by shape, colour or text and
 * check counts, bounds within the 480 by 480 picture, and finite coordinates for extreme inputs.
 * Menu tests work in a scratch folder and compare the written report with golden files and the
 * written SVG with SvgText of a fresh picture from the same window, so both outputs must be
 * deterministic for the same texts.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "programs/diagrama/diagrama_picture.h"
#include "programs/diagrama/diagrama_report.h"
#include "programs/diagrama/diagrama_run.h"
#include "programs/diagrama/diagrama_window.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "platform/drawing/svg_drawing.h"

// Sarvo Diagrama's picture as every renderer draws it, its SVG, and its window's menu
// commands through a stand-in window.

namespace sarvo::diagrama {
namespace {

using namespace sarvo::testing;
using drawing::Drawing;
using drawing::Primitive;
using drawing::Shape;

// Stands in for the window: its eleven boxes with the start-up texts, and the message
// boxes recorded.
class DiagramaFakeWindow : public window::RunWindow {
public:
    // Fills boxes 0 to kBoxCount-1 with the start-up text of kInputs[i] for this separator, so
    // each test starts from one valid set and overrides only the boxes it needs. The separator
    // given here must match the one later passed to Picture or RunMenuCommand, since a text typed
    // with the other separator is rejected.
    explicit DiagramaFakeWindow(std::string_view separator) {
        for (int i = 0; i < kBoxCount; ++i) {
            texts[static_cast<Box>(i)] = window::StartupText(kInputs[i], separator);
        }
    }
    using window::RunWindow::ReadFieldText;
    // at() throws std::out_of_range only for an index outside the boxes, since the constructor
    // filled them all.
    std::string ReadFieldText(int input) override { return texts.at(static_cast<Box>(input)); }
    void TypeFieldText(int input, const std::string& text) override { texts[static_cast<Box>(input)] = text; }
    // Messages are appended in call order so tests can check how many were shown and each one's
    // text and icon; the third argument is ignored.
    void ShowMessage(const std::string& text, window::MessageIcon icon, const std::optional<std::string>&) override {
        messages.push_back({text, icon});
    }
    std::map<Box, std::string> texts;
    std::vector<diagrama::Message> messages;
};

// Counts the drawing's primitives of one shape, e.g. the single dashed ray or the five domain
// circles.
std::size_t Count(const Drawing& d, Shape shape) {
    return static_cast<std::size_t>(
        std::count_if(d.primitives.begin(), d.primitives.end(), [shape](const Primitive& p) { return p.shape == shape; }));
}

// Draws exactly what the Run command would draw for the window's current texts.
Drawing Picture(DiagramaFakeWindow& window, std::string_view separator) { return DrawPicture(window, separator); }

// The start-up texts read with a comma give FS = 1,326, so the verdict is green and the ray and
// domain circles are all present.
TEST(DiagramPicture, StartupTextsDrawTheCurveThePairTheRayAndTheVerdict) {
    DiagramaFakeWindow window(",");
    const Drawing d = Picture(window, ",");
    EXPECT_EQ(d.width, 480);
    EXPECT_EQ(d.height, 480);
    // White is the only colour whose three channels add to 3 · 255 when none of them exceeds 255.
    EXPECT_EQ(d.background.red + d.background.green + d.background.blue, 3 * 255);  // white
    // The verdict uses the window's separator, here a comma, in the factor.
    const Primitive* verdict = TextReading(d, "FS = 1,326: satisfatório");
    ASSERT_NE(verdict, nullptr);
    EXPECT_GT(verdict->colour.green, 100);
    EXPECT_EQ(verdict->colour.red, 0);
    for (const char* label : {"MRd (kN.cm)", "NRd (kN)", "1", "2", "3", "4", "4a", "5", "1000", "-200"}) {
        EXPECT_NE(TextReading(d, label), nullptr) << label;
    }
    EXPECT_EQ(Count(d, Shape::DashedLine), 1u);  // the ray to R
    EXPECT_EQ(Count(d, Shape::Circle), 5u);      // the boundaries between side "+"'s six domains
    // Everything lies in the picture.
    for (const Primitive& p : d.primitives) {
        // A text primitive has from equal to to, so checking both points covers lines and texts
        // alike.
        for (const drawing::Point q : {p.from, p.to}) {
            EXPECT_TRUE(q.x >= 0 && q.x <= 480 && q.y >= 0 && q.y <= 480) << p.text << " " << q.x << ", " << q.y;
        }
    }
}

// Moves the pair to NSd = 100, MSd = -3000, so the ray must point left and up.
TEST(DiagramPicture, TheCurveFillsThePictureAndTheRayEndsAtR) {
    DiagramaFakeWindow window(".");
    window.texts[Box::NSd] = "100";
    window.texts[Box::MSd] = "-3000";
    const Drawing d = Picture(window, ".");
    double left = 480, right = 0, top = 480, bottom = 0;
    std::size_t curve = 0;
    for (const Primitive& p : d.primitives) {
        // Only the curve is drawn in this blue with no red, which tells its segments apart from
        // axes and ray.
        if (p.shape == Shape::Line && p.colour.blue > 150 && p.colour.red == 0) {  // the curve's colour
            ++curve;
            for (const drawing::Point q : {p.from, p.to}) {
                left = std::min(left, q.x);
                right = std::max(right, q.x);
                top = std::min(top, q.y);
                bottom = std::max(bottom, q.y);
            }
        }
    }
    // 480 segments match the 480 planes listed in the report.
    EXPECT_EQ(curve, 480u);  // closed: one segment per row, the last back to the first
    // Margins keep room for the labels and the verdict line.
    EXPECT_GT(right - left, 0.7 * 480);
    EXPECT_GT(bottom - top, 0.7 * 480);
    // The ray runs from the origin to R = FS · S, beyond the pair inside the curve.
    const auto ray = std::find_if(d.primitives.begin(), d.primitives.end(),
                                  [](const Primitive& p) { return p.shape == Shape::DashedLine; });
    ASSERT_NE(ray, d.primitives.end());
    // Screen y grows downward, so a positive NSd gives a smaller y at the ray's end.
    EXPECT_LT(ray->to.x, ray->from.x);  // MSd < 0: to the left
    EXPECT_LT(ray->to.y, ray->from.y);  // NSd > 0: up
}

// NSd = 400, MSd = 8000 lies just outside the curve, giving FS = 0,994 and a red verdict.
TEST(DiagramPicture, PairBeyondTheCurveIsRed) {
    DiagramaFakeWindow window(",");
    window.texts[Box::NSd] = "400";
    window.texts[Box::MSd] = "8000";
    const Drawing d = Picture(window, ",");
    const Primitive* verdict = TextReading(d, "FS = 0,994: insatisfatório");
    ASSERT_NE(verdict, nullptr);
    EXPECT_GT(verdict->colour.red, 150);
}

// With both forces zero there is no direction for a ray, yet the curve must still be drawn.
TEST(DiagramPicture, NullForcesDrawTheDiagramWithoutPair) {
    DiagramaFakeWindow window(".");
    window.texts[Box::NSd] = "0";
    window.texts[Box::MSd] = "0";
    const Drawing d = Picture(window, ".");
    EXPECT_NE(TextReading(d, "Esforços de cálculo nulos"), nullptr);
    EXPECT_EQ(Count(d, Shape::DashedLine), 0u);
    // More than 480 lines means the curve's 480 segments plus at least one other line.
    EXPECT_GT(Count(d, Shape::Line), 480u);
}

// With the start-up h = 40, h/2 = 20, so d' = 25 breaks the rule and the picture holds only the
// message.
TEST(DiagramPicture, BrokenRuleShowsItsMessageAndNoCurve) {
    DiagramaFakeWindow window(".");
    window.texts[Box::dl] = "25";
    const Drawing d = Picture(window, ".");
    const std::vector<const Primitive*> texts = Texts(d);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "d'(cm) deve ser maior que 0 e menor que h/2.");
    EXPECT_EQ(Count(d, Shape::Line), 0u);
}

// Doubling As2 from 2.5 to 5 enlarges the curve, so the factor and the SVG both change.
TEST(DiagramPicture, AChangedBoxChangesThePicture) {
    DiagramaFakeWindow window(".");
    const Drawing before = Picture(window, ".");
    window.texts[Box::As2] = "5";
    const Drawing after = Picture(window, ".");
    EXPECT_NE(drawing::SvgText(before), drawing::SvgText(after));
    EXPECT_EQ(TextReading(before, "FS = 1.326: satisfatório") != nullptr, true);
    EXPECT_EQ(TextReading(after, "FS = 1.326: satisfatório"), nullptr);
}

// Inputs that every rule accepts but that pass what the picture's scale can hold, and
// others that it can draw only with short labels: every coordinate is finite, and every
// text short enough to read.
TEST(DiagramPicture, ExtremeInputsGiveFinitePicturesAndShortTexts) {
    // One extreme input set and the text the picture must end with.
    struct Case {
        std::map<Box, std::string> texts;
        const char* shown;  // the start of the verdict line, or the message in its place
    };
    // The out-of-range message's length bounds every text in every case below.
    const std::string outOfRange(diagrama::kOutOfRangeText);
    const Case cases[] = {
        {{{Box::bw, "1e-300"}, {Box::h, "1e-6"}, {Box::dl, "1e-7"}, {Box::As1, "0"},
          {Box::As2, "0"}, {Box::NSd, "1e-307"}, {Box::MSd, "0"}},
         outOfRange.c_str()},
        {{{Box::NSd, "-1,7e308"}, {Box::MSd, "-1,7e308"}}, outOfRange.c_str()},
        {{{Box::NSd, "1e-200"}, {Box::MSd, "0"}}, "FS > 9999: satisfatório"},
        {{{Box::bw, "1e12"}, {Box::h, "1e12"}, {Box::dl, "1e11"}, {Box::NSd, "1e20"},
          {Box::MSd, "1e30"}},
         "FS "},
        {{{Box::bw, "1e-100"}, {Box::h, "1e-90"}, {Box::dl, "1e-91"}, {Box::As1, "1e-190"},
          {Box::As2, "0"}, {Box::NSd, "1e-190"}, {Box::MSd, "0"}},
         "FS = 1,181: satisfatório"},
    };
    // The cases, in order: a vanishing extent and an overflowing pair, both refused with the
    // out-of-range message; a factor too large to show; huge dimensions and forces, where only the
    // "FS " prefix is fixed; and tiny dimensions that still give FS = 1,181.
    for (const Case& c : cases) {
        DiagramaFakeWindow window(",");
        for (const auto& [box, text] : c.texts) {
            window.texts[box] = text;
        }
        const Drawing d = Picture(window, ",");
        const std::vector<const Primitive*> texts = Texts(d);
        ASSERT_FALSE(texts.empty());
        // The last text is the verdict line, or the message drawn in its place.
        EXPECT_TRUE(texts.back()->text.starts_with(c.shown)) << texts.back()->text;
        for (const Primitive& p : d.primitives) {
            EXPECT_TRUE(std::isfinite(p.from.x) && std::isfinite(p.from.y) && std::isfinite(p.to.x) &&
                        std::isfinite(p.to.y) && std::isfinite(p.size))
                << c.shown;
        }
        // Long texts would run off the 480-pixel picture.
        for (const Primitive* text : texts) {
            EXPECT_LE(text->text.size(), outOfRange.size()) << text->text;
        }
        const std::string svg = drawing::SvgText(d);
        // Non-finite numbers written into the SVG would show up as these substrings.
        EXPECT_EQ(svg.find("inf"), std::string::npos) << c.shown;
        EXPECT_EQ(svg.find("nan"), std::string::npos) << c.shown;
    }
}

// Fields in order are shape, colour, from, to, size and text, then face and anchor for text
// primitives.
TEST(SvgText, HoldsThePictureAsText) {
    Drawing d{200, 100, {255, 255, 255}, {}};
    // Colour {0, 70, 190} must come out as #0046be, since 70 is 0x46 and 190 is 0xbe; 3.25 must
    // keep its decimals.
    d.primitives.push_back({Shape::Line, {0, 70, 190}, {1, 2}, {3.25, 4}, 0, {}});
    d.primitives.push_back({Shape::DashedLine, {110, 110, 110}, {0, 0}, {10, 10}, 0, {}});
    // The text holds <, & and quotes, which must be escaped as entities inside the SVG.
    d.primitives.push_back({Shape::Text, {200, 0, 0}, {100, 90}, {100, 90}, 14, "FS < 1 & \"não\"", drawing::TextFace::Sans,
                            drawing::TextAnchor::Middle});
    const std::string svg = drawing::SvgText(d);
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    for (const char* piece : {"version=\"1.1\"", "width=\"200\" height=\"100\"", "fill=\"#ffffff\"",
                              "<line x1=\"1\" y1=\"2\" x2=\"3.25\" y2=\"4\" stroke=\"#0046be\"",
                              "stroke-dasharray=", "text-anchor=\"middle\"", "fill=\"#c80000\"",
                              "font-family=\"Verdana, 'DejaVu Sans', sans-serif\"",
                              ">FS &lt; 1 &amp; &quot;não&quot;</text>"}) {
        EXPECT_NE(svg.find(piece), std::string::npos) << piece;
    }
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

// Each separator has its own golden report, so the run's output depends on the separator.
TEST(DiagramaMenuCommands, CalcularWritesTheReportAndTheSvgOfThePicture) {
    for (const char* separator : {".", ","}) {
        ScratchFolder folder;
        DiagramaFakeWindow window(separator);
        RunMenuCommand(window::MenuCommand::Run, window, separator);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].icon, window::MessageIcon::Information);
        // The report name is relative, so ReadBytes finds it in the current folder, where Run
        // wrote it.
        const char* golden = std::string_view(separator) == "," ? "diagrama_startup_comma.txt" : "diagrama_startup_point.txt";
        EXPECT_EQ(ReadBytes(kDiagramReportName), ReadBytes(std::filesystem::path(SARVO_TEST_DATA_DIR) / golden));
        // Drawing again from the same window must give the same bytes that Run wrote.
        EXPECT_EQ(ReadBytes(diagrama::kPictureFileName), drawing::SvgText(Picture(window, separator)));
    }
}

// fck = 95 exceeds the maximum of 90, so Run must stop before writing either file.
TEST(DiagramaMenuCommands, BrokenRuleWritesNothing) {
    ScratchFolder folder;
    DiagramaFakeWindow window(".");
    window.texts[Box::fck] = "95";
    RunMenuCommand(window::MenuCommand::Run, window, ".");
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "fck(MPa) deve ser maior que 0 e no máximo 90.");
    EXPECT_EQ(window.messages[0].icon, window::MessageIcon::Critical);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Help and About each show one message, in the order they were run.
TEST(DiagramaMenuCommands, HelpAndAboutShowTheirOwnTexts) {
    DiagramaFakeWindow window(".");
    RunMenuCommand(window::MenuCommand::Help, window, ".");
    RunMenuCommand(window::MenuCommand::About, window, ".");
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[0].text, HelpText());
    EXPECT_EQ(window.messages[1].text, AboutText());
    // The help text must cover these topics, found as plain substrings.
    for (const char* topic : {"NBR 6118:2023", "etac", "bloco retangular", "não é descontado", "FS", "segunda ordem",
                              "momento mínimo", "compressão"}) {
        EXPECT_NE(HelpText().find(topic), std::string::npos) << topic;
    }
}

#ifndef _WIN32
// The SVG of the start-up texts is well formed and renders, with the verdict's text.
TEST(DiagramaSvg, IsWellFormedAndRenders) {
    ScratchFolder folder;
    DiagramaFakeWindow window(",");
    RunMenuCommand(window::MenuCommand::Run, window, ",");
    const std::string svg = ReadBytes(diagrama::kPictureFileName);
    EXPECT_NE(svg.find(">FS = 1,326: satisfatório</text>"), std::string::npos);
    // Both commands use relative names and so act on the SVG that Run wrote into the current
    // folder.
    EXPECT_EQ(std::system("xmllint --noout SarvoDiagrama.svg"), 0);
    EXPECT_EQ(std::system("rsvg-convert -o rendered.png SarvoDiagrama.svg"), 0);
    // A PNG over 1000 bytes shows something beyond an empty image was rendered.
    EXPECT_GT(std::filesystem::file_size("rendered.png"), 1000u);
}
#endif

}  // namespace
}  // namespace sarvo::diagrama
