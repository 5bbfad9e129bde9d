#pragma once

#include <string>

namespace sarvo {

inline constexpr const char* kHelpTitle = "Ajuda:";
inline constexpr const char* kAboutTitle = "Sobre";

// The instructions for use and the notation, one line feed between lines.
std::string HelpText();

// What the program is, one line feed between lines.
std::string AboutText();

}  // namespace sarvo
