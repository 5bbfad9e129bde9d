// Sarvo Diagrama's Windows window, under Wine: its boxes, labels and tab order, the
// picture that follows a changed box, and "Calcular" with its three outcomes through
// the real menu command. The same tests run in a point locale and, through
// LC_ALL=pt_BR.UTF-8, in a comma one.

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/output_files.h"
#include "programs/diagrama/diagrama_report.h"
#include "programs/diagrama/diagrama_run.h"
#include "programs/diagrama/diagrama_window.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win_window_fixture.h"
#include "tests/support/win_window_probe.h"
#include "renderers/win/program_window.h"
#include "renderers/win/text_encoding.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;

// Unlike the Qt suite, this fixture takes no parameter: the separator comes from the process
// locale, and ExpectedSeparator() gives the one the boxes should show. `window`, `answered` and
// `Calcular` come from WinWindowFixture.
class WinDiagramaTest : public ::testing::Test, public WinWindowFixture {
protected:
    WinDiagramaTest() : WinWindowFixture(diagrama::DiagramaWindow()) {}

    // SetWindowTextW replaces the control's whole text, so Type("txtAs2", L"5") leaves "5", not
    // "2.55" as the Qt test's key clicks do. The window must react to text set this way for the
    // picture to change.
    void Type(const char* box, const wchar_t* text) { SetWindowTextW(window.Control(box), text); }

    bool PictureShows(const std::string& text) const { return TextReading(window.Picture(), text) != nullptr; }
};

TEST_F(WinDiagramaTest, BoxesLabelsAndPicture) {
    EXPECT_EQ(ClassOf(window.Handle()), L"SarvoDiagramaWindow");  // what the installer looks for
    EXPECT_EQ(TextOf(window.Handle()), L"Sarvo Diagrama");
    // The startup texts are built with the locale's separator, for example "1,15" under pt_BR.
    const std::string s = ExpectedSeparator();
    const std::pair<const char*, std::string> boxes[] = {
        {"txtfckMPa", "20"}, {"txtfykMPa", "500"}, {"txtGmc", "1" + s + "4"}, {"txtGms", "1" + s + "15"},
        {"txtbw", "20"}, {"txth", "40"}, {"txtdl", "5"}, {"txtAs1", "2" + s + "5"}, {"txtAs2", "2" + s + "5"},
        {"txtNSd", "300"}, {"txtMSd", "6000"},
    };
    for (const auto& [name, startup] : boxes) {
        ASSERT_NE(window.Control(name), nullptr) << name;
        // Control texts are wide, so each is converted to UTF-8 before being compared with the
        // expected narrow text.
        EXPECT_EQ(win::WideToUtf8(TextOf(window.Control(name))), startup) << name;
    }
    EXPECT_EQ(TextOf(window.Control("Label30")), L"NSd(kN)");
    EXPECT_EQ(TextOf(window.Control("Label31")), L"MSd(kNcm)");
    // A client rectangle's left and top are always 0, so its right and bottom are the picture's
    // width and height: 480 by 480.
    RECT picture;
    GetClientRect(window.Control("Picture1"), &picture);
    EXPECT_EQ(picture.right, 480);
    EXPECT_EQ(picture.bottom, 480);
    EXPECT_TRUE(PictureShows("FS = 1" + ExpectedSeparator() + "326: satisfatório"));
}

TEST_F(WinDiagramaTest, TabWalksTheElevenBoxes) {
    // Twelve entries: the first box repeats at the end so the walk must wrap around after txtMSd.
    const char* order[] = {"txtfckMPa", "txtfykMPa", "txtGmc", "txtGms", "txtbw", "txth",
                           "txtdl",     "txtAs1",    "txtAs2", "txtNSd", "txtMSd", "txtfckMPa"};
    // Focus is set directly on the first box rather than waiting for the window to become active.
    SetFocus(window.Control(order[0]));
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // A synthetic Tab key-down addressed to the focused control. IsDialogMessageW handles it
        // as dialog navigation, moving focus to the next tab stop without a message loop.
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        IsDialogMessageW(window.Handle(), &tab);
        EXPECT_EQ(GetFocus(), window.Control(order[i])) << order[i];
    }
}

TEST_F(WinDiagramaTest, ChangingABoxRedrawsThePicture) {
    const std::string before = drawing::SvgText(window.Picture());
    Type("txtAs2", L"5");
    EXPECT_NE(drawing::SvgText(window.Picture()), before);
    // 95 exceeds the upper limit of 90 that the message states, so the picture shows the rule in
    // place of a diagram.
    Type("txtfckMPa", L"95");
    EXPECT_TRUE(PictureShows("fck(MPa) deve ser maior que 0 e no máximo 90."));
    EXPECT_TRUE(answered.empty());
}

TEST_F(WinDiagramaTest, CalcularWritesBothFilesAndInforms) {
    ScratchFolder folder;
    // Runs the window's real menu command through the fixture.
    Calcular();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, L"Mibor");
    // MB_ICONMASK keeps only the icon bits of the box's type, so button flags do not affect the
    // comparison.
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    const std::string s = ExpectedSeparator();
    EXPECT_EQ(win::WideToUtf8(answered[0].text),
              "O arranjo é satisfatório.\nNRd = 398" + s + "0 kN e MRd = 7959" + s +
                  "5 kN.cm na direção de NSd e MSd;\nFator de segurança = 1" + s +
                  "326.\nForam gravados SarvoDiagrama.txt e SarvoDiagrama.svg em " + files::CurrentFolderText() + ".");
    const char* golden = s == "," ? "diagrama_startup_comma.txt" : "diagrama_startup_point.txt";
    EXPECT_EQ(ReadBytes(diagrama::kDiagramReportName), ReadBytes(std::filesystem::path(SARVO_TEST_DATA_DIR) / golden));
    EXPECT_EQ(ReadBytes(diagrama::kPictureFileName), drawing::SvgText(window.Picture()));
}

TEST_F(WinDiagramaTest, PairBeyondTheCurveWarns) {
    ScratchFolder folder;
    Type("txtNSd", L"400");
    Type("txtMSd", L"8000");
    Calcular();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    // 30 wide characters cover exactly "O arranjo não é satisfatório." plus its line break; "não"
    // and "é" are one wide character each.
    EXPECT_EQ(answered[0].text.substr(0, 30), L"O arranjo não é satisfatório.\n");
    EXPECT_TRUE(PictureShows("FS = 0" + ExpectedSeparator() + "994: insatisfatório"));
}

TEST_F(WinDiagramaTest, BrokenRuleShowsACriticalBoxAndWritesNothing) {
    ScratchFolder folder;
    // With h at 40, a d' of 20 is not less than h/2.
    Type("txtdl", L"20");
    Calcular();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(answered[0].text, L"d'(cm) deve ser maior que 0 e menor que h/2.");
    EXPECT_TRUE(PictureShows("d'(cm) deve ser maior que 0 e menor que h/2."));
    // A broken rule must write neither the report nor the picture.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace sarvo
