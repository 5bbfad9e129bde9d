#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sarvo {

// Writes `bytes` as the file `name` (UTF-8; in the current folder, or a path), whole or
// not at all: they go into a new temporary file in the same folder, which is then moved
// over the old one. Throws ReportError when any step fails (no permission, a full disk,
// a folder of that name in the way); then the earlier file is as it was and no
// temporary file is left.
void ReplaceFileWhole(const std::string& name, std::string_view bytes);

// The same, written piece by piece, for a file too large to hold in memory: Write as
// often as needed, then Commit. Destroyed uncommitted (an error midway), it removes its
// temporary file and leaves the earlier one as it was. The constructor, Write and Commit
// throw ReportError.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const std::string& name);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    struct Temporary;
    std::unique_ptr<Temporary> temporary_;
};

}  // namespace sarvo
