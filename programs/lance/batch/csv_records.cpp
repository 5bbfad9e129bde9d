#include "programs/lance/batch/csv_records.h"

#include <algorithm>

namespace sarvo::lance {

std::string_view CsvRecord::Field(std::size_t i) const {
    if (i >= ends_.size()) {
        return {};
    }
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
}

std::vector<std::string> CsvRecord::Fields() const {
    std::vector<std::string> fields;
    fields.reserve(ends_.size());
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        fields.emplace_back(Field(i));
    }
    return fields;
}

bool SplitFields(CsvRecord& record, char delimiter, std::size_t mostFields) {
    record.text_.clear();
    record.ends_.clear();
    std::string_view raw = record.raw;
    if (record.line == 1 && raw.starts_with(kUtf8Mark)) {
        raw.remove_prefix(kUtf8Mark.size());
    }
    // Room for every field at once: a record read afresh has none.
    record.text_.reserve(raw.size());
    record.ends_.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(raw.begin(), raw.end(), delimiter)) + 1, mostFields));
    // Where the next byte falls: at a field's start, inside an unquoted one, inside a
    // quoted one, or just after a quote inside a quoted one (its end, or a doubled quote).
    enum { kStart, kUnquoted, kQuoted, kQuoteSeen } state = kStart;
    for (std::size_t at = 0; at < raw.size();) {
        // A stretch of text: in an unquoted field all but the delimiter (and a quote at
        // its start), in a quoted one all but a quote.
        const bool unquoted = state == kUnquoted || (state == kStart && raw[at] != '"');
        if (unquoted || state == kQuoted) {
            const char end = unquoted ? delimiter : '"';
            std::size_t plain = at;
            while (plain < raw.size() && raw[plain] != end) {
                ++plain;
            }
            if (plain > at) {
                record.text_.append(raw.substr(at, plain - at));
                at = plain;
                state = unquoted ? kUnquoted : kQuoted;
                continue;
            }
        }
        const char byte = raw[at++];
        if (byte == delimiter && state != kQuoted) {
            if (record.ends_.size() + 1 == mostFields) {
                return false;
            }
            record.ends_.push_back(static_cast<std::uint32_t>(record.text_.size()));
            state = kStart;
        } else if (state == kStart && byte == '"') {
            state = kQuoted;
        } else if (state == kQuoted && byte == '"') {
            state = kQuoteSeen;
        } else {
            record.text_ += byte;
            if (state == kStart || state == kQuoteSeen) {
                // A doubled quote keeps the quotes open; past the closing quote, all is text.
                state = state == kQuoteSeen && byte == '"' ? kQuoted : kUnquoted;
            }
        }
    }
    record.ends_.push_back(static_cast<std::uint32_t>(record.text_.size()));
    return true;
}

CsvReader::CsvReader(std::istream& in, char delimiter, CsvLimits limits)
    : in_(*in.rdbuf()), block_(1 << 16), delimiter_(delimiter), limits_(limits) {}

bool CsvReader::Refill() {
    at_ = 0;
    end_ = static_cast<std::size_t>(std::max<std::streamsize>(
        in_.sgetn(block_.data(), static_cast<std::streamsize>(block_.size())), 0));
    return end_ > 0;
}

int CsvReader::Bump() {
    const int c = Peek();
    if (c != std::char_traits<char>::eof()) {
        ++at_;
    }
    return c;
}

int CsvReader::Peek() {
    if (at_ == end_ && !Refill()) {
        return std::char_traits<char>::eof();
    }
    return std::char_traits<char>::to_int_type(block_[at_]);
}

bool CsvReader::Next(CsvRecord& record) { return NextRaw(record) && Split(record); }

bool CsvReader::Split(CsvRecord& record) {
    if (!SplitFields(record, delimiter_, limits_.mostFields)) {
        problem_ = CsvProblem::TooManyFields;
        return false;
    }
    return true;
}

bool CsvReader::NextRaw(CsvRecord& record) {
    using Traits = std::char_traits<char>;
    if (problem_ != CsvProblem::None) {
        return false;
    }
    int c = Bump();
    if (c == Traits::eof()) {
        return false;
    }
    record.raw.clear();
    record.line = ++line_;
    // Where the next byte falls, as SplitFields has it: only whether it is inside quotes
    // matters to where the record ends; the fields are counted as they go, so that a
    // record of a million is stopped early.
    enum { kStart, kUnquoted, kQuoted, kQuoteSeen } state = kStart;
    std::size_t fields = 1;
    std::size_t markLeft = line_ == 1 ? kUtf8Mark.size() : 0;
    for (; c != Traits::eof(); c = Bump()) {
        const char byte = Traits::to_char_type(c);
        if (markLeft == 0 && (state == kStart || state == kUnquoted) && byte != '"' && byte != '\r' &&
            byte != '\n') {
            // A stretch of unquoted fields, this byte and those after it in the block up to
            // a line's end or a quote that opens a field, taken whole, its delimiters
            // counted.
            at_ -= 1;
            std::size_t plain = at_;
            for (; plain < end_; ++plain) {
                const char next = block_[plain];
                if (next == '\r' || next == '\n' || (next == '"' && state == kStart)) {
                    break;
                }
                if (record.raw.size() + (plain - at_) == limits_.longestRecord) {
                    problem_ = CsvProblem::TooLong;
                    return false;
                }
                if (next == delimiter_) {
                    if (++fields > limits_.mostFields) {
                        problem_ = CsvProblem::TooManyFields;
                        return false;
                    }
                    state = kStart;
                } else {
                    state = kUnquoted;
                }
            }
            record.raw.append(block_.data() + at_, plain - at_);
            at_ = plain;
            continue;
        }
        if (state != kQuoted && (byte == '\r' || byte == '\n')) {
            if (byte == '\r' && Peek() == '\n') {
                Bump();
            }
            return true;
        }
        if (record.raw.size() == limits_.longestRecord) {
            problem_ = CsvProblem::TooLong;
            return false;
        }
        record.raw += byte;
        if (markLeft > 0) {
            if (byte == kUtf8Mark[kUtf8Mark.size() - markLeft]) {
                --markLeft;  // the file's mark: the first field starts after it
                continue;
            }
            if (markLeft < kUtf8Mark.size()) {
                state = kUnquoted;  // a part of a mark is text of the field
            }
            markLeft = 0;
        }
        if (byte == delimiter_ && state != kQuoted) {
            if (++fields > limits_.mostFields) {
                problem_ = CsvProblem::TooManyFields;
                return false;
            }
            state = kStart;
        } else if (state == kStart && byte == '"') {
            state = kQuoted;
        } else if (state == kQuoted && byte == '"') {
            state = kQuoteSeen;
        } else if (state == kStart || state == kQuoteSeen) {
            state = state == kQuoteSeen && byte == '"' ? kQuoted : kUnquoted;
        }
    }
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
    in.clear();
    in.seekg(0);
    return found;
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

std::string JoinedRecord(const std::vector<std::string>& fields, char delimiter) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) {
            text += delimiter;
        }
        text += QuotedField(fields[i], delimiter);
    }
    return text;
}

}  // namespace sarvo::lance
