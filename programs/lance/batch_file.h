#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window_description.h"
#include "programs/lance/csv_records.h"

// What a batch's CSV file says before any row is checked: its dialect (delimiter,
// decimal separator, encoding), its header's columns with their units, and that every
// record keeps within bounds and closes its quotes. The whole file is read once for
// this, so that a fault near its end is found at once and nothing is written.

namespace sarvo::lance {

// A file the batch cannot read or write: its message, and nothing written (status 1).
struct BatchFailure {
    std::string message;
};

// A record longer than this, or with more fields, is not a row of a table: memory stays
// bounded whatever the file holds.
inline constexpr std::size_t kLongestRecord = 1 << 20;
inline constexpr std::size_t kMostFields = 4096;
inline constexpr CsvLimits kRecordLimits{kLongestRecord, kMostFields};

struct Dialect {
    char delimiter = ';';
    bool tab = false;             // either separator is read
    std::string outputSeparator;  // the decimal separator written
    bool utf8 = true;
};

// The columns a row needs, as the header names them once case, accents and a unit are
// gone; fi, nx and ny may be absent where the bars are designed.
enum class Column {
    Elemento, fck, fyk, Gmc, Gms, hx, hy, dl, fi, nx, ny, lex, ley, Metodo, Combinacao,
    NSd, MxTopo, MxBase, MyTopo, MyBase
};
inline constexpr std::size_t kColumnCount = 20;
inline constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "Elemento", "fck", "fyk", "Gmc", "Gms", "hx", "hy", "d'", "fi", "nx", "ny", "lex", "ley", "Metodo",
    "Combinacao", "NSd", "MxTopo", "MxBase", "MyTopo", "MyBase"};

struct FileColumns {
    std::array<std::optional<std::size_t>, kColumnCount> at;  // a column's place in the header
    std::optional<std::size_t> pavimento;  // the storey, where the file has it
    std::optional<std::size_t> bitolas;    // the diameters to design with, where it has them
    std::size_t count = 0;                 // the header's fields
    // Decimal places a column's values move on reading: 2 for metres into centimetres
    // and kN.m into kN.cm, else 0.
    std::array<int, kColumnCount> shift{};
    // The moments' unit as the header names it (empty where it names none): the output's
    // moment columns are named with it and written in it.
    std::string momentUnit;

    std::size_t At(Column c) const { return *at[static_cast<std::size_t>(c)]; }
    bool Has(Column c) const { return at[static_cast<std::size_t>(c)].has_value(); }
};

struct InputFile {
    Dialect dialect;
    std::string header;  // the first record's bytes, its mark included
    FileColumns columns;
};

// Opens the file for reading, or throws BatchFailure.
std::ifstream OpenInput(const std::string& input);

// Reads the whole file once: its dialect, its header and its columns, every record
// checked against the limits. `designing` lets fi, nx and ny be absent. Throws
// BatchFailure with the message for the user.
InputFile ScanInput(const std::string& input, bool designing);

// The message of a record that broke a limit, naming its line.
std::string RecordProblemText(const std::string& input, const CsvReader& reader);

// Text written into the file: UTF-8 as it is, or in Windows-1252 for such a file.
std::string Encoded(const std::string& utf8, const Dialect& d);

// A number of the row as its dialect has it (with a tab either separator reads), times
// 10^shift by its exponent alone, so that "0,2" metres are exactly 20 centimetres; the
// text as it is where it is no number.
std::string NumberText(const std::string& field, const Dialect& d, int shift = 0);

// The separator the row's numbers are read with.
std::string_view ReadSeparator(const Dialect& d);

// The outputs may be neither the input nor each other: else throws BatchFailure.
void CheckOutputs(const std::string& input, const std::string& output, const std::optional<std::string>& summary);

// A line of progress on a terminal ("\r1200 linhas verificadas"), once the work has taken
// a second; none where the error stream is not a terminal.
class Progress {
public:
    Progress(const window::CommandConsole& console, std::string what) : console_(console), what_(std::move(what)) {}
    void Done(std::size_t count) const;
    void End() const;

private:
    bool Shown() const;
    const window::CommandConsole& console_;
    std::string what_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace sarvo::lance
