#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "programs/lance/member_check.h"

// The combinations as the user types or pastes them: a line each, an optional name (a
// first field that does not read as a number, up to 20 characters) and five numbers in
// the user's separator (NSd, MxTopo, MxBase, MyTopo, MyBase), split by blanks, tabs or
// semicolons, so that a block copied from a spreadsheet works as it is: a line that holds
// a tab is split at its tabs alone, so that a cell's name with blanks ("ELU1 G+Q") stays
// one name, and the blanks around a field are trimmed. Blank lines are skipped; a
// combination with no name is named "C<k>".

namespace sarvo::lance {

inline constexpr std::size_t kMostCombinations = 1000;
inline constexpr std::size_t kLongestName = 20;

// The combinations, or the message of the first rule the text breaks.
std::variant<std::vector<Combination>, std::string> ReadCombinations(std::string_view text,
                                                                     std::string_view decimalSeparator);

// Whether a name or an element's text is at most `longest` characters, none a control
// character and each one that Windows-1252 holds.
bool FitsTheReport(std::string_view utf8, std::size_t longest);

}  // namespace sarvo::lance
