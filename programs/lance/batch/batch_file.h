#pragma once

#include <chrono>
#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window_description.h"
#include "programs/lance/batch/batch_columns.h"
#include "programs/lance/batch/batch_dialect.h"
#include "programs/lance/batch/csv_records.h"

// What a batch's CSV file says before any row is checked: its dialect (delimiter,
// decimal mark, encoding), its header's columns with their units, and that every
// record keeps within bounds and closes its quotes. The whole file is read once for
// this, so that a fault near its end is found at once and nothing is written.

namespace sarvo::lance {

// A file the batch cannot read or write: its message, and nothing written (status 1).
struct BatchFailure {
    std::string message;
};

// A record longer than this, or with more fields, is not a row of a table: memory stays
// bounded whatever the file holds.
inline constexpr std::size_t kLongestRecord = 1 << 20;
inline constexpr std::size_t kMostFields = 4096;
inline constexpr CsvLimits kRecordLimits{kLongestRecord, kMostFields};

// More elements than a building has: beyond, a file whose elements are gathered (the
// summary, the design) is refused on its scan, before any work.
inline constexpr std::size_t kMostElements = 100000;

// An input that is not a plain file (a pipe, a FIFO, a terminal) can be read once only:
// it is held in memory, up to this.
inline constexpr std::size_t kLargestStreamedInput = 16 << 20;

// The input file, read as often as the work needs: a plain file is opened again, any
// other is read once into memory.
class InputSource {
public:
    // Throws BatchFailure where it cannot be read, or is a stream too large to hold.
    explicit InputSource(std::string path);
    const std::string& Path() const { return path_; }
    // The file from its start.
    std::unique_ptr<std::istream> Open() const;
    // Its size in bytes, where it is known before it is read.
    std::optional<std::uintmax_t> Size() const;

private:
    std::string path_;
    std::shared_ptr<const std::string> bytes_;  // where it is not a plain file
};

struct ScanOptions {
    bool designing = false;  // fi, nx and ny may be absent
    bool gathering = false;  // the elements are counted, against kMostElements
    std::vector<std::string_view> written;  // the names of the columns the program writes
};

struct InputFile {
    Dialect dialect;
    CsvRecord header;  // the first record, its mark kept in its bytes
    FileColumns columns;
    // The line of the first header repeated in another order of columns: the rows after
    // it are not read under the first.
    std::optional<std::size_t> reorderedHeader;
    std::size_t rows = 0;  // records past the header, blank lines left out
};

// Reads the whole file once: its dialect, its header and its columns, every record
// checked against the limits. Throws BatchFailure with the message for the user.
InputFile ScanInput(const InputSource& input, const ScanOptions& options);

// The message of a record that broke a limit, naming its line.
std::string RecordProblemText(const std::string& input, const CsvReader& reader);

// The outputs may be neither the input nor each other, and neither a folder: else
// throws BatchFailure. Paths are compared as the files they will write.
void CheckOutputs(const std::string& input, const std::string& output, const std::optional<std::string>& summary);

// A line of progress on a terminal ("\r1200 linhas verificadas"), once the work has taken
// a second; none where the error stream is not a terminal.
class Progress {
public:
    Progress(const window::CommandConsole& console, std::string what) : console_(console), what_(std::move(what)) {}
    void Done(std::size_t count) const;
    void End() const;

private:
    bool Shown() const;
    const window::CommandConsole& console_;
    std::string what_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace sarvo::lance
