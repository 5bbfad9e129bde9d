#pragma once

#include <string>
#include <string_view>

namespace sarvo::win {

// The system's texts are UTF-8; Windows' W functions take UTF-16. Broken sequences
// become U+FFFD rather than being dropped.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// Line feeds as Windows' EDIT controls show line ends: CR LF.
template <typename Char>
std::basic_string<Char> WithCrLf(std::basic_string_view<Char> text) {
    std::basic_string<Char> out;
    for (const Char c : text) {
        if (c == Char('\n')) {
            out += Char('\r');
        }
        out += c;
    }
    return out;
}

}  // namespace sarvo::win
