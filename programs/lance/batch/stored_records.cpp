/*
 * Holds every non-blank record after the header in one byte string, with each record's start
 * offset and source line, and splits a record into fields only when Record asks for it; Bytes and
 * Record take an index below size().
 */
#include "programs/lance/batch/stored_records.h"

namespace sarvo::lance {

StoredRecords::StoredRecords(const InputSource& input, const InputFile& file) : delimiter_(file.dialect.delimiter) {
    const Dialect& d = file.dialect;
    starts_.reserve(file.rows);
    const std::unique_ptr<std::istream> in = input.Open();
    if (const std::optional<std::uintmax_t> size = input.Size()) {
        bytes_.reserve(static_cast<std::size_t>(*size));
    }
    CsvReader reader(*in, d.delimiter, kRecordLimits);
    CsvRecord record;
    // Skips the header record.
    reader.NextRaw(record);  // the header
    while (reader.NextRaw(record)) {
        if (!record.raw.empty()) {
            // The offset is taken before appending, so it marks where this record begins.
            starts_.push_back({static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(record.line)});
            bytes_ += record.raw;
        }
    }
    if (reader.Problem() != CsvProblem::None) {
        throw BatchFailure{RecordProblemText(input.Path(), reader)};
    }
    if (in->bad()) {
        throw BatchFailure{"Não foi possível ler " + input.Path() + "."};
    }
    // Blank records can leave fewer entries than were reserved.
    starts_.shrink_to_fit();
}

std::size_t StoredRecords::Bytes(std::size_t i) const {
    // The last record runs to the end of bytes_: with offsets 0 and 10 and 25 bytes held, Bytes(1)
    // is 15.
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1].offset : bytes_.size();
    return end - starts_[i].offset;
}

CsvRecord StoredRecords::Record(std::size_t i) const {
    CsvRecord record;
    record.raw = bytes_.substr(starts_[i].offset, Bytes(i));
    record.line = starts_[i].line;
    SplitFields(record, delimiter_, kMostFields);
    return record;
}

}  // namespace sarvo::lance
