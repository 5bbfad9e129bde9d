#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/window_description.h"
#include "renderers/win/program_window.h"
#include "renderers/win/text_encoding.h"
#include "tests/support/win_window_probe.h"

// A program's Windows window for its tests, shown in the user's locale: its message
// boxes answered at once (and their owner checked) and noted; its menu commands chosen
// and its boxes typed into as a user would.

namespace sarvo::testing {

class WinWindowFixture {
public:
    explicit WinWindowFixture(const window::WindowDescription& description)
        : window(GetModuleHandleW(nullptr), description) {
        window.SetMessagePresenter([this](HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
            EXPECT_EQ(owner, window.Handle());
            answered.push_back({text, title, type});
        });
        window.Show(SW_SHOWNORMAL);
    }

    // The item at `position` of a menu (the menu bar's first, Calcular, by default).
    void Choose(HMENU menu, int position) {
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, position), 0), 0);
    }
    void Calcular() { Choose(GetMenu(window.Handle()), 0); }

    HWND Box(const char* name) { return window.Control(name); }
    void Type(const char* box, const std::string& text) { SetWindowTextW(Box(box), win::Utf8ToWide(text).c_str()); }

    win::ProgramWindow window;
    std::vector<AnsweredBox> answered;
};

}  // namespace sarvo::testing
