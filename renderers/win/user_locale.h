#pragma once

#include <string>

namespace sarvo::win {

// The decimal separator of the user's regional settings, in UTF-8.
std::string UserDecimalSeparator();

}  // namespace sarvo::win
