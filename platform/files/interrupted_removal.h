#pragma once

#include <string>

// POSIX: the names of temporary files that SIGINT, SIGTERM or SIGHUP must not leave
// behind. The first name registered installs a handler for each of those signals whose
// disposition is still the default; the handler removes every name registered, then
// lets the signal end the program as it would have. The few names alive at once live
// in fixed slots, so the handler touches no allocator.

namespace sarvo::files {

// Registers `path` (an absolute or current-folder path); returns its slot, or -1 where
// every slot is taken (the file is then only removed by the program's own paths).
int RegisterInterruptedRemoval(const std::string& path);

// Forgets the slot: its file was renamed, removed or became whole.
void ForgetInterruptedRemoval(int slot);

}  // namespace sarvo::files
