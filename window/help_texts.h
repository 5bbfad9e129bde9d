#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sarvo {

inline constexpr const char* kHelpTitle = "Ajuda:";
inline constexpr const char* kAboutTitle = "Sobre";

// The lines joined by one line feed each, none at the end.
std::string JoinLines(std::initializer_list<std::string_view> lines);

// Sarvo's instructions for use and the notation, one line feed between lines.
std::string HelpText();

// What Sarvo is, one line feed between lines.
std::string AboutText();

}  // namespace sarvo
