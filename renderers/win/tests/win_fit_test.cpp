// Every program's window and its help and about boxes under Wine on a 1366 x 768
// screen at 120 DPI (125 %): each inside the monitor's work area. The boxes are the
// real ones, closed by a timer once they are up.

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/all_windows.h"
#include "tests/support/win_window_probe.h"
#include "renderers/win/program_window.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;

std::vector<RECT> shownBoxes;

// Finds the message box this thread shows, notes where it stands, and closes it.
void CALLBACK CloseTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM found) {
            if (IsWindowVisible(w) && ClassOf(w) == L"#32770") {
                *reinterpret_cast<HWND*>(found) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    if (box != nullptr) {
        KillTimer(nullptr, timer);
        RECT r;
        GetWindowRect(box, &r);
        shownBoxes.push_back(r);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST(WinFitOnALaptop, EveryWindowAndItsBoxesFitTheWorkArea) {
    for (const window::WindowDescription* description : AllWindows()) {
        win::ProgramWindow window(GetModuleHandleW(nullptr), *description, ".");
        window.Show(SW_SHOWNORMAL);
        ASSERT_EQ(GetDpiForWindow(window.Handle()), 120u) << "the prefix is set to 120 DPI";
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
        ASSERT_EQ(monitor.rcMonitor.right - monitor.rcMonitor.left, 1366);
        RECT frame;
        GetWindowRect(window.Handle(), &frame);
        EXPECT_TRUE(Inside(frame, monitor.rcWork))
            << description->caption.data() << ": " << frame.right - frame.left << " x " << frame.bottom - frame.top;
        shownBoxes.clear();
        for (const window::MenuCommand command : {window::MenuCommand::Help, window::MenuCommand::About}) {
            SetTimer(nullptr, 0, 200, &CloseTheBox);
            description->runMenuCommand(command, window, ".");
        }
        ASSERT_EQ(shownBoxes.size(), 2u) << description->caption.data();
        for (const RECT& box : shownBoxes) {
            EXPECT_TRUE(Inside(box, monitor.rcWork))
                << description->caption.data() << ": box from " << box.top << " to " << box.bottom;
        }
    }
}

}  // namespace
}  // namespace sarvo
