#pragma once

#include <string>

namespace sarvo {

// The decimal separator of the user's regional settings, in UTF-8.
std::string UserDecimalSeparator();

}  // namespace sarvo
