#include "programs/lance/batch_design.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/column/column_model.h"
#include "platform/numbers/number_text.h"
#include "programs/lance/bar_design.h"
#include "programs/lance/batch_file.h"
#include "programs/lance/batch_layout.h"
#include "programs/lance/batch_rows.h"
#include "programs/lance/batch_run.h"
#include "programs/lance/batch_summary.h"
#include "programs/lance/design_run.h"
#include "programs/lance/stored_records.h"

namespace sarvo::lance {

namespace {

// Rows checked on every core and written before the next are: so many at a time, or so
// many bytes of them parted into fields, whichever comes first.
constexpr std::size_t kRowsAtATime = 4096;
constexpr std::size_t kBytesAtATime = 2 << 20;

// The file's elements in the order of their first row, and their rows, element by
// element, each in the file's order: four bytes a row each way.
struct Elements {
    std::vector<ElementKey> keys;
    std::vector<std::uint32_t> of;     // each record's element
    std::vector<std::uint32_t> first;  // where each element's rows start in `rows`, and the end
    std::vector<std::uint32_t> rows;

    std::span<const std::uint32_t> RowsOf(std::size_t e) const {
        return std::span(rows).subspan(first[e], first[e + 1] - first[e]);
    }
};

// Every record's element, a record that does not match the header's fields among them:
// the element its Elemento and Pavimento name is refused for it, never designed from
// its other rows alone.
Elements Gather(const StoredRecords& records, const InputFile& file) {
    Elements elements;
    std::map<ElementKey, std::uint32_t> index;
    elements.of.resize(records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        const auto [found, added] = index.try_emplace(ElementOf(records.Record(r), file.columns, file.dialect.utf8),
                                                      static_cast<std::uint32_t>(elements.keys.size()));
        if (added) {
            elements.keys.push_back(found->first);
        }
        elements.of[r] = found->second;
    }
    elements.first.assign(elements.keys.size() + 1, 0);
    for (const std::uint32_t e : elements.of) {
        ++elements.first[e + 1];
    }
    for (std::size_t e = 0; e < elements.keys.size(); ++e) {
        elements.first[e + 1] += elements.first[e];
    }
    elements.rows.resize(records.size());
    std::vector<std::uint32_t> next(elements.first.begin(), elements.first.end() - 1);
    for (std::size_t r = 0; r < records.size(); ++r) {
        elements.rows[next[elements.of[r]]++] = static_cast<std::uint32_t>(r);
    }
    return elements;
}

// What an element's rows give: the design, or why it has none.
struct ElementDesign {
    std::optional<BarDesign> design;
    std::optional<MemberInput> member;  // its rows' section, the bars aside, where one was read
    std::vector<Combination> combinations;
    std::vector<double> diameters;
    std::optional<std::string> why;         // no design: the message on its rows
    std::optional<std::size_t> refusedRow;  // the row that broke a rule, with its own message
    std::string refusal;
};

// The element as a message names it: "P1", or "P1 (pavimento Térreo)".
std::string ElementName(const ElementKey& key, bool pavimento, const Dialect& d) {
    return Decoded(key.elemento, d) + (pavimento ? " (pavimento " + Decoded(key.pavimento, d) + ")" : "");
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

// A row of an element read for its design: its member and combination, and the
// diameters of its Bitolas; or the rule it breaks.
std::variant<RowInput, std::string> ReadDesignRow(const CsvRecord& record, const InputFile& file,
                                                  std::vector<double>& diameters) {
    std::variant<RowInput, std::string> read = ReadRow(record, file, true);
    if (std::holds_alternative<RowInput>(read)) {
        const FileColumns& columns = file.columns;
        const std::string text = columns.bitolas ? NumberText(record.Field(*columns.bitolas), file.dialect) : "";
        auto list = text.find_first_not_of(" \t") == std::string::npos ? ReadDiameters(kStartupDiameters, ".")
                                                                        : ReadDiameters(text, ReadSeparator(file.dialect));
        if (std::string* broken = std::get_if<std::string>(&list)) {
            return std::move(*broken);
        }
        diameters = std::move(std::get<std::vector<double>>(list));
    }
    return read;
}

ElementDesign DesignElement(const StoredRecords& records, const Elements& elements, std::size_t element,
                            const InputFile& file) {
    ElementDesign out;
    const std::string name = ElementName(elements.keys[element], file.columns.pavimento.has_value(), file.dialect);
    std::optional<std::size_t> firstLine;
    for (const std::uint32_t r : elements.RowsOf(element)) {
        const CsvRecord record = records.Record(r);
        std::vector<double> diameters;
        std::variant<RowInput, std::string> read = ReadDesignRow(record, file, diameters);
        if (const std::string* broken = std::get_if<std::string>(&read)) {
            if (!out.refusedRow) {
                out.refusedRow = r;
                out.refusal = *broken;
                out.why = "Elemento " + name + " sem dimensionamento: veja a linha " + std::to_string(record.line) + ".";
            }
            continue;
        }
        RowInput& row = std::get<RowInput>(read);
        if (!firstLine) {
            firstLine = record.line;
            out.member = row.member;
            out.diameters = std::move(diameters);
        } else if (!out.why && (!(row.member == *out.member) || diameters != out.diameters)) {
            out.why = "Elemento " + name + ": dados da seção diferentes nas linhas " + std::to_string(*firstLine) +
                      " e " + std::to_string(record.line) + ".";
        }
        if (out.why) {
            return out;  // its section is known: no more rows are needed
        }
        out.combinations.push_back(std::move(row.combination));
    }
    if (out.why) {
        return out;
    }
    out.design = DesignBars(*out.member, out.combinations, out.diameters);
    if (out.design->outcome != BarDesign::Outcome::Designed) {
        out.why = JoinedLines(DesignLines(*out.design, *out.member, out.combinations, out.diameters,
                                          file.dialect.outputSeparator));
    }
    return out;
}

constexpr Column kBarColumns[] = {Column::fi, Column::nx, Column::ny, Column::dl};

// The columns the design writes: the bars (where the file names them, as it names them),
// As, rho, and the check's results.
std::vector<std::string> WrittenNames(const InputFile& file) {
    std::vector<std::string> names;
    for (const Column c : kBarColumns) {
        const auto at = file.columns.at[static_cast<std::size_t>(c)];
        names.push_back(at ? file.header.Fields()[*at] : std::string(kColumnNames[static_cast<std::size_t>(c)]));
    }
    names.insert(names.end(), {"As (cm2)", "rho (%)"});
    const std::vector<std::string> results = ResultColumnNames(file.columns);
    names.insert(names.end(), results.begin(), results.end());
    return names;
}

// A row's written values: its element's bars, As, rho and the check of that arrangement,
// which the design made already (`row` is the row's place among its element's); or,
// where the element has no design, the bars as the row had them and the message.
RowOutcome DesignedRow(const CsvRecord& record, std::size_t r, std::size_t row, const ElementDesign& e,
                       const InputFile& file) {
    const Dialect& d = file.dialect;
    const FileColumns& columns = file.columns;
    std::vector<std::string> bars;
    RowOutcome outcome;
    if (e.why) {
        for (const Column c : kBarColumns) {
            const auto at = columns.at[static_cast<std::size_t>(c)];
            bars.push_back(at ? std::string(record.Field(*at)) : std::string());
        }
        bars.insert(bars.end(), {"", ""});
        outcome = RefusedRow(e.refusedRow == r ? e.refusal : *e.why, d);
        outcome.member = e.member;
    } else {
        const Arrangement& a = *e.design->arrangement;
        std::vector<double> unused;
        const RowInput read = std::get<RowInput>(ReadDesignRow(record, file, unused));
        const MemberInput member = WithBars(*e.member, a);
        const double dlScale = columns.shift[static_cast<std::size_t>(Column::dl)] == 2 ? 100 : 1;
        const double As = column::ColumnSection(member.section).values().As;
        bars = {numbers::SignificantText(a.fi, d.outputSeparator), std::to_string(a.nx), std::to_string(a.ny),
                numbers::SignificantText(a.dl / dlScale, d.outputSeparator),
                numbers::SignificantText(As, d.outputSeparator),
                numbers::SignificantText(100 * As / (member.section.hx * member.section.hy), d.outputSeparator)};
        outcome = CheckReadRow({member, read.combination}, columns, d, &e.design->checks.at(row));
    }
    bars.insert(bars.end(), outcome.values.begin(), outcome.values.end());
    outcome.values = std::move(bars);
    return outcome;
}

}  // namespace

int RunDesignBatch(const std::string& input, const std::string& output, const std::optional<std::string>& summary,
                   const BatchConsole& console, unsigned threads) {
    return ReportingFailures(console, output, [&](std::string& failing) {
        const InputSource source(input);
        CheckOutputs(input, output, summary);
        if (const std::optional<std::uintmax_t> size = source.Size(); size && *size > kLargestDesignFile) {
            throw BatchFailure{input + ": o dimensionamento lê o arquivo inteiro, de no máximo 16 MiB."};
        }
        ScanOptions options;
        options.designing = true;
        options.gathering = true;
        options.written.assign(kResultNames.begin(), kResultNames.end());
        options.written.insert(options.written.end(), {"As", "rho"});
        const InputFile file = ScanInput(source, options);
        if (file.rows > kMostDesignRows) {
            throw BatchFailure{input + ": o dimensionamento lê no máximo " + std::to_string(kMostDesignRows) + " linhas."};
        }
        const Dialect& d = file.dialect;
        OutputFiles outputs(output, summary, failing);
        const StoredRecords records(source, file);
        const Elements elements = Gather(records, file);

        // Each element designed on its own, on every core.
        std::vector<ElementDesign> designs(elements.keys.size());
        std::size_t done = 0;
        std::mutex progressing;
        const Progress progress(console, "elementos dimensionados");
        OnEveryCore(designs.size(), threads, [&](std::size_t e) {
            designs[e] = DesignElement(records, elements, e, file);
            const std::lock_guard lock(progressing);
            progress.Done(++done);
        });
        progress.End();

        // Each row with its element's bars, then As, rho and the check of that arrangement,
        // a chunk of rows at a time on every core.
        const OutputLayout layout(file, WrittenNames(file));
        outputs.Output().Write(layout.Header(file) + "\r\n");
        ElementSummaries summaries;
        std::vector<CsvRecord> chunk;
        std::vector<RowOutcome> outcomes;
        for (std::size_t start = 0, count = 0; start < records.size(); start += count) {
            std::size_t bytes = 0;
            for (count = 0; start + count < records.size() && count < kRowsAtATime && bytes < kBytesAtATime; ++count) {
                bytes += 5 * records.Bytes(start + count);
            }
            chunk.resize(count);
            outcomes.resize(count);
            OnEveryCore(count, threads, [&](std::size_t i) {
                chunk[i] = records.Record(start + i);
                const std::size_t e = elements.of[start + i];
                const std::span<const std::uint32_t> rows = elements.RowsOf(e);
                const auto row = static_cast<std::size_t>(
                    std::lower_bound(rows.begin(), rows.end(), static_cast<std::uint32_t>(start + i)) - rows.begin());
                outcomes[i] = DesignedRow(chunk[i], start + i, row, designs[e], file);
            });
            std::string text;
            for (std::size_t i = 0; i < count; ++i) {
                text += layout.Row(chunk[i], outcomes[i].values, d) + "\r\n";
                if (summary) {
                    summaries.Add(chunk[i].line, elements.keys[elements.of[start + i]], outcomes[i]);
                }
            }
            outputs.Output().Write(text);
        }
        bool undesigned = false;
        for (std::size_t e = 0; e < designs.size(); ++e) {
            if (designs[e].why) {
                undesigned = true;
                summaries.SetUndesigned(elements.keys[e], *designs[e].why);
            }
        }
        outputs.Commit(summary ? summaries.Bytes(file) : std::string());
        return undesigned ? kBatchRowsRefused : kBatchAllChecked;
    });
}

int RunDesignBatchCommand(std::span<const std::string> operands, const BatchConsole& console) {
    return RunDesignBatch(operands[0], operands[1], SummaryOperand(operands), console);
}

}  // namespace sarvo::lance
