#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "programs/lance/batch/batch_file.h"

// Where SAIDA.csv puts the columns the program writes: in place where the input's
// header already names one (a file fed back from the program's own output, whose
// results are replaced, never left stale beside new ones), else after the input's
// columns. A record with more fields than the header keeps them all: the results go
// under their names, and its surplus fields after them.

namespace sarvo::lance {

class OutputLayout {
public:
    // `names`: the columns written, in their order, as the output's header names them.
    OutputLayout(const InputFile& file, std::vector<std::string> names);

    // The output's header, without its line end.
    std::string Header(const InputFile& file) const;

    // A record's line, without its line end: `values` (encoded, unquoted, one for each
    // name) in their places, and every field of its own.
    std::string Row(const CsvRecord& record, const std::vector<std::string>& values, const Dialect& d) const;

private:
    std::size_t inputCount_;
    std::vector<std::string> names_;
    std::vector<std::size_t> place_;  // each written column's field in the output
    std::size_t appended_ = 0;
    bool inPlace_ = false;            // some written column takes an input's place
};

}  // namespace sarvo::lance
