#include "programs/lance/batch.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "platform/encoding/name_folding.h"
#include "platform/encoding/utf8.h"
#include "platform/encoding/windows1252.h"
#include "platform/files/report_error.h"
#include "platform/files/whole_file.h"
#include "programs/lance/csv_records.h"
#include "programs/lance/lance_evaluation.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"

namespace sarvo::lance {

namespace {

// A record longer than this, or with more fields, is not a row of a table: memory stays
// bounded whatever the file holds.
constexpr std::size_t kLongestRecord = 1 << 20;
constexpr std::size_t kMostFields = 4096;
constexpr CsvLimits kLimits{kLongestRecord, kMostFields};
// Rows read, checked on every core and written before the next are read: so many, or
// so many bytes of them.
constexpr std::size_t kRowsAtATime = 4096;
constexpr std::size_t kBytesAtATime = 2 << 20;

// The columns a row needs, as the header names them once case and accents are gone.
enum Column { kElemento, kFck, kFyk, kGmc, kGms, kHx, kHy, kDl, kFi, kNx, kNy, kLex, kLey, kMetodo, kCombinacao,
              kNSd, kMxTopo, kMxBase, kMyTopo, kMyBase, kColumnCount };
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "Elemento", "fck", "fyk", "Gmc", "Gms", "hx", "hy", "d'", "fi", "nx", "ny", "lex", "ley", "Metodo",
    "Combinacao", "NSd", "MxTopo", "MxBase", "MyTopo", "MyBase"};

constexpr std::string_view kResultColumns[] = {"lambdax", "lambday", "M2dx", "M2dy", "Mxint", "Myint", "FSTopo",
                                               "FSBase", "FSInt", "Mxmin", "Mymin", "FSmin", "Resultado"};

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

struct Dialect {
    char delimiter = ';';
    bool tab = false;             // either separator is read
    std::string outputSeparator;  // the decimal separator written
    bool utf8 = true;
};

// A number of the row as its dialect has it: with a tab either separator reads.
std::string NumberText(const std::string& field, const Dialect& d) {
    if (!d.tab) {
        return field;
    }
    std::string text = field;
    if (text.find('.') == std::string::npos) {
        for (char& c : text) {
            c = c == ',' ? '.' : c;
        }
    }
    return text;
}

std::string_view ReadSeparator(const Dialect& d) {
    return d.tab ? std::string_view(".") : std::string_view(d.outputSeparator);
}

// The method as the file names it: "curvatura" or "kapa", in any case or accents.
std::string MethodText(const std::string& field) {
    const std::string plain = encoding::FoldedName(field);
    if (plain == "curvatura") {
        return std::string(kMethods[0]);
    }
    if (plain == "kapa") {
        return std::string(kMethods[1]);
    }
    return field;
}

struct RowOutcome {
    std::string fields;  // the result columns, each after a delimiter
    bool refused = false;
    std::size_t missing = 0;  // input fields the row lacks, written empty so the results align
};

std::string Encoded(const std::string& utf8, const Dialect& d) {
    if (d.utf8) {
        return utf8;
    }
    return encoding::EncodeWindows1252(utf8).value_or(utf8);
}

RowOutcome CheckRow(const CsvRecord& record, const std::array<std::size_t, kColumnCount>& at, std::size_t columns,
                    const Dialect& d) {
    const std::string delimiter(1, d.delimiter);
    auto refuse = [&](const std::string& message) {
        RowOutcome refused{std::string(), true};
        for (std::size_t i = 0; i + 1 < std::size(kResultColumns); ++i) {
            refused.fields += delimiter;
        }
        refused.fields += delimiter + QuotedField(Encoded(message, d), d.delimiter);
        return refused;
    };
    if (record.fields.size() != columns) {
        RowOutcome uneven = refuse("Linha com " + std::to_string(record.fields.size()) + " campos; esperados " +
                                   std::to_string(columns) + ".");
        uneven.missing = columns > record.fields.size() ? columns - record.fields.size() : 0;
        return uneven;
    }
    const std::string_view separator = ReadSeparator(d);
    BoxTexts texts;
    for (int i = kFck; i <= kLey; ++i) {
        texts[static_cast<std::size_t>(i - kFck)] = NumberText(record.fields[at[i]], d);
    }
    texts[static_cast<int>(Box::method)] = MethodText(record.fields[at[kMetodo]]);
    MemberInput member;
    if (std::optional<std::string> broken = ReadMemberBoxes(texts, separator, member)) {
        return refuse(*broken);
    }
    std::array<double, 5> values{};
    for (int i = kNSd; i <= kMyBase; ++i) {
        const std::optional<double> value = numbers::ReadNumber(NumberText(record.fields[at[i]], d), separator);
        if (!value) {
            return refuse("Valor inválido em " + std::string(kColumnNames[i]) + ".");
        }
        values[static_cast<std::size_t>(i - kNSd)] = *value;
    }
    Evaluation e;
    EvaluateMember(member, {{"", values[0], values[1], values[2], values[3], values[4]}}, d.outputSeparator, e);
    if (e.brokenRule) {
        return refuse(*e.brokenRule);
    }
    const CombinationCheck& c = e.check.combinations[0];
    const SectionCheck* intermediate = c.sections.size() > 2 ? &c.sections[2] : nullptr;
    auto number = [&](std::optional<double> value) {
        return delimiter + (value ? QuotedField(numbers::SignificantText(*value, d.outputSeparator), d.delimiter) : "");
    };
    auto when = [](bool applies, double value) { return applies ? std::optional<double>(value) : std::nullopt; };
    RowOutcome row;
    row.fields += number(e.check.lambdaX) + number(e.check.lambdaY);
    row.fields += number(when(c.envelopeApplies, c.x.M2d)) + number(when(c.envelopeApplies, c.y.M2d));
    row.fields += number(intermediate ? std::optional(intermediate->Mx) : std::nullopt);
    row.fields += number(intermediate ? std::optional(intermediate->My) : std::nullopt);
    row.fields += number(c.sections[0].FS) + number(c.sections[1].FS);
    row.fields += number(intermediate ? intermediate->FS : std::nullopt);
    row.fields += number(when(c.envelopeApplies, c.Mxmin)) + number(when(c.envelopeApplies, c.Mymin));
    row.fields += number(when(c.envelopeApplies, c.FSmin));
    row.fields += delimiter + Encoded(c.adequate ? "satisfatória" : "não satisfatória", d);
    return row;
}

// Checks the rows on `threads` cores, each taking the next row not yet taken.
void CheckRows(const std::vector<CsvRecord>& records, std::size_t count, std::vector<RowOutcome>& outcomes,
               const std::array<std::size_t, kColumnCount>& at, std::size_t columns, const Dialect& d,
               unsigned threads) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            outcomes[i] = CheckRow(records[i], at, columns, d);
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads && t < count; ++t) {
        helpers.emplace_back(work);
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

struct Failure {
    std::string message;
};

std::string ProblemText(const std::string& input, const CsvReader& reader) {
    const std::string line = input + ": a linha " + std::to_string(reader.Line());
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

std::ifstream OpenInput(const std::string& input) {
    std::ifstream in(PathOf(input), std::ios::binary);
    if (!in) {
        throw Failure{"Não foi possível ler " + input + "."};
    }
    return in;
}

// What the file says before any row is checked: its dialect, its header and where the
// columns stand in it, and that every record keeps within bounds and closes its quotes.
// The whole file is read once for this, so that a fault near its end is found at once
// and nothing is written.
struct InputFile {
    Dialect dialect;
    std::string header;  // the first record's bytes, its mark included
    std::size_t columns = 0;
    std::array<std::size_t, kColumnCount> at{};
};

InputFile ScanInput(const std::string& input) {
    std::ifstream in = OpenInput(input);
    InputFile file;
    Dialect& d = file.dialect;
    d.delimiter = FindDelimiter(in, kLongestRecord);
    d.tab = d.delimiter == '\t';
    d.outputSeparator = d.delimiter == ';' ? "," : ".";
    CsvReader reader(in, d.delimiter, kLimits);
    CsvRecord record;
    if (!reader.Next(record)) {
        if (reader.Problem() != CsvProblem::None) {
            throw Failure{ProblemText(input, reader)};
        }
        throw Failure{in.bad() ? "Não foi possível ler " + input + "." : input + ": arquivo vazio."};
    }
    file.header = record.raw;
    // A file with UTF-8's mark is UTF-8, whatever a byte in it says; else it is UTF-8
    // where every byte is, and Windows-1252 where some byte is not.
    const bool mark = record.raw.starts_with("\xEF\xBB\xBF");
    if (mark) {
        record.fields.front().erase(0, 3);
    }
    bool utf8 = encoding::IsValidUtf8(record.raw);
    file.columns = record.fields.size();
    for (int c = 0; c < kColumnCount; ++c) {
        std::size_t found = file.columns;
        for (std::size_t i = 0; i < file.columns && found == file.columns; ++i) {
            if (encoding::FoldedName(record.fields[i]) == encoding::FoldedName(kColumnNames[c])) {
                found = i;
            }
        }
        if (found == file.columns) {
            throw Failure{input + ": falta a coluna " + std::string(kColumnNames[c]) + "."};
        }
        file.at[c] = found;
    }
    while (reader.Next(record)) {
        utf8 = utf8 && encoding::IsValidUtf8(record.raw);
    }
    if (reader.Problem() != CsvProblem::None) {
        throw Failure{ProblemText(input, reader)};
    }
    if (in.bad()) {
        throw Failure{"Não foi possível ler " + input + "."};
    }
    d.utf8 = mark || utf8;
    return file;
}

// Reads, checks and writes the rows a chunk at a time; whether some row was refused.
bool CheckFile(const std::string& input, const InputFile& file, files::WholeFileWriter& out, const BatchConsole& console,
               unsigned threads) {
    const Dialect& d = file.dialect;
    std::ifstream in = OpenInput(input);
    CsvReader reader(in, d.delimiter, kLimits);
    CsvRecord record;
    reader.Next(record);  // the header, written with the results' names
    std::string text = file.header;
    for (const std::string_view column : kResultColumns) {
        text += d.delimiter + std::string(column);
    }
    out.Write(text + "\r\n");

    std::vector<CsvRecord> records;
    std::vector<RowOutcome> outcomes(kRowsAtATime);
    std::size_t done = 0;
    bool refused = false;
    const auto start = std::chrono::steady_clock::now();
    auto progress = [&] {
        return console.errorIsTerminal && std::chrono::steady_clock::now() - start > std::chrono::seconds(1);
    };
    for (bool more = true; more;) {
        records.clear();
        std::size_t bytes = 0;
        while (records.size() < kRowsAtATime && bytes < kBytesAtATime && (more = reader.Next(record))) {
            if (!record.raw.empty()) {  // a blank line is no row
                bytes += record.raw.size();
                records.push_back(std::move(record));
            }
        }
        if (reader.Problem() != CsvProblem::None) {
            throw Failure{ProblemText(input, reader)};  // the file changed since it was read
        }
        CheckRows(records, records.size(), outcomes, file.at, file.columns, d, threads);
        text.clear();
        for (std::size_t i = 0; i < records.size(); ++i) {
            text += records[i].raw + std::string(outcomes[i].missing, d.delimiter) + outcomes[i].fields + "\r\n";
            refused = refused || outcomes[i].refused;
        }
        out.Write(text);
        done += records.size();
        if (progress()) {
            console.error("\r" + std::to_string(done) + " linhas verificadas");
        }
    }
    if (in.bad()) {
        throw Failure{"Não foi possível ler " + input + "."};
    }
    if (progress()) {
        console.error("\n");
    }
    return refused;
}

}  // namespace

int RunBatch(const std::string& input, const std::string& output, const BatchConsole& console, unsigned threads) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    try {
        OpenInput(input);
        if (files::SameExistingFile(input, output)) {
            throw Failure{output + " é o próprio arquivo de entrada."};
        }
        const InputFile file = ScanInput(input);
        files::WholeFileWriter out(output);
        const bool refused = CheckFile(input, file, out, console, threads);
        out.Commit();
        return refused ? kBatchRowsRefused : kBatchAllChecked;
    } catch (const Failure& failure) {
        console.error(failure.message + "\n");
    } catch (const files::ReportError&) {
        console.error("Não foi possível gravar " + output + ".\n");
    }
    return kBatchFileError;
}

int RunBatchCommand(std::span<const std::string> operands, const BatchConsole& console) {
    return RunBatch(operands[0], operands[1], console);
}

}  // namespace sarvo::lance
