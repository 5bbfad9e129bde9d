#pragma once

#include <cstddef>
#include <cstdint>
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
// record, which is bounded in bytes and in fields, and a field costs four bytes beside
// its text, so that a record of empty fields is no larger than its bytes say.

namespace sarvo::lance {

class CsvRecord {
public:
    std::string raw;        // without its line end
    std::size_t line = 0;   // the record's number in the file, the first being 1

    std::size_t FieldCount() const { return ends_.size(); }
    // The field unquoted; an empty one past the record's last.
    std::string_view Field(std::size_t i) const;
    std::vector<std::string> Fields() const;

private:
    friend bool SplitFields(CsvRecord& record, char delimiter, std::size_t mostFields);
    std::string text_;                // the fields' bytes, one after another
    std::vector<std::uint32_t> ends_;  // where each field ends in text_
};

// Parts `record.raw` into its fields (a UTF-8 mark at its start, the file's, is no part
// of its first field); false where they pass `mostFields`. Records kept as their bytes
// alone are parted again this way when they are needed.
bool SplitFields(CsvRecord& record, char delimiter, std::size_t mostFields);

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
    // The next record's bytes alone, with no fields; as Next otherwise.
    bool NextRaw(CsvRecord& record);
    // The fields of a record NextRaw read, as Next parts them; false where they break
    // the limit (Problem() then says so).
    bool Split(CsvRecord& record);
    CsvProblem Problem() const { return problem_; }
    std::size_t Line() const { return line_; }

private:
    // The stream's bytes are taken a block at a time, so that a record's plain stretches
    // are scanned and copied whole.
    int Bump();
    int Peek();
    bool Refill();

    std::streambuf& in_;
    std::vector<char> block_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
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

// Fields joined into a record, each quoted where it must be.
std::string JoinedRecord(const std::vector<std::string>& fields, char delimiter);

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace sarvo::lance
