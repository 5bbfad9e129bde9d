/*
 * Splits a CSV stream into records, one per call, keeping each record's bytes beside its unquoted
 * fields, and writes single fields back with the same quoting. CsvReader pulls bytes straight from
 * the stream's buffer through a four-state machine. Once a limit or an unclosed quote stops it,
 * every later Next returns false. FindDelimiter rewinds the stream to its start whatever was read
 * before it.
 */
#include "programs/lance/csv_records.h"

namespace sarvo::lance {

CsvReader::CsvReader(std::istream& in, char delimiter, CsvLimits limits)
    : in_(*in.rdbuf()), delimiter_(delimiter), limits_(limits) {}

bool CsvReader::Next(CsvRecord& record) {
    using Traits = std::char_traits<char>;
    // problem_ is never reset, so Problem() and Line() keep naming the record that broke.
    if (problem_ != CsvProblem::None) {
        return false;
    }
    // At the end of the file the record and line_ are left untouched. An empty line is still a
    // record, with one empty field.
    int c = in_.sbumpc();
    if (c == Traits::eof()) {
        return false;
    }
    record.raw.clear();
    record.fields.assign(1, std::string());
    record.line = ++line_;
    // Where the next byte falls: at a field's start, inside an unquoted one, inside a
    // quoted one, or just after a quote inside a quoted one (its end, or a doubled quote).
    enum { kStart, kUnquoted, kQuoted, kQuoteSeen } state = kStart;
    for (; c != Traits::eof(); c = in_.sbumpc()) {
        const char byte = Traits::to_char_type(c);
        if (state != kQuoted && (byte == '\r' || byte == '\n')) {
            // CR followed by LF is one line end, and a lone CR or a lone LF ends the record by
            // itself.
            if (byte == '\r' && in_.sgetc() == '\n') {
                in_.sbumpc();
            }
            return true;
        }
        // The check comes before the byte is added, so a record of exactly longestRecord bytes
        // passes. Line ends inside quotes count toward it.
        if (record.raw.size() == limits_.longestRecord) {
            problem_ = CsvProblem::TooLong;
            return false;
        }
        record.raw += byte;
        const bool delimits = byte == delimiter_ && state != kQuoted;
        if (delimits) {
            // A record may have exactly mostFields fields. The delimiter that would open one more
            // stops the reader.
            if (record.fields.size() == limits_.mostFields) {
                problem_ = CsvProblem::TooManyFields;
                return false;
            }
            record.fields.emplace_back();
            state = kStart;
        } else if (state == kStart && byte == '"') {
            state = kQuoted;
        } else if (state == kQuoted && byte == '"') {
            state = kQuoteSeen;
        } else {
            record.fields.back() += byte;
            if (state == kStart || state == kQuoteSeen) {
                // A doubled quote keeps the quotes open; past the closing quote, all is text.
                state = state == kQuoteSeen && byte == '"' ? kQuoted : kUnquoted;
            }
        }
    }
    // The last record may lack a line end; only an open quote then fails, as the input a,"b does.
    if (state == kQuoted) {
        problem_ = CsvProblem::OpenQuote;
        return false;
    }
    return true;
}

char FindDelimiter(std::istream& in, std::size_t longest) {
    using Traits = std::char_traits<char>;
    char found = ';';
    std::streambuf& buffer = *in.rdbuf();
    for (std::size_t i = 0; i < longest; ++i) {
        const int c = buffer.sbumpc();
        if (c == Traits::eof() || c == '\r' || c == '\n') {
            break;
        }
        if (c == ';' || c == '\t' || c == ',') {
            found = static_cast<char>(c);
            break;
        }
    }
    // The bytes were taken from the buffer, not through the istream. clear() drops any failure
    // flag the stream carried, so that seekg can rewind.
    in.clear();
    in.seekg(0);
    return found;
}

std::string QuotedField(std::string_view field, char delimiter) {
    // A field holding none of these bytes is written bare. With ';', the field a;b becomes "a;b",
    // and a field with a quote, 4" ok, becomes "4"" ok".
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
