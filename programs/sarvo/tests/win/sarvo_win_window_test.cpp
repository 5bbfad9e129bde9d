// The Windows window, under Wine: its controls as the platform sees them (class, text,
// place at 96 DPI, style), its menus, the help and about texts, and "Calcular" through
// the real menu command. The same tests run in a point locale and, through
// LC_ALL=pt_BR.UTF-8, in a comma one.

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/sarvo/report_file.h"
#include "programs/sarvo/sarvo_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win_window_fixture.h"
#include "tests/support/win_window_probe.h"
#include "renderers/win/program_window.h"
#include "renderers/win/text_encoding.h"
#include "renderers/win/user_locale.h"

namespace sarvo::resistance {
namespace {

using namespace sarvo::testing;

// The zero-filled buffer leaves an empty string if the call fails; longer texts are cut to 63
// characters.
std::wstring MenuText(HMENU menu, int position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return text;
}

// A control's place in the window's client area.
RECT PlaceOf(HWND control) {
    // GetWindowRect gives screen coordinates. MapWindowPoints with a null source maps both
    // corners, with the RECT read as two POINTs, into the parent's client area.
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The zero-filled LOGFONTW stays empty if the control has no font to report.
LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The fixture is built from the platform-independent SarvoWindow description, so these tests see
// that description as rendered by the platform.
class WinWindowTest : public ::testing::Test, public WinWindowFixture {
protected:
    WinWindowTest() : WinWindowFixture(frmIO::SarvoWindow()) {}
};

TEST_F(WinWindowTest, TakesTheSeparatorOfTheUsersRegionalSettings) {
    // The separator must match the locale the test process runs in, which is either point or
    // comma.
    EXPECT_EQ(win::UserDecimalSeparator(), ExpectedSeparator());
}

TEST_F(WinWindowTest, WindowCaptionBorderAndClientArea) {
    HWND w = window.Handle();
    EXPECT_EQ(TextOf(w), L"Sarvo");
    // The frame can be resized and minimised but not maximised.
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_NE(GetClassLongPtrW(w, GCLP_HICON), 0u);  // the program's icon, from its resources
    EXPECT_NE(GetClassLongPtrW(w, GCLP_HICONSM), 0u);
    // ASSERT stops the test here, because every pixel value that follows assumes 96 DPI.
    ASSERT_EQ(GetDpiForWindow(w), 96u) << "the places below are those of 96 DPI";
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 898);
    EXPECT_EQ(client.bottom, 281);

    RECT frame;
    GetWindowRect(w, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTONEAREST), &monitor);
    // Comparing the sums of the edges compares doubled centres without halving them. The tolerance
    // of 1 allows for an odd leftover, for example a 5-pixel difference split as 2 and 3.
    EXPECT_LE(std::abs((frame.left + frame.right) - (monitor.rcWork.left + monitor.rcWork.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 1);
}

struct DesignedControl {
    const char* name;
    const wchar_t* windowClass;
    RECT pixels;  // in the client area, at 96 DPI
};

// Places from the design in twips, divided by 15; the frame's corner is at (8, 8).
const DesignedControl kControls[] = {
    {"Frame1", L"Button", {8, 8, 321, 273}},         {"Picture1", L"SarvoSectionPicture", {328, 8, 889, 273}},
    {"txtfckMPa", L"Edit", {80, 40, 145, 65}},        {"Label5", L"Static", {16, 48, 81, 65}},
    {"txtfykMPa", L"Edit", {232, 40, 297, 65}},       {"Label25", L"Static", {168, 48, 233, 65}},
    {"txtGmc", L"Edit", {80, 88, 145, 113}},          {"Label26", L"Static", {48, 96, 73, 113}},
    {"txtGms", L"Edit", {232, 88, 297, 113}},         {"Label28", L"Static", {200, 96, 225, 113}},
    {"txtbw", L"Edit", {80, 136, 145, 161}},          {"Label12", L"Static", {32, 144, 81, 161}},
    {"txth", L"Edit", {232, 136, 297, 161}},          {"Label1", L"Static", {192, 144, 233, 161}},
    {"txtdl", L"Edit", {80, 184, 145, 209}},          {"Label24", L"Static", {32, 192, 81, 209}},
    {"txtDtx", L"Edit", {232, 184, 297, 209}},        {"Label2", L"Static", {176, 192, 233, 209}},
    {"txtAs1", L"Edit", {80, 232, 145, 257}},         {"Label19", L"Static", {16, 240, 81, 257}},
    {"txtAs2", L"Edit", {232, 232, 297, 257}},        {"Label3", L"Static", {168, 240, 233, 257}},
};

// Each edge is compared on its own, so a failure names the control and the edge that moved.
TEST_F(WinWindowTest, ControlsStandWhereDesigned) {
    ASSERT_EQ(GetDpiForWindow(window.Handle()), 96u);
    for (const DesignedControl& designed : kControls) {
        HWND control = window.Control(designed.name);
        ASSERT_NE(control, nullptr) << designed.name;
        EXPECT_EQ(ClassOf(control), designed.windowClass) << designed.name;
        const RECT place = PlaceOf(control);
        EXPECT_EQ(place.left, designed.pixels.left) << designed.name;
        EXPECT_EQ(place.top, designed.pixels.top) << designed.name;
        EXPECT_EQ(place.right, designed.pixels.right) << designed.name;
        EXPECT_EQ(place.bottom, designed.pixels.bottom) << designed.name;
    }
    EXPECT_EQ(TextOf(window.Control("Frame1")), L"Entrada de Dados");
    // The frame is a Button-class window whose style type is a group box.
    EXPECT_EQ(GetWindowLongPtrW(window.Control("Frame1"), GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
    const LOGFONTW frameFont = FontOf(window.Control("Frame1"));
    EXPECT_STREQ(frameFont.lfFaceName, L"Verdana");
    EXPECT_EQ(frameFont.lfHeight, -11);  // 8.25 pt
}

TEST_F(WinWindowTest, BoxesShowTheStartupTextsInTheUsersSeparatorAndTakeAnyLength) {
    // The separator comes as UTF-8 and is widened to match the edit controls' text.
    const std::wstring s = win::Utf8ToWide(ExpectedSeparator());
    const std::pair<const char*, std::wstring> startup[] = {
        {"txtfckMPa", L"20"},        {"txtfykMPa", L"500"}, {"txtGmc", L"1" + s + L"4"}, {"txtGms", L"1" + s + L"15"},
        {"txtbw", L"20"},            {"txth", L"40"},       {"txtdl", L"5"},             {"txtDtx", L"0" + s + L"1"},
        {"txtAs1", L"2" + s + L"5"}, {"txtAs2", L"2" + s + L"5"}};
    for (const auto& [name, text] : startup) {
        HWND box = Box(name);
        EXPECT_EQ(TextOf(box), text) << name;
        const LONG_PTR style = GetWindowLongPtrW(box, GWL_STYLE);
        EXPECT_TRUE(style & ES_RIGHT) << name;
        EXPECT_TRUE(style & WS_TABSTOP) << name;
        // A limit of at least 0x7FFFFFFE means long texts are not cut at a small limit.
        EXPECT_GE(static_cast<unsigned long>(SendMessageW(box, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEul) << name;
        const LOGFONTW font = FontOf(box);
        EXPECT_STREQ(font.lfFaceName, L"Consolas") << name;
        EXPECT_EQ(font.lfHeight, -15) << name;  // 11.25 pt
    }
}

TEST_F(WinWindowTest, LabelsCaptionTheirBoxesComeJustBeforeThemAndCarryTooltips) {
    // labels[i] captions boxes[i], so the two arrays must stay in the same order.
    const std::pair<const char*, const wchar_t*> labels[] = {
        {"Label5", L"fck(MPa)"}, {"Label25", L"fyk(MPa)"}, {"Label26", L"Gmc"},     {"Label28", L"Gms"},
        {"Label12", L"bw(cm)"},  {"Label1", L"h(cm)"},     {"Label24", L"d'(cm)"},  {"Label2", L"Dtx(cm)"},
        {"Label19", L"As1(cm²)"}, {"Label3", L"As2(cm²)"}};
    const char* boxes[] = {"txtfckMPa", "txtfykMPa", "txtGmc", "txtGms", "txtbw",
                           "txth",      "txtdl",     "txtDtx", "txtAs1", "txtAs2"};
    HWND tooltip = nullptr;
    // Walks this thread's non-child windows to find the tooltip control. The capture-less lambda
    // converts to the callback type. Returning FALSE stops at the first match, whose handle is
    // written through the LPARAM pointer.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM found) {
            wchar_t name[64] = {};
            GetClassNameW(w, name, 64);
            if (std::wstring(name) == TOOLTIPS_CLASSW) {
                *reinterpret_cast<HWND*>(found) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tooltip));
    ASSERT_NE(tooltip, nullptr);
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        HWND label = window.Control(labels[i].first);
        EXPECT_EQ(TextOf(label), labels[i].second) << labels[i].first;
        // The label must be the sibling just before its box, so the box comes next after its label
        // in z-order.
        EXPECT_EQ(GetWindow(label, GW_HWNDNEXT), Box(boxes[i])) << labels[i].first;
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window.Handle();
        // Looks up a tool keyed by the window's handle with the label's handle as its id. A
        // nonzero reply means such a tool is registered.
        tool.uId = reinterpret_cast<UINT_PTR>(label);
        EXPECT_TRUE(SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
            << labels[i].first;
    }
    // Exactly ten tools are expected, one for each label and no others.
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 10);
}

TEST_F(WinWindowTest, FocusStartsInFckAndTabWalksTheTenBoxes) {
    ASSERT_EQ(GetFocus(), Box("txtfckMPa"));
    const char* order[] = {"txtfykMPa", "txtGmc", "txtGms", "txtbw", "txth",
                           "txtdl",     "txtDtx", "txtAs1", "txtAs2", "txtfckMPa"};
    for (const char* next : order) {
        // A hand-made Tab key-down passed to IsDialogMessageW moves focus as a dialog would. The
        // order ends back at txtfckMPa, so Tab wraps around the ten boxes.
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        ASSERT_TRUE(IsDialogMessageW(window.Handle(), &tab));
        EXPECT_EQ(GetFocus(), Box(next)) << next;
    }
}

TEST_F(WinWindowTest, MenuBarHoldsCalcularAjudaAndSairWithoutKeys) {
    HMENU bar = GetMenu(window.Handle());
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(MenuText(bar, 0), L"Calcular");
    EXPECT_EQ(MenuText(bar, 1), L"Ajuda");
    EXPECT_EQ(MenuText(bar, 2), L"Sair");
    // Calcular is a plain command item with no submenu.
    EXPECT_EQ(GetSubMenu(bar, 0), nullptr);
    HMENU help = GetSubMenu(bar, 1);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(GetMenuItemCount(help), 2);
    EXPECT_EQ(MenuText(help, 0), L"Ajuda");
    EXPECT_EQ(MenuText(help, 1), L"Sobre");
    for (const auto& [menu, count] : {std::pair{bar, 3}, std::pair{help, 2}}) {
        for (int i = 0; i < count; ++i) {
            // No text carries an ampersand mnemonic or a tab-separated accelerator.
            EXPECT_EQ(MenuText(menu, i).find_first_of(L"&\t"), std::wstring::npos);
        }
    }
}

TEST_F(WinWindowTest, HelpAndAboutShowTheirTextsWithOkAlone) {
    HMENU help = GetSubMenu(GetMenu(window.Handle()), 1);
    Choose(help, 0);
    Choose(help, 1);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].title, L"Ajuda:");
    // The substring lengths, 56 here and 38 below, equal the lengths of the literals they are
    // compared with.
    EXPECT_EQ(answered[0].text.substr(0, 56), L"Altere os campos da Entrada de Dados conforme seu caso;\n");
    EXPECT_NE(answered[0].text.find(L"Fale conosco em caso de dúvidas."), std::wstring::npos);
    EXPECT_EQ(answered[1].title, L"Sobre");
    EXPECT_EQ(answered[1].text.substr(0, 38), L"Programa Sarvo Flexão Composta Normal\n");
    EXPECT_NE(answered[1].text.find(L"\n                Seção retangular\nRevisão: 3.0 03/07/2024"), std::wstring::npos);
    for (const AnsweredBox& box : answered) {
        // Each box has an OK button only, no icon, and text that does not end in a newline.
        EXPECT_EQ(box.type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
        EXPECT_EQ(box.type & MB_ICONMASK, 0u);
        EXPECT_NE(box.text.back(), L'\n');
    }
}

TEST_F(WinWindowTest, CalcularWritesTheGoldenReportAndSaysSo) {
    ScratchFolder folder;
    Choose(GetMenu(window.Handle()), 0);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, L"Mibor");
    EXPECT_EQ(answered[0].text, L"Foi impressa a tabela na pasta do programa");
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(answered[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    // The golden file is chosen by the locale's separator.
    const char* golden = ExpectedSeparator() == "," ? "startup_comma.txt" : "startup_point.txt";
    EXPECT_EQ(ReadBytes(ReportFile::kFileName), ReadBytes(std::filesystem::path(SARVO_TEST_DATA_DIR) / golden));
}

// The rejected texts must stay in their boxes as typed, and no report may be created.
TEST_F(WinWindowTest, FailedRunKeepsWhatTheUserTyped) {
    ScratchFolder folder;
    SetWindowTextW(Box("txtGmc"), L"abc");
    SetWindowTextW(Box("txtAs1"), L"");
    Choose(GetMenu(window.Handle()), 0);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].title, L"Mibor");
    EXPECT_EQ(answered[0].text, L"Preencha todas as caixas de texto");
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(TextOf(Box("txtGmc")), L"abc");
    EXPECT_EQ(TextOf(Box("txtAs1")), L"");
    EXPECT_FALSE(std::filesystem::exists(ReportFile::kFileName));
}

TEST_F(WinWindowTest, ResizingMovesNothing) {
    const RECT box = PlaceOf(Box("txtAs2"));
    const RECT picture = PlaceOf(window.Control("Picture1"));
    // SWP_NOMOVE ignores the zero x and y, so only the size changes.
    SetWindowPos(window.Handle(), nullptr, 0, 0, 1400, 600, SWP_NOMOVE | SWP_NOZORDER);
    const RECT boxAfter = PlaceOf(Box("txtAs2"));
    const RECT pictureAfter = PlaceOf(window.Control("Picture1"));
    EXPECT_TRUE(EqualRect(&box, &boxAfter));
    EXPECT_TRUE(EqualRect(&picture, &pictureAfter));
}

TEST_F(WinWindowTest, SairClosesTheWindowWithoutAQuestion) {
    Choose(GetMenu(window.Handle()), 2);
    // The handle reads null afterwards, and no box was shown before the window closed.
    EXPECT_EQ(window.Handle(), nullptr);
    EXPECT_TRUE(answered.empty());
}

}  // namespace
}  // namespace sarvo::resistance
