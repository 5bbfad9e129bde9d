#pragma once

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "calc/records.h"

namespace sarvo {

// The report file could not be created or written.
struct ReportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "Sarvo.txt" in the current folder: Windows-1252, CR LF after every line, no byte
// order mark. Rows are written as they come through a buffer of fixed size, so memory
// does not grow with the table. Every failure to create or write the file throws
// ReportError. Calling order: Open, WriteHeader, any number of WriteRow, Close; a
// report that is not closed is flushed and closed by the destructor.
class ReportFile {
public:
    static constexpr const char* kFileName = "Sarvo.txt";

    // `decimalSeparator` is the user's, in UTF-8; one that Windows-1252 cannot hold
    // as a single character is written as a period.
    explicit ReportFile(std::string_view decimalSeparator);
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    void Open();                                          // creates or empties the file
    void WriteHeader(const DesignInput& input, float Epyd);  // lines 1 to 16
    void WriteRow(const TableRow& row);
    void Close();

private:
    void WriteText(std::string_view utf8);  // text that may hold accented letters
    void Append(const char* bytes, std::size_t size);
    void Flush();

    std::FILE* file_ = nullptr;
    char separator_ = '.';
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace sarvo
