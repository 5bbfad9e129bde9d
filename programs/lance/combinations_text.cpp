/*
 * Parses the combinations box into named load combinations, or returns the message for the first
 * rule a line breaks. Each line is split into fields, at its tabs alone when it holds one,
 * otherwise at blanks, tabs, semicolons or carriage returns. Blank lines are dropped before
 * counting and numbering. A leading field that does not read as a number becomes the name, which
 * must then pass FitsTheReport's length, control-character and Windows-1252 rules.
 */
#include "programs/lance/combinations_text.h"

#include <array>

#include "platform/encoding/utf8.h"
#include "platform/encoding/windows1252.h"
#include "platform/numbers/number_reading.h"

namespace sarvo::lance {

namespace {

// The five values' names in reading order, used in the messages.
constexpr std::array<const char*, 5> kFields = {"NSd", "MxTopo", "MxBase", "MyTopo", "MyBase"};

bool Splits(char c) { return c == ' ' || c == '\t' || c == ';' || c == '\r'; }

// A line with a tab comes from a spreadsheet: its cells are its fields, a name with
// blanks ("ELU1 G+Q") one of them, each trimmed of the blanks around it.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> fields;
    // The loop runs up to start == size so the cell after a final tab is seen; empty cells are
    // dropped, so "A\t\t600" yields two fields.
    for (std::size_t start = 0; start <= line.size();) {
        std::size_t end = line.find('\t', start);
        end = end == std::string_view::npos ? line.size() : end;
        std::string_view cell = line.substr(start, end - start);
        // Carriage returns are trimmed too, since a line of CRLF text ends in one.
        while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\r')) {
            cell.remove_prefix(1);
        }
        while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\r')) {
            cell.remove_suffix(1);
        }
        if (!cell.empty()) {
            fields.push_back(cell);
        }
        start = end + 1;
    }
    return fields;
}

std::vector<std::string_view> Fields(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) {
        return Cells(line);
    }
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        // Runs of separators count as one, so "ELU1;  600" gives two fields.
        while (i < line.size() && Splits(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !Splits(line[i])) {
            ++i;
        }
        if (i > start) {
            fields.push_back(line.substr(start, i - start));
        }
    }
    return fields;
}

}  // namespace

bool FitsTheReport(std::string_view utf8, std::size_t longest) {
    if (encoding::CharacterCount(utf8) > longest) {
        return false;
    }
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // C0 controls and DEL; C1 controls are U+0080 to U+009F, "\xC2\x80" to "\xC2\x9F".
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            return false;
        }
    }
    // Every character must have a Windows-1252 byte, so a name the report could not write is
    // refused.
    return encoding::EncodeWindows1252(utf8).has_value();
}

std::variant<std::vector<Combination>, std::string> ReadCombinations(std::string_view text,
                                                                     std::string_view separator) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Lines are split at "\n" alone; a "\r" before it is dropped by Fields.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        if (!Fields(line).empty()) {
            // The limit is checked before pushing, so the line after the kMostCombinations-th
            // non-blank one triggers the message.
            if (lines.size() == kMostCombinations) {
                return std::string("No máximo 1000 combinações.");
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    if (lines.empty()) {
        return std::string("Informe ao menos uma combinação.");
    }
    std::vector<Combination> combinations;
    combinations.reserve(lines.size());
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        // k counts non-blank lines only, so after one blank line "Combinação 2" names the text's
        // third line.
        const std::string prefix = "Combinação " + std::to_string(k) + ": ";
        std::vector<std::string_view> fields = Fields(lines[k - 1]);
        std::string_view name;
        // fields is non-empty, as blank lines were dropped; a first field that reads as a number
        // means the line has no name.
        if (!numbers::ReadNumber(fields.front(), separator)) {
            name = fields.front();
            fields.erase(fields.begin());
        }
        // A count other than five is reported before any value is read.
        if (fields.size() != kFields.size()) {
            return prefix + "esperados 5 valores, encontrados " + std::to_string(fields.size()) + ".";
        }
        std::array<double, 5> values{};
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const std::optional<double> value = numbers::ReadNumber(fields[i], separator);
            if (!value) {
                return prefix + "valor inválido em " + kFields[i] + ".";
            }
            values[i] = *value;
        }
        // Length gets its own message first, though FitsTheReport would also refuse it.
        if (encoding::CharacterCount(name) > kLongestName) {
            return prefix + "nome com mais de 20 caracteres.";
        }
        if (!FitsTheReport(name, kLongestName)) {
            return prefix + "nome com símbolos fora do alfabeto latino.";
        }
        // An unnamed combination takes its position among non-blank lines, as in "C3".
        std::string named = name.empty() ? std::string(1, 'C').append(std::to_string(k)) : std::string(name);
        combinations.push_back({std::move(named), values[0], values[1], values[2], values[3], values[4]});
    }
    return combinations;
}

}  // namespace sarvo::lance
