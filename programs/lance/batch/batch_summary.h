#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "programs/lance/batch/batch_file.h"
#include "programs/lance/batch/batch_rows.h"

// RESUMO.csv: a row per element (its Elemento and Pavimento), in the order the file
// first names them: its section and bars, γn, the governing combination and section of
// all its rows with its factor, the verdict, and the prescriptions of its column under
// its largest force.

namespace sarvo::lance {

class ElementSummaries {
public:
    // Adds a row, in the file's order; `line` is its line in the file (the header's 1).
    // The file's scan has bounded the elements (kMostElements).
    void Add(std::size_t line, ElementKey key, const RowOutcome& row);

    // Gives the element `key` (already added) this verdict instead of its rows': the
    // message of why its bars have no design. Its section stays, its bars are left out.
    void SetUndesigned(const ElementKey& key, std::string message);

    // Whether some element's rows differ in a section value.
    bool AnyDiffer() const;

    // The file's bytes, in the input's dialect; with Pavimento where the input has it, and
    // UTF-8's mark where the input has it.
    std::string Bytes(const InputFile& input) const;

private:
    struct Element {
        ElementKey key;
        std::optional<std::pair<std::size_t, MemberInput>> section;  // its first checked row's
        std::optional<MemberInput> read;  // its first row's that was read, where none was checked
        bool bars = true;                 // whether its bars are told
        std::optional<std::pair<std::size_t, std::size_t>> differ;   // the first row that differs from it
        std::optional<std::pair<std::size_t, std::string>> refused;  // its first refused row
        std::optional<std::string> verdict;  // what stands in for the rows' verdict
        double largestNSd = 0;
        std::optional<Weakest> weakest;
        std::string weakestCombination;
        bool adequate = true;
    };

    std::map<ElementKey, std::size_t> index_;
    std::vector<Element> elements_;
};

}  // namespace sarvo::lance
