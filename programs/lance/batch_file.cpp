/*
 * Learns everything about a batch's CSV input before any row is checked, and holds the text
 * helpers that the row code uses with that knowledge. ScanInput opens the file, picks its
 * delimiter and decimal separator, and takes the first record as the header. It then reads every
 * later record to the end so that a limit fault or an invalid UTF-8 byte anywhere is found before
 * anything is written. Finally ReadColumns maps the header's names to the needed columns and their
 * units. NumberText and Encoded depend on the Dialect that scan produced, and CheckOutputs and
 * Progress serve the run around it.
 */
#include "programs/lance/batch_file.h"

#include <charconv>
#include <filesystem>

#include "platform/encoding/name_folding.h"
#include "platform/encoding/utf8.h"
#include "platform/encoding/windows1252.h"
#include "platform/files/whole_file.h"
#include "platform/numbers/number_reading.h"

namespace sarvo::lance {

namespace {

// Building from a u8string makes std::filesystem take the bytes as UTF-8, not as the system's
// narrow code page, so non-ASCII names open as typed.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// What kind of unit a column takes, and the units it knows.
enum class UnitKind { None, Length, Moment, Force, Stress, Diameter };

// Every column not listed here (Elemento, Gmc, Gms, nx, ny, Metodo, Combinacao) is None: ShiftOf
// refuses any unit written on it.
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
        // 0xB7 alone is the middle dot in Windows-1252, and 0xC2 0xB7 is its UTF-8 form, whose
        // second byte is skipped; so "kN·m" becomes "kn.m" in either encoding.
        if (c == '*' || c == 0xB7 || (c == 0xC2 && i + 1 < unit.size() && static_cast<unsigned char>(unit[i + 1]) == 0xB7)) {
            i += c == 0xC2 ? 1 : 0;
            plain += '.';
            continue;
        }
        // Only ASCII capitals are lowered; any other byte is kept as it is, so an accented unit
        // never matches.
        plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return plain;
}

// The decimal places a unit moves the column's values into the program's units, or
// none where the column does not know it.
std::optional<int> ShiftOf(UnitKind kind, std::string_view unit) {
    // Example: "KN m" plains to "knm", a Moment shift of 2. An empty unit "()" plains to "" and is
    // refused for every kind.
    const std::string plain = PlainUnit(unit);
    switch (kind) {
        case UnitKind::Length:
            return plain == "cm" ? std::optional(0) : plain == "m" ? std::optional(2) : std::nullopt;
        case UnitKind::Moment:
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

// A header's field as a name and, in parentheses at its end, a unit.
struct HeaderName {
    std::string name;  // folded
    std::optional<std::string> unit;  // trimmed, as written
};

HeaderName ReadHeaderName(std::string_view field) {
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
        field.remove_suffix(1);
    }
    // rfind takes the last '(' so a name that itself holds parentheses keeps them; a field not
    // ending in ')' has no unit at all.
    const std::size_t open = field.rfind('(');
    if (field.ends_with(')') && open != std::string_view::npos) {
        std::string_view unit = field.substr(open + 1, field.size() - open - 2);
        // Only spaces are trimmed inside the parentheses, not tabs, so "( cm\t)" is an unknown
        // unit.
        while (!unit.empty() && unit.front() == ' ') {
            unit.remove_prefix(1);
        }
        while (!unit.empty() && unit.back() == ' ') {
            unit.remove_suffix(1);
        }
        return {encoding::FoldedName(field.substr(0, open)), std::string(unit)};
    }
    return {encoding::FoldedName(field), std::nullopt};
}

FileColumns ReadColumns(const std::string& input, const std::vector<std::string>& fields, bool designing,
                        const Dialect& d) {
    FileColumns columns;
    columns.count = fields.size();
    std::vector<HeaderName> names;
    for (const std::string& field : fields) {
        names.push_back(ReadHeaderName(field));
    }
    // The first header field with the folded name wins; a repeated name later in the header is
    // never used.
    auto find = [&](std::string_view name) -> std::optional<std::size_t> {
        const std::string folded = encoding::FoldedName(name);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].name == folded) {
                return i;
            }
        }
        return std::nullopt;
    };
    std::optional<int> momentShift;
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        columns.at[c] = find(kColumnNames[c]);
        // Only while designing may fi, nx and ny be missing; a missing column keeps an empty place
        // and a shift of 0.
        const bool optional = designing && (column == Column::fi || column == Column::nx || column == Column::ny);
        if (!columns.at[c]) {
            if (optional) {
                continue;
            }
            throw BatchFailure{input + ": falta a coluna " + std::string(kColumnNames[c]) + "."};
        }
        const HeaderName& header = names[*columns.at[c]];
        const UnitKind kind = KindOf(column);
        // A column named without a unit keeps shift 0, taken as the program's own units.
        if (header.unit) {
            const std::optional<int> shift = ShiftOf(kind, *header.unit);
            if (!shift) {
                const std::string unit = d.utf8 ? *header.unit : encoding::DecodeWindows1252(*header.unit);
                throw BatchFailure{input + ": Coluna " + std::string(kColumnNames[c]) + ": unidade " + unit +
                                   " desconhecida; " + std::string(UnitsToUse(kind)) + "."};
            }
            columns.shift[c] = *shift;
        }
        // A moment column without a unit counts as shift 0, so "MxTopo (kN.m)" beside a bare
        // "MxBase" is refused. momentUnit keeps the first unit as written, not plained.
        if (kind == UnitKind::Moment) {
            if (momentShift && *momentShift != columns.shift[c]) {
                throw BatchFailure{input + ": As colunas de momento devem ter a mesma unidade."};
            }
            momentShift = columns.shift[c];
            if (columns.momentUnit.empty() && header.unit) {
                columns.momentUnit = *header.unit;
            }
        }
    }
    // Pavimento and Bitolas are optional, and no unit is checked on them.
    columns.pavimento = find("Pavimento");
    columns.bitolas = find("Bitolas");
    return columns;
}

}  // namespace

std::ifstream OpenInput(const std::string& input) {
    std::ifstream in(PathOf(input), std::ios::binary);
    if (!in) {
        throw BatchFailure{"Não foi possível ler " + input + "."};
    }
    return in;
}

std::string RecordProblemText(const std::string& input, const CsvReader& reader) {
    const std::string line = input + ": a linha " + std::to_string(reader.Line());
    // CsvProblem::None falls through to the plain read failure.
    switch (reader.Problem()) {
        case CsvProblem::TooLong:
            return line + " passa de " + std::to_string(kLongestRecord) + " bytes.";
        case CsvProblem::TooManyFields:
            return line + " tem mais de " + std::to_string(kMostFields) + " campos.";
        case CsvProblem::OpenQuote:
            return line + " abre aspas que o arquivo não fecha.";
        case CsvProblem::None:
            break;
    }
    return "Não foi possível ler " + input + ".";
}

InputFile ScanInput(const std::string& input, bool designing) {
    std::ifstream in = OpenInput(input);
    InputFile file;
    Dialect& d = file.dialect;
    d.delimiter = FindDelimiter(in, kLongestRecord);
    d.tab = d.delimiter == '\t';
    // A semicolon-delimited file writes a decimal comma; any other delimiter writes a point.
    d.outputSeparator = d.delimiter == ';' ? "," : ".";
    CsvReader reader(in, d.delimiter, kRecordLimits);
    CsvRecord record;
    // Either the file holds no record, or its first record broke a limit.
    if (!reader.Next(record)) {
        if (reader.Problem() != CsvProblem::None) {
            throw BatchFailure{RecordProblemText(input, reader)};
        }
        throw BatchFailure{in.bad() ? "Não foi possível ler " + input + "." : input + ": arquivo vazio."};
    }
    file.header = record.raw;
    // A file with UTF-8's mark is UTF-8, whatever a byte in it says; else it is UTF-8
    // where every byte is, and Windows-1252 where some byte is not.
    const bool mark = record.raw.starts_with("\xEF\xBB\xBF");
    if (mark) {
        // The mark is stripped from the first field so that its name still matches, while
        // file.header keeps the raw bytes with it.
        record.fields.front().erase(0, 3);
    }
    bool utf8 = encoding::IsValidUtf8(record.raw);
    std::vector<std::string> names = std::move(record.fields);
    // The records are read only to be checked and are not kept; memory stays within one record's
    // limit.
    while (reader.Next(record)) {
        utf8 = utf8 && encoding::IsValidUtf8(record.raw);
    }
    if (reader.Problem() != CsvProblem::None) {
        throw BatchFailure{RecordProblemText(input, reader)};
    }
    if (in.bad()) {
        throw BatchFailure{"Não foi possível ler " + input + "."};
    }
    d.utf8 = mark || utf8;
    file.columns = ReadColumns(input, names, designing, d);
    return file;
}

std::string Encoded(const std::string& utf8, const Dialect& d) {
    if (d.utf8) {
        return utf8;
    }
    // Text that Windows-1252 cannot hold is written as UTF-8 rather than dropped.
    return encoding::EncodeWindows1252(utf8).value_or(utf8);
}

std::string_view ReadSeparator(const Dialect& d) {
    // With a tab delimiter, numbers are always read with a point, because NumberText has already
    // turned a lone comma into one.
    return d.tab ? std::string_view(".") : std::string_view(d.outputSeparator);
}

std::string NumberText(const std::string& field, const Dialect& d, int shift) {
    std::string text = field;
    // The comma becomes a point only where the text holds no point: "1,5" becomes "1.5", but
    // "1.000,5" stays and is refused later.
    if (d.tab && text.find('.') == std::string::npos) {
        for (char& c : text) {
            c = c == ',' ? '.' : c;
        }
    }
    if (shift == 0) {
        return text;
    }
    std::optional<std::string> plain = numbers::PlainNumberText(text, ReadSeparator(d));
    if (!plain) {
        return text;
    }
    // The exponent takes the shift: "0.2" → "0.2e2", "2e-1" → "2e1". An exponent too long
    // for an int is beyond a double's range either way: the text stays, and is refused.
    const std::size_t e = plain->find('e');
    int exponent = 0;
    if (e != std::string::npos) {
        // The '+' is skipped because std::from_chars does not accept a leading plus sign.
        const char* first = plain->data() + e + 1 + (plain->at(e + 1) == '+' ? 1 : 0);
        const char* last = plain->data() + plain->size();
        // A trailing non-digit, or an exponent beyond ±100000, leaves the text unchanged, and
        // reading refuses it.
        if (std::from_chars(first, last, exponent).ptr != last || exponent > 100000 || exponent < -100000) {
            return text;
        }
        plain->resize(e);
    }
    // Example with a semicolon file and shift 2: "0,2" plains to "0.2", gets its comma back as
    // "0,2", and returns "0,2e2", exactly 20.
    for (char& c : *plain) {
        c = c == '.' ? ReadSeparator(d).front() : c;
    }
    return *plain + "e" + std::to_string(exponent + shift);
}

void CheckOutputs(const std::string& input, const std::string& output, const std::optional<std::string>& summary) {
    // A missing summary gives a null entry, which is skipped.
    for (const std::string* path : {&output, summary ? &*summary : nullptr}) {
        if (path != nullptr && files::SameExistingFile(input, *path)) {
            throw BatchFailure{*path + " é o próprio arquivo de entrada."};
        }
    }
    // The plain text comparison catches two equal names even where no file exists yet for
    // SameExistingFile to compare.
    if (summary && (*summary == output || files::SameExistingFile(output, *summary))) {
        throw BatchFailure{*summary + " e " + output + " são o mesmo arquivo."};
    }
}

void Progress::Done(std::size_t count) const {
    if (Shown()) {
        // The leading "\r" makes each count overwrite the last one on the same terminal line.
        console_.error("\r" + std::to_string(count) + " " + what_);
    }
}

void Progress::End() const {
    if (Shown()) {
        console_.error("\n");
    }
}

bool Progress::Shown() const {
    // Nothing shows in the first second, so a short run prints no progress, and End then writes no
    // newline either.
    return console_.errorIsTerminal && std::chrono::steady_clock::now() - start_ > std::chrono::seconds(1);
}

}  // namespace sarvo::lance
