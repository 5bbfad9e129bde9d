/*
 * Reads delimited records from a stream one at a time and turns them into unquoted fields;
 * QuotedField does the reverse, quoting a field for writing. Next collects bytes up to an LF
 * outside quotes, drops a trailing CR and hands the bytes to SplitRecord.
 */
#include "lance/csv_records.h"

namespace sarvo::lance {

CsvReader::CsvReader(std::istream& in, char delimiter, std::size_t longest)
    : in_(in), delimiter_(delimiter), longest_(longest) {}

bool CsvReader::Next(CsvRecord& record) {
    record.raw.clear();
    bool quoted = false;
    bool any = false;
    for (int c; (c = in_.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '"') {
            quoted = !quoted;  // a doubled quote turns it off and on again
        } else if (c == '\n' && !quoted) {
            break;
        }
        record.raw += static_cast<char>(c);
        // The length is checked after each byte, so at most longest + 1 bytes are held. The stream
        // is left inside the refused record.
        if (record.raw.size() > longest_) {
            tooLong_ = true;
            return false;
        }
    }
    // A blank line still sets any, giving an empty record with one empty field. Only a stream
    // already at its end returns false here.
    if (!any) {
        return false;
    }
    if (!record.raw.empty() && record.raw.back() == '\r') {
        record.raw.pop_back();
    }
    record.fields = SplitRecord(record.raw, delimiter_);
    return true;
}

std::vector<std::string> SplitRecord(std::string_view raw, char delimiter) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: quoted a""b yields a"b, and i skips
            // the second quote.
            if (c == '"' && i + 1 < raw.size() && raw[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == delimiter) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string QuotedField(std::string_view field, char delimiter) {
    if (field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(field);
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace sarvo::lance
