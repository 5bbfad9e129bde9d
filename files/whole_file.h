#pragma once

#include <string>
#include <string_view>

namespace sarvo {

// Writes `bytes` as the file `name` in the current folder, whole or not at all: they go
// into a new temporary file in the same folder, which is then moved over the old one.
// Throws ReportError when any step fails (no permission, a full disk, a folder of that
// name in the way); then the earlier file is as it was and no temporary file is left.
void ReplaceFileWhole(const std::string& name, std::string_view bytes);

}  // namespace sarvo
