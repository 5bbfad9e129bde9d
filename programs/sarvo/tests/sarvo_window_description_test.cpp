/*
 * Checks the window description every platform builds from. StartupText turns each entry of
 * frmIO::kInputs into a box text with a given separator. RunMenuCommand dispatches Run, Help,
 * About and Exit against a FakeWindow. SectionDrawing yields primitives that must fit
 * kDrawingWidth by kDrawingHeight.
 */
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "programs/sarvo/help_texts.h"
#include "programs/sarvo/report_file.h"
#include "programs/sarvo/sarvo_window.h"
#include "programs/sarvo/section_drawing.h"
#include "programs/sarvo/tests/fake_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

// The window as every platform renders it: its start-up texts calculate in the user's
// locale, its menu commands reach the run and the texts, and its drawing fits its space.

namespace sarvo::resistance {
namespace {

using namespace sarvo::testing;

// Indexes kInputs by the enum's integer, so kInputs must be ordered as SarvoBox is.
const window::InputDesign& Input(frmIO::SarvoBox box) { return frmIO::kInputs[static_cast<int>(box)]; }

TEST(WindowDesign, StartupTextsShowTheUsersSeparator) {
    EXPECT_EQ(window::StartupText(Input(frmIO::SarvoBox::txtGms), "."), "1.15");
    EXPECT_EQ(window::StartupText(Input(frmIO::SarvoBox::txtGms), ","), "1,15");
    // The literal is split before "1" because a hex escape takes every following hex digit and
    // would otherwise swallow the 1. The multibyte separator is inserted whole.
    EXPECT_EQ(window::StartupText(Input(frmIO::SarvoBox::txtDtx), "\xD9\xAB"), "0\xD9\xAB" "1");
    // Whole-number start-up values carry no separator in either locale.
    EXPECT_EQ(window::StartupText(Input(frmIO::SarvoBox::txtfykMPa), ","), "500");
}

TEST(WindowDesign, CalcularWithTheStartupTextsWritesTheGoldenReportInEitherLocale) {
    for (const auto& [separator, golden] : {std::pair{".", "startup_point.txt"}, std::pair{",", "startup_comma.txt"}}) {
        ScratchFolder folder;
        FakeWindow window;
        // Every box is filled from StartupText, so the result depends on kInputs and not on the
        // FakeWindow's own defaults.
        for (std::size_t i = 0; i < std::size(frmIO::kInputs); ++i) {
            window.texts[static_cast<frmIO::SarvoBox>(i)] = window::StartupText(frmIO::kInputs[i], separator);
        }
        frmIO::RunMenuCommand(window::MenuCommand::Run, window, separator);
        ASSERT_EQ(window.messages.size(), 1u) << separator;
        EXPECT_EQ(window.messages[0].icon, window::MessageIcon::Information) << separator;
        EXPECT_EQ(ReadBytes(ReportFile::kFileName), ReadBytes(std::filesystem::path(SARVO_TEST_DATA_DIR) / golden))
            << separator;
    }
}

TEST(WindowDesign, HelpAndAboutShowTheirTextsWithoutIcon) {
    FakeWindow window;
    frmIO::RunMenuCommand(window::MenuCommand::Help, window, ".");
    frmIO::RunMenuCommand(window::MenuCommand::About, window, ".");
    frmIO::RunMenuCommand(window::MenuCommand::Exit, window, ".");  // the platform's to do
    // Only two messages are expected, because Exit shows nothing.
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[0].text, HelpText());
    EXPECT_EQ(window.messages[0].title, "Ajuda:");
    EXPECT_EQ(window.messages[1].text, AboutText());
    EXPECT_EQ(window.messages[1].title, "Sobre");
    for (const ShownMessage& message : window.messages) {
        EXPECT_EQ(message.icon, window::MessageIcon::None);
    }
}

TEST(WindowDesign, EveryPrimitiveOfTheDrawingLiesInItsSpace) {
    ASSERT_FALSE(frmIO::SectionDrawing().empty());
    for (const drawing::Primitive& primitive : frmIO::SectionDrawing()) {
        for (const drawing::Point p : {primitive.from, primitive.to}) {
            EXPECT_TRUE(p.x >= 0 && p.x <= frmIO::kDrawingWidth && p.y >= 0 && p.y <= frmIO::kDrawingHeight)
                << p.x << ", " << p.y;
        }
        // A primitive has text exactly when it is a Text shape.
        EXPECT_EQ(primitive.shape == drawing::Shape::Text, !primitive.text.empty());
        if (primitive.shape == drawing::Shape::ArrowHead) {
            // An arrowhead needs distinct points to have a direction.
            EXPECT_GT(std::hypot(primitive.to.x - primitive.from.x, primitive.to.y - primitive.from.y), 0);
        }
    }
}

}  // namespace
}  // namespace sarvo::resistance
