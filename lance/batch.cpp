/*
 * Runs the batch check of a CSV table. It reads the input once only to decide whether it is valid
 * UTF-8, then reads the header to choose the delimiter and decimal separator and to find each
 * needed column by name, ignoring case, accents and blanks. Rows are then read in blocks of 4096,
 * each block is checked on several threads, and every row is written back with its result columns
 * appended. The output goes through a WholeFileWriter, so the earlier file is replaced only when
 * every block was written and the input was read without error. Input problems and failed writes
 * end in kBatchFileError with a message on the console.
 */
#include "lance/batch.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "encoding/windows1252.h"
#include "files/report_error.h"
#include "files/whole_file.h"
#include "lance/csv_records.h"
#include "lance/lance_evaluation.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"

namespace sarvo::lance {

namespace {

// A record longer than this is not a row of a table.
constexpr std::size_t kLongestRecord = 1 << 20;
// Rows read, checked on every core and written before the next are read.
constexpr std::size_t kRowsAtATime = 4096;

// The columns a row needs, as the header names them once case and accents are gone.
enum Column { kElemento, kFck, kFyk, kGmc, kGms, kHx, kHy, kDl, kFi, kNx, kNy, kLex, kLey, kMetodo, kCombinacao,
              // CheckRow copies fck through ley into the boxes by offset from kFck, and NSd
              // through MyBase into the forces by offset from kNSd, so both runs must stay
              // contiguous and in this order.
              kNSd, kMxTopo, kMxBase, kMyTopo, kMyBase, kColumnCount };
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "Elemento", "fck", "fyk", "Gmc", "Gms", "hx", "hy", "d'", "fi", "nx", "ny", "lex", "ley", "Metodo",
    "Combinacao", "NSd", "MxTopo", "MxBase", "MyTopo", "MyBase"};

// The order in which CheckRow writes its fields. A refused row fills the first twelve empty and
// puts its message in the thirteenth, under Resultado.
constexpr std::string_view kResultColumns[] = {"lambdax", "lambday", "M2dx", "M2dy", "Mxint", "Myint", "FSTopo",
                                               "FSBase", "FSInt", "Mxmin", "Mymin", "FSmin", "Resultado"};

// A letter without its accent and in lower case, from UTF-8's two bytes or Windows-1252's one.
char Plain(unsigned char c) {
    // The two tables pair by position: a byte found in kFrom becomes the letter at the same index
    // in kTo.
    static constexpr std::string_view kFrom = "\xE0\xE1\xE2\xE3\xE4\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF2\xF3\xF4"
                                              "\xF5\xF6\xF9\xFA\xFB\xFC";
    static constexpr std::string_view kTo = "aaaaaceeeeiiiiooooouuuu";
    if (c >= 0xC0 && c <= 0xDE) {
        c = static_cast<unsigned char>(c + 0x20);  // Latin-1 capitals to small
    }
    const std::size_t at = kFrom.find(static_cast<char>(c));
    if (at != std::string_view::npos) {
        return kTo[at];
    }
    // ASCII capitals are lowered; any other byte is kept as it is.
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

std::string Normalized(std::string_view name) {
    std::string plain;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        // Adding 0x40 to the second byte gives the one-byte code, e.g. 0xA7 + 0x40 = 0xE7, so both
        // encodings reach Plain as the same byte. Other multi-byte sequences pass through byte by
        // byte.
        if (c == 0xC3 && i + 1 < name.size()) {  // UTF-8's Latin-1 letters
            c = static_cast<unsigned char>(static_cast<unsigned char>(name[++i]) + 0x40);
        }
        // Blanks are dropped anywhere, so "Mx Topo" and "mxtopo" both normalize to "mxtopo".
        if (c != ' ' && c != '\t') {
            plain += Plain(c);
        }
    }
    return plain;
}

// Scans the whole stream. Lead bytes 0xC2 to 0xDF expect one continuation, 0xE0 to 0xEF two, and
// 0xF0 to 0xF4 three. 0xF5 and above, 0xC0, 0xC1, stray continuations and a sequence cut off at
// the end all fail. An empty file counts as UTF-8.
bool ValidUtf8(std::istream& in) {
    int expected = 0;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (expected > 0) {
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            --expected;
        } else if (c >= 0xF0 && c <= 0xF4) {
            expected = 3;
        } else if (c >= 0xE0) {
            expected = c <= 0xEF ? 2 : -1;
        } else if (c >= 0xC2) {
            expected = 1;
        } else if (c >= 0x80) {
            return false;
        }
        if (expected < 0) {
            return false;
        }
    }
    return expected == 0;
}

// Built from a u8string, so the name is read as UTF-8 rather than in the platform's narrow
// encoding.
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
    // Without a tab the field is read as written, with the separator the delimiter implies. With a
    // tab, commas become dots only when there is no dot: "2,5" reads as "2.5", while "1.234,5" is
    // left as it is.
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

// Under a tab NumberText has already turned commas into dots, so "." reads; otherwise "," under
// ';' and "." under ','.
std::string_view ReadSeparator(const Dialect& d) {
    return d.tab ? std::string_view(".") : std::string_view(d.outputSeparator);
}

// The method as the file names it: "curvatura" or "kapa", in any case or accents.
std::string MethodText(const std::string& field) {
    const std::string plain = Normalized(field);
    if (plain == "curvatura") {
        return std::string(kMethods[0]);
    }
    if (plain == "kapa") {
        return std::string(kMethods[1]);
    }
    // Any other text is passed on as written, for ReadMemberBoxes to judge.
    return field;
}

struct RowOutcome {
    std::string fields;  // the result columns, each after a delimiter
    bool refused = false;
    std::size_t missing = 0;  // input fields the row lacks, written empty so the results align
};

// For input that is not UTF-8, the messages and verdicts are re-encoded so the output keeps the
// input's encoding; text with no Windows-1252 form is written as UTF-8.
std::string Encoded(const std::string& utf8, const Dialect& d) {
    if (d.utf8) {
        return utf8;
    }
    return EncodeWindows1252(utf8).value_or(utf8);
}

RowOutcome CheckRow(const CsvRecord& record, const std::array<std::size_t, kColumnCount>& at, std::size_t columns,
                    const Dialect& d) {
    // Twelve empty fields and then the quoted message, thirteen in all, as in kResultColumns.
    const std::string delimiter(1, d.delimiter);
    auto refuse = [&](const std::string& message) {
        RowOutcome refused{std::string(), true};
        for (std::size_t i = 0; i + 1 < std::size(kResultColumns); ++i) {
            refused.fields += delimiter;
        }
        refused.fields += delimiter + QuotedField(Encoded(message, d), d.delimiter);
        return refused;
    };
    // `columns` is the header's field count. A row of 18 fields under a 20-field header gets
    // missing 2, which RunBatch writes as two delimiters so the results line up under their
    // headers.
    if (record.fields.size() < columns) {
        RowOutcome short_ = refuse("Linha com " + std::to_string(record.fields.size()) + " campos; esperados " +
                                   std::to_string(columns) + ".");
        short_.missing = columns - record.fields.size();
        return short_;
    }
    const std::string_view separator = ReadSeparator(d);
    BoxTexts texts;
    // Twelve texts, fck through ley, go to the first boxes in order; the method's box is set by
    // name below.
    for (int i = kFck; i <= kLey; ++i) {
        texts[static_cast<std::size_t>(i - kFck)] = NumberText(record.fields[at[i]], d);
    }
    texts[static_cast<int>(Box::method)] = MethodText(record.fields[at[kMetodo]]);
    MemberInput member;
    if (std::optional<std::string> broken = ReadMemberBoxes(texts, separator, member)) {
        return refuse(*broken);
    }
    std::array<double, 5> values{};
    // Five forces, NSd, MxTopo, MxBase, MyTopo and MyBase, into values[0] to values[4].
    for (int i = kNSd; i <= kMyBase; ++i) {
        const std::optional<double> value = ReadNumber(NumberText(record.fields[at[i]], d), separator);
        if (!value) {
            return refuse("Valor inválido em " + std::string(kColumnNames[i]) + ".");
        }
        values[static_cast<std::size_t>(i - kNSd)] = *value;
    }
    Evaluation e;
    // A single combination with an empty name.
    EvaluateMember(member, {{"", values[0], values[1], values[2], values[3], values[4]}}, d.outputSeparator, e);
    if (e.brokenRule) {
        return refuse(*e.brokenRule);
    }
    const CombinationCheck& c = e.check.combinations[0];
    // Only a third section gives the intermediate columns; without one they are written empty.
    const SectionCheck* intermediate = c.sections.size() > 2 ? &c.sections[2] : nullptr;
    // An absent value becomes an empty field.
    auto number = [&](std::optional<double> value) {
        return delimiter + (value ? QuotedField(SignificantText(*value, d.outputSeparator), d.delimiter) : "");
    };
    // Values of the envelope are written only where it applies.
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
    // The atomic counter hands each index to exactly one thread, and each outcome has its own
    // slot, so no lock is needed and the outcomes stay in row order. The caller works too, so at
    // most threads - 1 helpers start, never more than count - 1, and all are joined before return.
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

// Thrown for problems of the input, caught below and printed.
struct Failure {
    std::string message;
};

}  // namespace

int RunBatch(const std::string& input, const std::string& output, const BatchConsole& console, unsigned threads) {
    // Zero means all cores; hardware_concurrency may itself return 0, hence the floor of 1.
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    try {
        Dialect d;
        {
            // This first pass leaves the stream at the end, so the file is opened again to be
            // read.
            std::ifstream scan(PathOf(input), std::ios::binary);
            if (!scan) {
                throw Failure{"Não foi possível ler " + input + "."};
            }
            d.utf8 = ValidUtf8(scan);
        }
        std::ifstream in(PathOf(input), std::ios::binary);
        if (!in) {
            throw Failure{"Não foi possível ler " + input + "."};
        }
        std::string header;
        if (!std::getline(in, header)) {
            // End of file on the very first line means an empty file; any other failure is a read
            // error.
            throw Failure{in.eof() ? input + ": arquivo vazio." : "Não foi possível ler " + input + "."};
        }
        // Drops the CR of a CRLF line end.
        if (!header.empty() && header.back() == '\r') {
            header.pop_back();
        }
        if (header.size() > kLongestRecord) {
            throw Failure{input + ": a primeira linha não é um cabeçalho de colunas."};
        }
        // The first ';', tab or ',' in the header chooses the delimiter. A header with none of
        // them is taken as one column under ';'.
        const std::size_t split = header.find_first_of(";\t,");
        d.delimiter = split == std::string::npos ? ';' : header[split];
        d.tab = d.delimiter == '\t';
        d.outputSeparator = d.delimiter == ';' ? "," : ".";
        // A byte order mark is skipped only for naming the columns; the header is written back
        // whole, mark included.
        const bool mark = header.starts_with("\xEF\xBB\xBF");
        const std::vector<std::string> names = SplitRecord(std::string_view(header).substr(mark ? 3 : 0), d.delimiter);
        std::array<std::size_t, kColumnCount> at{};
        // Each needed column takes the first header field that matches it after normalization, so
        // columns may come in any order and extra columns are kept.
        for (int c = 0; c < kColumnCount; ++c) {
            std::size_t found = names.size();
            for (std::size_t i = 0; i < names.size() && found == names.size(); ++i) {
                if (Normalized(names[i]) == Normalized(kColumnNames[c])) {
                    found = i;
                }
            }
            if (found == names.size()) {
                throw Failure{input + ": falta a coluna " + std::string(kColumnNames[c]) + "."};
            }
            at[c] = found;
        }

        // Opened only once the header is accepted. A Failure after this point destroys it
        // uncommitted, which leaves the earlier output as it was.
        WholeFileWriter out(output);
        std::string text = header;
        for (const std::string_view column : kResultColumns) {
            text += d.delimiter + std::string(column);
        }
        out.Write(text + "\r\n");

        CsvReader reader(in, d.delimiter, kLongestRecord);
        std::vector<CsvRecord> records(kRowsAtATime);
        std::vector<RowOutcome> outcomes(kRowsAtATime);
        std::size_t done = 0;
        bool refused = false;
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            std::size_t count = 0;
            // The record buffers are reused from block to block. Blank lines are read but not
            // counted as rows.
            while (count < kRowsAtATime && reader.Next(records[count])) {
                if (!records[count].raw.empty()) {  // a blank line is no row
                    ++count;
                }
            }
            // Checked before the count, so an over-long record is reported even when it ends the
            // file.
            if (reader.TooLong()) {
                throw Failure{input + ": a linha " + std::to_string(done + count + 2) + " passa de " +
                              std::to_string(kLongestRecord) + " bytes."};
            }
            if (count == 0) {
                break;
            }
            CheckRows(records, count, outcomes, at, names.size(), d, threads);
            text.clear();
            for (std::size_t i = 0; i < count; ++i) {
                text += records[i].raw + std::string(outcomes[i].missing, d.delimiter) + outcomes[i].fields + "\r\n";
                refused = refused || outcomes[i].refused;
            }
            // Each block is written before the next is read, so memory holds at most 4096 rows.
            out.Write(text);
            done += count;
            // Progress shows only after the first second, and "\r" rewrites the same line.
            if (console.errorIsTerminal && std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
                console.error("\r" + std::to_string(done) + " linhas verificadas");
            }
        }
        // Distinguishes a read error from the end of the file; on error nothing is committed.
        if (in.bad()) {
            throw Failure{"Não foi possível ler " + input + "."};
        }
        out.Commit();
        if (console.errorIsTerminal && std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
            console.error("\n");
        }
        // Refused rows are still written to the output; only the returned code tells that some
        // were refused.
        return refused ? kBatchRowsRefused : kBatchAllChecked;
    } catch (const Failure& failure) {
        console.error(failure.message + "\n");
    } catch (const ReportError&) {
        console.error("Não foi possível gravar " + output + ".\n");
    }
    return kBatchFileError;
}

int RunBatchCommand(std::span<const std::string> operands, const BatchConsole& console) {
    // Exactly an input and an output; the thread count is left to RunBatch's default.
    if (operands.size() != 2) {
        console.error("Uso: sarvo-lance --lote ENTRADA.csv SAIDA.csv\n");
        return kBatchFileError;
    }
    return RunBatch(operands[0], operands[1], console);
}

}  // namespace sarvo::lance
