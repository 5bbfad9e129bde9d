// The Windows renderer's boxes other than a number's, through a window that has one of
// each: a name, many lines and a choice, with tooltips over the boxes and Enter that
// runs. Keys go through IsDialogMessage as the program's message loop sends them.

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/kinds_window.h"
#include "tests/support/win_window_probe.h"
#include "renderers/win/program_window.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;

class WinKindsTest : public ::testing::Test {
protected:
    WinKindsTest() : window(GetModuleHandleW(nullptr), KindsWindow(), ",") {
        window.SetMessagePresenter(
            [this](HWND, const std::wstring& text, const std::wstring&, UINT) { shown.push_back(text); });
        window.Show(SW_SHOWNORMAL);
    }

    // A key pressed in `box`, as the message loop hands it on: its key-down, then its
    // character where it has one.
    void Press(HWND box, WPARAM key, wchar_t character = 0) {
        SetFocus(box);
        for (MSG message : {MSG{box, WM_KEYDOWN, key, 0, 0, {}}, MSG{box, WM_CHAR, character, 0, 0, {}}}) {
            if (message.message == WM_CHAR && character == 0) {
                continue;
            }
            if (!IsDialogMessageW(window.Handle(), &message)) {
                DispatchMessageW(&message);
            }
        }
    }

    bool HasTooltip(HWND control) {
        HWND tooltips = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM found) {
                if (ClassOf(w) == TOOLTIPS_CLASSW) {
                    *reinterpret_cast<HWND*>(found) = w;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&tooltips));
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window.Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        return tooltips != nullptr && SendMessageW(tooltips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
    }

    win::ProgramWindow window;
    std::vector<std::wstring> shown;
};

TEST_F(WinKindsTest, EachKindIsDrawnWithItsStartupTextAndTooltips) {
    HWND number = window.Control("txtNumber");
    HWND name = window.Control("txtName");
    HWND lines = window.Control("txtLines");
    HWND choice = window.Control("txtChoice");
    EXPECT_EQ(TextOf(number), L"2,5");  // a number shows the user's separator
    EXPECT_EQ(TextOf(name), L"P1.A");   // a name as designed
    EXPECT_TRUE(GetWindowLongPtrW(number, GWL_STYLE) & ES_RIGHT);
    EXPECT_FALSE(GetWindowLongPtrW(name, GWL_STYLE) & (ES_RIGHT | ES_CENTER));
    EXPECT_EQ(TextOf(lines), L"A 1\r\n");
    const LONG_PTR linesStyle = GetWindowLongPtrW(lines, GWL_STYLE);
    EXPECT_EQ(linesStyle & (ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL), ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL);
    EXPECT_EQ(ClassOf(choice), L"ComboBox");
    EXPECT_EQ(GetWindowLongPtrW(choice, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    ASSERT_EQ(SendMessageW(choice, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(TextOf(choice), L"Rigidez kapa aproximada");
    for (const char* control : {"txtNumber", "lblNumber", "txtLines", "lblLines", "txtChoice", "lblChoice"}) {
        EXPECT_TRUE(HasTooltip(window.Control(control))) << control;
    }
}

TEST_F(WinKindsTest, ManyLinesTakeEnterAndPastedTabsAndTabLeaves) {
    HWND lines = window.Control("txtLines");
    SetFocus(lines);
    SendMessageW(lines, EM_SETSEL, 5, 5);  // at the end
    for (const wchar_t c : std::wstring(L"B 2")) {
        Press(lines, 0, c);
    }
    Press(lines, VK_RETURN, L'\r');
    ASSERT_TRUE(OpenClipboard(window.Handle()));
    EmptyClipboard();
    const std::wstring pasted = L"C\t3;4\r\nD\t5";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(lines, WM_PASTE, 0, 0);
    EXPECT_TRUE(shown.empty()) << "Enter in many lines is a new line, not a run";

    Press(lines, VK_TAB, L'\t');
    EXPECT_EQ(GetFocus(), window.Control("txtChoice"));
    EXPECT_EQ(TextOf(lines), L"A 1\r\nB 2\r\nC\t3;4\r\nD\t5");
    EXPECT_EQ(window.ReadFieldText(2), "A 1\nB 2\nC\t3;4\nD\t5");
}

TEST_F(WinKindsTest, EnterInABoxOfOneLineRunsAndReadsEveryKind) {
    HWND choice = window.Control("txtChoice");
    const int drawn = kindsPicturesDrawn;
    SendMessageW(choice, CB_SETCURSEL, 0, 0);  // as the user's choice tells the window:
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(choice), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(choice));
    EXPECT_EQ(kindsPicturesDrawn, drawn + 1) << "a new choice redraws the picture";

    Press(window.Control("txtName"), VK_RETURN, L'\r');
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], L"2,5|P1.A|A 1\n|Curvatura aproximada");
    Press(choice, VK_RETURN, L'\r');
    EXPECT_EQ(shown.size(), 1u) << "Enter in a choice box does not run";
    Press(window.Control("txtNumber"), VK_RETURN, L'\r');
    EXPECT_EQ(shown.size(), 2u);
}

// A long work keeps the window alive: past half a second a box shows how far it has
// gone, and its "Cancelar" reaches the work, which stops; a short one shows no box. The
// user's click is a message posted to the box, from another thread.
TEST_F(WinKindsTest, ALongWorkShowsItsProgressAndCanBeCancelled) {
    std::atomic<bool> testing{true};
    std::atomic<bool> boxSeen{false};
    std::thread user([&] {
        while (testing) {
            if (HWND box = FindWindowW(L"SarvoProgressBox", nullptr); box != nullptr && IsWindowVisible(box)) {
                boxSeen = true;
                EXPECT_EQ(GetWindow(box, GW_OWNER), window.Handle());
                PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    int steps = 0;
    // Until cancelled, or a minute: the test fails on the time it takes, never hangs.
    const bool ended = window.RunLongWork("Trabalhando...", [&](window::WorkProgress& progress) {
        for (; !progress.cancelled && steps < 6000; ++steps) {
            progress.percent = steps % 100;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(ended);
    EXPECT_LT(steps, 6000);
    EXPECT_TRUE(IsWindowEnabled(window.Handle()));

    boxSeen = false;
    EXPECT_TRUE(window.RunLongWork("Trabalhando...", [](window::WorkProgress& progress) { progress.percent = 50; }));
    testing = false;
    user.join();
    EXPECT_FALSE(boxSeen);
}

}  // namespace
}  // namespace sarvo
