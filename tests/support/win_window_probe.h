#pragma once

// Reads a Windows window the way its tests look at it: the texts and classes of its
// controls, the message boxes it answered, and the separator Wine was asked for.

#include <windows.h>

#include <cstdlib>
#include <string>

namespace sarvo::testing {

// What a message box would have shown.
struct AnsweredBox {
    std::wstring text;
    std::wstring title;
    UINT type;
};

// The separator the environment asks Wine for.
inline std::string ExpectedSeparator() {
    const char* lcAll = std::getenv("LC_ALL");
    return lcAll != nullptr && std::string(lcAll).starts_with("pt_BR") ? "," : ".";
}

inline std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

inline std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace sarvo::testing
