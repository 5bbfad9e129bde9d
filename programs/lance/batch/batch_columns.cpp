/*
 * Reads a batch file's header and the element names in its rows. Each header field is folded with
 * any trailing parenthesised unit removed. A column the program knows or writes is refused if it
 * appears twice, and each required column is located. Units become decimal shifts, and all moment
 * columns must share one shift. Names are trimmed of blanks and no-break spaces, and a record that
 * names both Elemento and NSd is treated as a header.
 */
#include "programs/lance/batch/batch_columns.h"

#include <algorithm>

#include "platform/encoding/name_folding.h"
#include "platform/encoding/windows1252.h"

namespace sarvo::lance {

namespace {

// What kind of unit a column takes, and the units it knows.
enum class UnitKind { None, Length, Moment, Force, Stress, Diameter };

// A column of kind None takes no unit, so ShiftOf refuses any unit written after it.
UnitKind KindOf(Column c) {
    switch (c) {
        case Column::hx: case Column::hy: case Column::dl: case Column::lex: case Column::ley:
            return UnitKind::Length;
        case Column::MxTopo: case Column::MxBase: case Column::MyTopo: case Column::MyBase:
            return UnitKind::Moment;
        case Column::NSd: return UnitKind::Force;
        case Column::fck: case Column::fyk: return UnitKind::Stress;
        case Column::fi: return UnitKind::Diameter;
        default: return UnitKind::None;
    }
}

// A unit as compared: ASCII letters in lower case, no blanks, and the product's dot
// however it is written ("kN.m", "kNm", "kN*m", "kN·m").
std::string PlainUnit(std::string_view unit) {
    std::string plain;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        const auto c = static_cast<unsigned char>(unit[i]);
        if (c == ' ' || c == '\t') {
            continue;
        }
        // A lone 0xB7 is the Windows-1252 middle dot, and 0xC2 0xB7 is its UTF-8 form, whose
        // second byte is skipped; so "kN·m" becomes "kn.m" in either encoding.
        if (c == '*' || c == 0xB7 || (c == 0xC2 && i + 1 < unit.size() && static_cast<unsigned char>(unit[i + 1]) == 0xB7)) {
            i += c == 0xC2 ? 1 : 0;
            plain += '.';
            continue;
        }
        // Only ASCII capitals are lowered; other bytes pass through unchanged, so a unit with an
        // accented letter matches none of the known ones.
        plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return plain;
}

// The decimal places a unit moves the column's values into the program's units, or
// none where the column does not know it.
std::optional<int> ShiftOf(UnitKind kind, std::string_view unit) {
    const std::string plain = PlainUnit(unit);
    switch (kind) {
        case UnitKind::Length:
            // The shift is in decimal places: metres take 2, so 2.5 m is read as 250 cm.
            return plain == "cm" ? std::optional(0) : plain == "m" ? std::optional(2) : std::nullopt;
        case UnitKind::Moment:
            // kN.m moves two places into kN.cm, as metres do into centimetres.
            return plain == "kn.cm" || plain == "kncm" ? std::optional(0)
                   : plain == "kn.m" || plain == "knm" ? std::optional(2)
                                                       : std::nullopt;
        case UnitKind::Force: return plain == "kn" ? std::optional(0) : std::nullopt;
        case UnitKind::Stress: return plain == "mpa" ? std::optional(0) : std::nullopt;
        case UnitKind::Diameter: return plain == "mm" ? std::optional(0) : std::nullopt;
        case UnitKind::None: break;
    }
    return std::nullopt;
}

std::string_view UnitsToUse(UnitKind kind) {
    switch (kind) {
        case UnitKind::Length: return "use cm ou m";
        case UnitKind::Moment: return "use kN.cm ou kN.m";
        case UnitKind::Force: return "use kN";
        case UnitKind::Stress: return "use MPa";
        case UnitKind::Diameter: return "use mm";
        case UnitKind::None: break;
    }
    return "esta coluna não leva unidade";
}

// A header's field without the blanks at its end; its unit, in parentheses at its
// end, where it has one.
std::string_view Trimmed(std::string_view field) {
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
        field.remove_suffix(1);
    }
    return field;
}

std::optional<std::string_view> UnitOf(std::string_view field) {
    field = Trimmed(field);
    const std::size_t open = field.rfind('(');
    // The unit is whatever follows the last '(' when the trimmed field ends in ')': "hx (m)" has
    // the unit "m", while "hx m" has none.
    if (!field.ends_with(')') || open == std::string_view::npos) {
        return std::nullopt;
    }
    // The length leaves out both parentheses: for "hx (m)", size 6 and open 3 give substr(4, 1),
    // which is "m".
    std::string_view unit = field.substr(open + 1, field.size() - open - 2);
    while (!unit.empty() && unit.front() == ' ') {
        unit.remove_prefix(1);
    }
    while (!unit.empty() && unit.back() == ' ') {
        unit.remove_suffix(1);
    }
    return unit;
}

}  // namespace

bool IsNumberColumn(Column c) {
    return c != Column::Elemento && c != Column::Metodo && c != Column::Combinacao;
}

std::vector<Column> OptionalColumns(bool designing) {
    return designing ? std::vector<Column>{Column::fi, Column::nx, Column::ny} : std::vector<Column>{};
}

// The unit is cut the same way UnitOf finds it, so "hx (m)" and "HX" fold to the same name.
std::string FoldedColumnName(std::string_view field) {
    field = Trimmed(field);
    const std::size_t open = field.rfind('(');
    if (field.ends_with(')') && open != std::string_view::npos) {
        field = field.substr(0, open);
    }
    return encoding::FoldedName(field);
}

std::optional<std::size_t> FileColumns::Named(std::string_view name) const {
    const std::string folded = encoding::FoldedName(name);
    // Returns the first match; ReadColumns has already refused duplicates of any name it looks up.
    const auto found = std::find(this->folded.begin(), this->folded.end(), folded);
    return found == this->folded.end() ? std::nullopt : std::optional<std::size_t>(found - this->folded.begin());
}

std::variant<FileColumns, std::string> ReadColumns(const CsvRecord& header, std::span<const Column> optional,
                                                   std::span<const std::string_view> written, bool utf8) {
    FileColumns columns;
    columns.count = header.FieldCount();
    for (std::size_t i = 0; i < columns.count; ++i) {
        columns.folded.push_back(FoldedColumnName(header.Field(i)));
    }
    // A column the program reads or writes, named twice, is ambiguous: which is meant?
    std::vector<std::string_view> known(kColumnNames.begin(), kColumnNames.end());
    // The extra columns and the program's output names are checked too, so a fed-back output with
    // a repeated result column is refused; other columns may repeat freely.
    known.insert(known.end(), {"Pavimento", "Bitolas", "Cota", "Altura"});
    known.insert(known.end(), written.begin(), written.end());
    for (const std::string_view name : known) {
        const std::string folded = encoding::FoldedName(name);
        const auto first = std::find(columns.folded.begin(), columns.folded.end(), folded);
        if (first == columns.folded.end()) {
            continue;
        }
        const auto second = std::find(first + 1, columns.folded.end(), folded);
        if (second != columns.folded.end()) {
            // Column positions in the message are 1-based.
            return "Coluna " + std::string(name) + " repetida no cabeçalho (colunas " +
                   std::to_string(first - columns.folded.begin() + 1) + " e " +
                   std::to_string(second - columns.folded.begin() + 1) + ").";
        }
    }
    std::optional<int> momentShift;
    // Columns are taken in enum order, so the message names the first required column missing.
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        columns.at[c] = columns.Named(kColumnNames[c]);
        if (!columns.at[c]) {
            // An absent optional column keeps an empty place and a shift of 0.
            if (std::find(optional.begin(), optional.end(), column) != optional.end()) {
                continue;
            }
            return "falta a coluna " + std::string(kColumnNames[c]) + ".";
        }
        const std::optional<std::string_view> unit = UnitOf(header.Field(*columns.at[c]));
        const UnitKind kind = KindOf(column);
        // A column with no unit keeps shift 0, so its values are taken in the program's own units
        // (cm, kN.cm, kN, MPa, mm).
        if (unit) {
            const std::optional<int> shift = ShiftOf(kind, *unit);
            if (!shift) {
                // In a non-UTF-8 file the unit's bytes are decoded from Windows-1252, so the
                // message shows the unit as written.
                const std::string text = utf8 ? std::string(*unit) : encoding::DecodeWindows1252(*unit);
                return "Coluna " + std::string(kColumnNames[c]) + ": unidade " + text + " desconhecida; " +
                       std::string(UnitsToUse(kind)) + ".";
            }
            columns.shift[c] = *shift;
        }
        // A moment column with no unit counts as shift 0, so "MxTopo (kN.m)" beside a plain
        // "MxBase" is refused (2 against 0).
        if (kind == UnitKind::Moment) {
            if (momentShift && *momentShift != columns.shift[c]) {
                return std::string("As colunas de momento devem ter a mesma unidade.");
            }
            momentShift = columns.shift[c];
            // Spellings with the same shift may differ ("kNm", "kN.m"); the first moment column
            // that has a unit supplies the name the output uses.
            if (columns.momentUnit.empty() && unit) {
                columns.momentUnit = *unit;
            }
        }
    }
    // These extra columns are optional. Only Altura's unit is read; a unit after Pavimento,
    // Bitolas or Cota is neither checked nor used.
    columns.pavimento = columns.Named("Pavimento");
    columns.bitolas = columns.Named("Bitolas");
    columns.cota = columns.Named("Cota");
    columns.altura = columns.Named("Altura");
    if (columns.altura) {
        if (const std::optional<std::string_view> unit = UnitOf(header.Field(*columns.altura))) {
            const std::optional<int> shift = ShiftOf(UnitKind::Length, *unit);
            if (!shift) {
                const std::string text = utf8 ? std::string(*unit) : encoding::DecodeWindows1252(*unit);
                return "Coluna Altura: unidade " + text + " desconhecida; " + std::string(UnitsToUse(UnitKind::Length)) +
                       ".";
            }
            columns.alturaShift = *shift;
        }
    }
    return columns;
}

std::string_view TrimmedName(std::string_view name, bool utf8) {
    // A no-break space is two bytes in UTF-8 and one in Windows-1252.
    const std::string_view noBreak = utf8 ? "\xC2\xA0" : "\xA0";
    // Passes repeat until nothing is removed, because blanks of different kinds may alternate, as
    // in " \xA0 ".
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view blank : {std::string_view(" "), std::string_view("\t"), noBreak}) {
            while (name.starts_with(blank)) {
                name.remove_prefix(blank.size());
                trimmed = true;
            }
            while (name.ends_with(blank)) {
                name.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return name;
}

ElementKey ElementOf(const CsvRecord& record, const FileColumns& columns, bool utf8) {
    // Elemento is required, so At cannot be empty here. Without a Pavimento column, every key's
    // pavimento is empty.
    return {std::string(TrimmedName(record.Field(columns.At(Column::Elemento)), utf8)),
            columns.pavimento ? std::string(TrimmedName(record.Field(*columns.pavimento), utf8)) : std::string()};
}

bool MayLookLikeHeader(std::string_view raw) {
    // A cheap test on the raw bytes, so most data rows are never split into fields just to be
    // tested.
    return raw.find('d') != std::string_view::npos || raw.find('D') != std::string_view::npos;
}

bool LooksLikeHeader(const CsvRecord& record) {
    if (!MayLookLikeHeader(record.raw)) {
        return false;
    }
    bool elemento = false;
    bool nsd = false;
    for (std::size_t i = 0; i < record.FieldCount() && !(elemento && nsd); ++i) {
        const std::string_view field = record.Field(i);
        // Most fields are numbers or other names: only a short one whose first plain
        // character is an E or an N (blanks and what is not ASCII fold on) may be one of
        // these two.
        const auto lead = static_cast<unsigned char>(field.empty() ? 0 : field.front());
        // Fields that are empty, longer than 40 bytes, or start with a printable ASCII character
        // other than e or n are skipped. A leading blank or non-ASCII byte still goes on to be
        // folded.
        if (field.empty() || field.size() > 40 ||
            (lead > ' ' && lead < 0x7F && lead != 'e' && lead != 'E' && lead != 'n' && lead != 'N')) {
            continue;
        }
        const std::string name = FoldedColumnName(field);
        elemento = elemento || name == "elemento";
        nsd = nsd || name == "nsd";
    }
    // Both names are needed; the loop above stops as soon as both are found.
    return elemento && nsd;
}

}  // namespace sarvo::lance
