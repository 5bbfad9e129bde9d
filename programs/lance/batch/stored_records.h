#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "programs/lance/batch/batch_file.h"
#include "programs/lance/batch/csv_records.h"

// A whole file's records past its header held at once, as their bytes alone (blank lines
// left out) and parted into fields when one is needed: a record costs its bytes and eight
// more, however many fields it has, so that memory follows the file's size and not the
// number of its rows or fields.

namespace sarvo::lance {

class StoredRecords {
public:
    // Reads the file's records; throws BatchFailure where it changed since it was
    // scanned and now breaks a limit, or cannot be read.
    StoredRecords(const InputSource& input, const InputFile& file);

    std::size_t size() const { return starts_.size(); }
    // The record parted into its fields.
    CsvRecord Record(std::size_t i) const;
    // Its bytes' count: parted, it takes some five times as many at most (four for each
    // field, each field taking a byte at least).
    std::size_t Bytes(std::size_t i) const;

private:
    char delimiter_;
    std::string bytes_;
    struct Start {
        std::uint32_t offset;
        std::uint32_t line;
    };
    std::vector<Start> starts_;
};

}  // namespace sarvo::lance
