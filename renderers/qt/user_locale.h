#pragma once

#include <string>

namespace sarvo::qt {

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), in UTF-8.
std::string UserDecimalSeparator();

}  // namespace sarvo::qt
