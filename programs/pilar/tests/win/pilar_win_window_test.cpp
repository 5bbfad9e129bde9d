// Sarvo Pilar's Windows window, under Wine: its boxes, labels and tab order, the
// picture that follows a changed box, and "Calcular" with its outcomes through the real
// menu command. The same tests run in a point locale and, through LC_ALL=pt_BR.UTF-8,
// in a comma one.

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/output_files.h"
#include "programs/pilar/pilar_run.h"
#include "programs/pilar/pilar_window.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "programs/pilar/tests/report_stamp_in.h"
#include "tests/support/report_skeleton.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win_window_fixture.h"
#include "tests/support/win_window_probe.h"
#include "renderers/win/program_window.h"
#include "renderers/win/text_encoding.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;

// The separator is not a parameter here. Each test asks ExpectedSeparator() and builds its
// expected texts with it.
class WinPilarTest : public ::testing::Test, public WinWindowFixture {
protected:
    WinPilarTest() : WinWindowFixture(pilar::PilarWindow()) {}

    // Unlike in the Qt suite, the text is matched exactly as given, so callers put the separator
    // in themselves.
    bool PictureShows(const std::string& text) const { return TextReading(window.Picture(), text) != nullptr; }
};

TEST_F(WinPilarTest, BoxesLabelsAndPicture) {
    EXPECT_EQ(ClassOf(window.Handle()), L"SarvoPilarWindow");  // what the installer looks for
    EXPECT_EQ(TextOf(window.Handle()), L"Sarvo Pilar");
    const std::string s = ExpectedSeparator();
    const std::pair<const char*, std::string> boxes[] = {
        {"txtfckMPa", "25"}, {"txtfykMPa", "500"}, {"txtGmc", "1" + s + "4"}, {"txtGms", "1" + s + "15"},
        {"txthx", "20"},     {"txthy", "50"},      {"txtdl", "4"},            {"txtfi", "16"},
        {"txtnx", "2"},      {"txtny", "5"},       {"txtNSd", "1200"},        {"txtMxSd", "3000"},
        {"txtMySd", "6000"}, {"txtMxmin", ""},     {"txtMymin", ""},
    };
    for (const auto& [name, startup] : boxes) {
        ASSERT_NE(window.Control(name), nullptr) << name;
        // Controls hold wide text, which is converted to UTF-8 to compare with the narrow expected
        // strings.
        EXPECT_EQ(win::WideToUtf8(TextOf(window.Control(name))), startup) << name;
    }
    EXPECT_EQ(TextOf(window.Control("Label47")), L"Mxmín(kNcm)");
    RECT picture;
    // A client rectangle always starts at 0,0, so right and bottom are the picture's width and
    // height.
    GetClientRect(window.Control("Picture1"), &picture);
    EXPECT_EQ(picture.right, 720);
    EXPECT_EQ(picture.bottom, 505);
    EXPECT_TRUE(PictureShows("FS = 1" + s + "459 (momentos, N constante)"));
}

TEST_F(WinPilarTest, TabWalksTheFifteenBoxes) {
    // Repeating txtfckMPa at the end checks that Tab wraps back to it after txtMymin.
    const char* order[] = {"txtfckMPa", "txtfykMPa", "txtGmc",  "txtGms",  "txthx",    "txthy",    "txtdl",    "txtfi",
                           "txtnx",     "txtny",     "txtNSd",  "txtMxSd", "txtMySd",  "txtMxmin", "txtMymin", "txtfckMPa"};
    SetFocus(window.Control(order[0]));
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The Tab is a WM_KEYDOWN addressed to the focused control. IsDialogMessageW turns it into
        // dialog navigation, moving focus to the next tab stop.
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        IsDialogMessageW(window.Handle(), &tab);
        EXPECT_EQ(GetFocus(), window.Control(order[i])) << order[i];
    }
}

TEST_F(WinPilarTest, ChangingABoxRedrawsThePicture) {
    const std::string before = drawing::SvgText(window.Picture());
    // Raising MySd from 6000 to 9000 changes the picture.
    Type("txtMySd", "9000");
    EXPECT_NE(drawing::SvgText(window.Picture()), before);
    // An nx of 1 breaks the 2-to-50 rule. The rule shows in the picture and asks nothing.
    Type("txtnx", "1");
    EXPECT_TRUE(PictureShows("nx deve ser um número inteiro de 2 a 50."));
    EXPECT_TRUE(answered.empty());
}

TEST_F(WinPilarTest, CalcularWritesBothFilesAndInforms) {
    ScratchFolder folder;
    Calcular();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, L"Mibor");
    // Masking with MB_ICONMASK compares only the icon bits of the box type.
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    const std::string s = ExpectedSeparator();
    EXPECT_EQ(win::WideToUtf8(answered[0].text),
              "O arranjo é satisfatório quanto à resistência.\nMxRd = 4379" + s + "2 kN.cm e MyRd = 8758" + s +
                  "3 kN.cm na direção de MxSd e MySd, com NRd = NSd;\nFator de segurança dos momentos = 1" + s +
                  "459; envoltória mínima: 2" + s + "600.\nForam gravados SarvoPilar.txt e SarvoPilar.svg em " + files::CurrentFolderText() + ".");
    const char* golden = s == "," ? "pilar_startup_comma.txt" : "pilar_startup_point.txt";
    const std::string report = ReadBytes(pilar::kReportFileName);
    const report::ReportStamp stamp = ReportStampIn(report);
    // A non-empty time shows that ReportStampIn found the stamp line, so WithStamp has something
    // to splice.
    EXPECT_FALSE(stamp.when.empty());
    ExpectReportMatches(report, WithStamp(ReadBytes(std::filesystem::path(SARVO_TEST_DATA_DIR) / golden), stamp), s[0]);
    EXPECT_EQ(ReadBytes(pilar::kPictureFileName),
              drawing::SvgText(report::StampedPicture(window.Picture(), "Sarvo Pilar", stamp)));
}

TEST_F(WinPilarTest, WhatFailsWarnsAndABrokenRuleWritesNothing) {
    {
        ScratchFolder folder;
        Type("txtMxSd", "4500");
        Type("txtMySd", "9000");
        Calcular();
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
        EXPECT_TRUE(PictureShows("insatisfatório"));
    }
    ScratchFolder folder;
    // MxSd and MySd still hold 4500 and 9000, but a 90 mm bar does not fit within d' = 4 cm. The
    // broken rule decides the outcome: an error icon and nothing written.
    Type("txtfi", "90");
    Calcular();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[1].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(win::WideToUtf8(answered[1].text), "As barras não cabem na seção: fi(mm)/2 passa de d'(cm).");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace sarvo
