#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/files/report_error.h"
#include "platform/section_sweep/records.h"

namespace sarvo::resistance {

using section_sweep::DesignInput;
using section_sweep::TableRow;

class BackgroundWriter;

// "Sarvo.txt" in the current folder: Windows-1252, CR LF after every line, no byte
// order mark. Rows are made into a buffer of fixed size; a long table's full buffers
// go to the file on a thread of their own while the next one fills, so memory does not
// grow with the table. Every failure to create or write the file throws ReportError.
// Calling order: Open, WriteHeader, any number of WriteRow, Close; a report that is
// not closed is written out and closed by the destructor, keeping every whole line
// made before, and no thread outlives it.
class ReportFile {
public:
    static constexpr const char* kFileName = "Sarvo.txt";

    // `decimalSeparator` is the user's, in UTF-8; one that Windows-1252 cannot hold
    // as a single character is written as a period.
    explicit ReportFile(std::string_view decimalSeparator);
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    void Open();                                             // creates or empties the file
    void WriteHeader(const DesignInput& input, float Epyd);  // lines 1 to 16
    void WriteRow(const TableRow& row);
    void Close();

private:
    void WriteText(std::string_view utf8);  // text that may hold accented letters
    char* Reserve(std::size_t size);        // room for `size` bytes at the buffer's end
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    void HandOverFullBuffer();
    void WriteOut();  // everything made so far, into the file

    std::FILE* file_ = nullptr;
    char separator_ = '.';
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::unique_ptr<BackgroundWriter> writer_;  // from the first full buffer on
};

}  // namespace sarvo::resistance
