#pragma once

#include <stdexcept>

namespace sarvo::files {

// A report of the family could not be created or written: no permission, a full disk,
// a folder of that name in the way. Each program turns it into its own message.
struct ReportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace sarvo::files
