#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The help and about boxes of every program of the family: their titles, and their
// texts made of lines.

namespace sarvo {

inline constexpr const char* kHelpTitle = "Ajuda:";
inline constexpr const char* kAboutTitle = "Sobre";

// The lines joined by one line feed each, none at the end.
std::string JoinLines(std::initializer_list<std::string_view> lines);

}  // namespace sarvo
