#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// A CSV file read a record at a time, as RFC 4180 has it: fields parted by the
// delimiter, a field in double quotes may hold the delimiter, line ends and doubled
// quotes; records end in CR LF or LF. Each record keeps its bytes as they stand, to be
// written out again untouched; its fields are unquoted. Memory stays that of one record.

namespace sarvo::lance {

struct CsvRecord {
    std::string raw;                  // without its line end
    std::vector<std::string> fields;  // unquoted
};

class CsvReader {
public:
    // A record longer than `longest` bytes is refused (a file that is not a table).
    CsvReader(std::istream& in, char delimiter, std::size_t longest);

    // The next record; false at the end of the file or at a record too long
    // (TooLong() then says so).
    bool Next(CsvRecord& record);
    bool TooLong() const { return tooLong_; }

private:
    std::istream& in_;
    char delimiter_;
    std::size_t longest_;
    bool tooLong_ = false;
};

// Splits one record's bytes into unquoted fields.
std::vector<std::string> SplitRecord(std::string_view raw, char delimiter);

// A field as a CSV writes it: in quotes, with its quotes doubled, where it holds the
// delimiter, a quote or a line end.
std::string QuotedField(std::string_view field, char delimiter);

}  // namespace sarvo::lance
