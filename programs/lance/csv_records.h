#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// A CSV file read a record at a time, as spreadsheets read it (RFC 4180 and what they
// accept besides): fields parted by the delimiter; a field that starts with a double
// quote is quoted and may hold the delimiter, line ends and doubled quotes; a quote
// anywhere else is a character of the field ("tubo 4" ok"). CR LF, LF and CR alone
// each end a record outside quotes. Each record keeps its bytes as they stand, to be
// written out again untouched; its fields are unquoted. Memory stays that of one
// record, which is bounded in bytes and in fields.

namespace sarvo::lance {

struct CsvRecord {
    std::string raw;                  // without its line end
    std::vector<std::string> fields;  // unquoted
    std::size_t line = 0;             // the record's number in the file, the first being 1
};

// Why reading stopped before the end of the file.
enum class CsvProblem { None, TooLong, TooManyFields, OpenQuote };

struct CsvLimits {
    std::size_t longestRecord;  // bytes, without the line end
    std::size_t mostFields;
};

class CsvReader {
public:
    CsvReader(std::istream& in, char delimiter, CsvLimits limits);

    // The next record; false at the end of the file, or at a record that breaks a limit
    // or whose quote the file never closes (Problem() then says which, and the record's
    // number is Line()).
    bool Next(CsvRecord& record);
    CsvProblem Problem() const { return problem_; }
    std::size_t Line() const { return line_; }

private:
    std::streambuf& in_;
    char delimiter_;
    CsvLimits limits_;
    CsvProblem problem_ = CsvProblem::None;
    std::size_t line_ = 0;
};

// The delimiter a file's first line names: its first ';', tab or ',' (';' where it has
// none), looking at no more than `longest` bytes. The stream is left at its start.
char FindDelimiter(std::istream& in, std::size_t longest);

// A field as a CSV writes it: in quotes, with its quotes doubled, where it holds the
// delimiter, a quote or a line end.
std::string QuotedField(std::string_view field, char delimiter);

}  // namespace sarvo::lance
