/*
 * Places the written columns in SAIDA.csv. The constructor looks up each name, folded, among the
 * input's columns: a name found there keeps that place, and the others are appended in order.
 * Header and Row then lay out the header and each record by those places, keeping the input's own
 * bytes wherever they can.
 */
#include "programs/lance/batch/batch_layout.h"

namespace sarvo::lance {

OutputLayout::OutputLayout(const InputFile& file, std::vector<std::string> names)
    : inputCount_(file.columns.count), names_(std::move(names)) {
    for (const std::string& name : names_) {
        const std::optional<std::size_t> at = file.columns.Named(FoldedColumnName(name));
        inPlace_ = inPlace_ || at.has_value();
        // Example: with ten input columns and names A, B and C, of which only B is found, at 4,
        // the places are 10, 4 and 11.
        place_.push_back(at ? *at : inputCount_ + appended_++);
    }
}

std::string OutputLayout::Header(const InputFile& file) const {
    const char delimiter = file.dialect.delimiter;
    // With nothing in place, the input's header is kept byte for byte, its UTF-8 mark included.
    if (!inPlace_) {
        std::string text = file.header.raw;
        for (const std::string& name : names_) {
            text += delimiter + QuotedField(name, delimiter);
        }
        return text;
    }
    std::vector<std::string> fields = file.header.Fields();
    fields.resize(inputCount_ + appended_);
    for (std::size_t k = 0; k < names_.size(); ++k) {
        fields[place_[k]] = names_[k];
    }
    return (file.header.raw.starts_with(kUtf8Mark) ? std::string(kUtf8Mark) : std::string()) +
           JoinedRecord(fields, delimiter);
}

std::string OutputLayout::Row(const CsvRecord& record, const std::vector<std::string>& values, const Dialect& d) const {
    const std::size_t count = record.FieldCount();
    // A record with surplus fields, or a column in place whose field differs from its value, needs
    // its fields rebuilt.
    bool same = count <= inputCount_;  // the written columns in place hold what the record has
    for (std::size_t k = 0; same && k < values.size(); ++k) {
        same = place_[k] >= inputCount_ || record.Field(place_[k]) == values[k];
    }
    if (same) {
        // The record's own bytes as they stand, the fields it lacks empty.
        std::string text = record.raw + std::string(inputCount_ - count, d.delimiter);
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (place_[k] >= inputCount_) {
                text += d.delimiter + QuotedField(values[k], d.delimiter);
            }
        }
        return text;
    }
    std::vector<std::string> fields = record.Fields();
    std::vector<std::string> surplus;
    if (count > inputCount_) {
        surplus.assign(fields.begin() + static_cast<std::ptrdiff_t>(inputCount_), fields.end());
    }
    fields.resize(inputCount_ + appended_);
    for (std::size_t k = 0; k < values.size(); ++k) {
        fields[place_[k]] = values[k];
    }
    // Example: with ten input columns, three appended and a record of twelve fields, the results
    // take 10 to 12 and the two surplus fields 13 and 14.
    fields.insert(fields.end(), surplus.begin(), surplus.end());
    return JoinedRecord(fields, d.delimiter);
}

}  // namespace sarvo::lance
