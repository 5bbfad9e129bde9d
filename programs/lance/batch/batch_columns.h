#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "programs/lance/batch/csv_records.h"

// A batch file's header: the columns a row needs, found by name without case, accents
// or a unit, each at most once; the optional ones; the units the names give; and the
// columns the program writes, which a file fed back from its own output already has.

namespace sarvo::lance {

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

// Whether a column holds numbers (all but Elemento, Metodo and Combinacao).
bool IsNumberColumn(Column c);

// The columns a row may lack: fi, nx and ny where the bars are designed, else none.
std::vector<Column> OptionalColumns(bool designing);

// The columns the check writes after a row's own, in their order.
inline constexpr std::array<std::string_view, 16> kResultNames = {
    "lambdax", "lambday", "M2dx", "M2dy", "Mxint", "Myint", "FSTopo", "FSBase", "FSInt", "Mxmin", "Mymin", "FSmin",
    "Resultado", "gaman", "Prescricoes", "Observacoes"};

struct FileColumns {
    std::array<std::optional<std::size_t>, kColumnCount> at;  // a column's place in the header
    std::optional<std::size_t> pavimento;  // the storey, where the file has it
    std::optional<std::size_t> bitolas;    // the diameters to design with, where it has them
    std::optional<std::size_t> cota;       // the storey's level, where it has it: its order alone counts
    std::optional<std::size_t> altura;     // the storey's height, where it has it
    int alturaShift = 0;                   // 2 where the height is in metres
    std::size_t count = 0;                 // the header's fields
    // Decimal places a column's values move on reading: 2 for metres into centimetres
    // and kN.m into kN.cm, else 0.
    std::array<int, kColumnCount> shift{};
    // The moments' unit as the header names it (empty where it names none): the output's
    // moment columns are named with it and written in it.
    std::string momentUnit;

    std::size_t At(Column c) const { return *at[static_cast<std::size_t>(c)]; }
    bool Has(Column c) const { return at[static_cast<std::size_t>(c)].has_value(); }
    // The header's field named `name` (folded as the header is), where it has one.
    std::optional<std::size_t> Named(std::string_view name) const;

    std::vector<std::string> folded;  // each header field's name, folded, its unit gone
};

// The header's columns; the message of what is wrong with it otherwise (a column
// missing or named twice, a unit the column does not know). `optional` are the columns
// a row may do without; `written` the names of the columns the program writes, which
// the header may hold once each.
std::variant<FileColumns, std::string> ReadColumns(const CsvRecord& header, std::span<const Column> optional,
                                                   std::span<const std::string_view> written, bool utf8);

// The element a row belongs to: its Elemento and, where the file has the column, its
// Pavimento, as the file writes them but for the blanks at their ends. A record of
// fewer fields than the header's has the empty ones it lacks.
struct ElementKey {
    std::string elemento;
    std::string pavimento;

    auto operator<=>(const ElementKey&) const = default;
};

ElementKey ElementOf(const CsvRecord& record, const FileColumns& columns, bool utf8);

// A name without the blanks, tabs and no-break spaces at its ends.
std::string_view TrimmedName(std::string_view name, bool utf8);

// Whether a record is a header's: it names Elemento and NSd among its fields.
bool LooksLikeHeader(const CsvRecord& record);
// Whether a record's bytes may be a header's, before they are parted into fields: NSd's
// d is a d or a D however the name is spelt, since no accented letter folds to one.
bool MayLookLikeHeader(std::string_view raw);

// A header's field as a name compared (folded) and, in parentheses at its end, a unit.
std::string FoldedColumnName(std::string_view field);

}  // namespace sarvo::lance
