#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sarvo::files {

// Writes `bytes` as the file `name` (UTF-8; in the current folder, or a path), whole or
// not at all: they go into a new temporary file in the same folder, which is then moved
// over the old one. Throws ReportError when any step fails (no permission, a full disk,
// a folder of that name in the way); then the earlier file is as it was and no
// temporary file is left.
//
// A symbolic link is followed: the file it points to is the one replaced, and the link
// stays. An existing name that is not a regular file (a pipe, a terminal, the null
// device) is written straight through, as a stream: there is no whole-or-nothing there.
void ReplaceFileWhole(const std::string& name, std::string_view bytes);

// The same, written piece by piece, for a file too large to hold in memory: Write as
// often as needed, then Commit. Destroyed uncommitted (an error midway), it removes its
// temporary file and leaves the earlier one as it was. The constructor, Write and Commit
// throw ReportError.
//
// No temporary file outlives the program either: on Linux it has no name until it is
// whole (O_TMPFILE), so not even SIGKILL leaves one; elsewhere it is removed on SIGINT,
// SIGTERM and SIGHUP, and on Windows the system deletes it with the program's last
// handle, whatever ends it.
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

// Whether the two paths name one file that exists (links followed): an output that is
// the input itself.
bool SameExistingFile(const std::string& first, const std::string& second);

// Whether the path names a plain file, which can be read more than once, without opening
// it: a pipe, a FIFO or a device gives its bytes once (and on Windows, opening a named
// pipe's name takes its one client's place).
bool IsPlainFile(const std::string& name);

// Whether writing the two paths would write one file, whether it exists yet or not:
// links followed (a dangling one to the file it would make), then the same existing
// file, or the same folder and the same name in it ("out.csv" and "./out.csv"; on
// Windows, names alike but for case).
bool SameDestination(const std::string& first, const std::string& second);

}  // namespace sarvo::files
