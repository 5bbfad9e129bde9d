#include "programs/lance/batch/batch_design.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/column/column_model.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"
#include "programs/lance/bar_design.h"
#include "programs/lance/batch/batch_file.h"
#include "programs/lance/batch/batch_layout.h"
#include "programs/lance/batch/batch_rows.h"
#include "programs/lance/batch/batch_run.h"
#include "programs/lance/batch/building_design.h"
#include "programs/lance/design_run.h"
#include "programs/lance/batch/schedule.h"
#include "programs/lance/batch/stored_records.h"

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

// The element as a message names it: "P1", or "P1 (pavimento Térreo)".
std::string ElementName(const ElementKey& key, bool pavimento, const Dialect& d) {
    return Decoded(key.elemento, d) + (pavimento ? " (pavimento " + Decoded(key.pavimento, d) + ")" : "");
}

// What a row of an element gives its design besides its member and combination: its
// diameters, its storey's level and height.
struct DesignRowExtras {
    std::vector<double> diameters;
    std::optional<double> cota;
    std::optional<double> altura;  // cm
};

// A row of an element read for its design; or the rule it breaks.
std::variant<RowInput, std::string> ReadDesignRow(const CsvRecord& record, const InputFile& file,
                                                  DesignRowExtras& extras) {
    std::variant<RowInput, std::string> read = ReadRow(record, file, true);
    if (!std::holds_alternative<RowInput>(read)) {
        return read;
    }
    const FileColumns& columns = file.columns;
    const Dialect& d = file.dialect;
    const std::string text = columns.bitolas ? NumberText(record.Field(*columns.bitolas), d) : "";
    auto list = text.find_first_not_of(" \t") == std::string::npos ? ReadDiameters(kStartupDiameters, ".")
                                                                    : ReadDiameters(text, ReadSeparator(d));
    if (std::string* broken = std::get_if<std::string>(&list)) {
        return std::move(*broken);
    }
    extras.diameters = std::move(std::get<std::vector<double>>(list));
    // A number of an optional column, where its cell holds one.
    auto optional = [&](std::optional<std::size_t> at, std::string_view name, int shift,
                        std::optional<double>& value) -> std::optional<std::string> {
        if (!at || record.Field(*at).find_first_not_of(" \t") == std::string_view::npos) {
            return std::nullopt;
        }
        if (std::optional<std::string> ambiguous = AmbiguousNumber(record.Field(*at), d, name)) {
            return ambiguous;
        }
        value = numbers::ReadNumber(NumberText(record.Field(*at), d, shift), ReadSeparator(d));
        if (!value) {
            return "Valor inválido em " + std::string(name) + ".";
        }
        return std::nullopt;
    };
    if (std::optional<std::string> broken = optional(columns.cota, "Cota", 0, extras.cota)) {
        return *broken;
    }
    if (std::optional<std::string> broken = optional(columns.altura, "Altura", columns.alturaShift, extras.altura)) {
        return *broken;
    }
    if (extras.altura && *extras.altura < 0) {
        return std::string("Altura não pode ser negativa.");
    }
    return read;
}

ElementInput ReadElement(const StoredRecords& records, const Elements& elements, std::size_t element,
                         const InputFile& file) {
    ElementInput out;
    out.key = elements.keys[element];
    out.name = ElementName(out.key, file.columns.pavimento.has_value(), file.dialect);
    std::optional<std::size_t> firstLine;
    DesignRowExtras first;
    for (const std::uint32_t r : elements.RowsOf(element)) {
        const CsvRecord record = records.Record(r);
        DesignRowExtras extras;
        std::variant<RowInput, std::string> read = ReadDesignRow(record, file, extras);
        if (const std::string* broken = std::get_if<std::string>(&read)) {
            if (!out.refusedRow) {
                out.refusedRow = r;
                out.refusal = *broken;
                out.why = "Elemento " + out.name + " sem dimensionamento: veja a linha " + std::to_string(record.line) + ".";
            }
            continue;
        }
        RowInput& row = std::get<RowInput>(read);
        if (!firstLine) {
            firstLine = record.line;
            out.member = row.member;
            first = extras;
        } else if (!out.why && (!(row.member == *out.member) || extras.diameters != first.diameters ||
                                extras.cota != first.cota || extras.altura != first.altura)) {
            out.why = "Elemento " + out.name + ": dados da seção diferentes nas linhas " + std::to_string(*firstLine) +
                      " e " + std::to_string(record.line) + ".";
        }
        if (out.why) {
            return out;  // its section is known: no more rows are needed
        }
        out.combinations.push_back(std::move(row.combination));
    }
    if (out.member) {
        out.diameters = std::move(first.diameters);
        out.cota = first.cota;
        out.height = first.altura.value_or(std::max(out.member->lex, out.member->ley));
    }
    if (!out.cota && file.columns.cota) {
        // A refused storey keeps its place in its line where its level can be read.
        const CsvRecord record = records.Record(elements.RowsOf(element).front());
        out.cota = numbers::ReadNumber(NumberText(record.Field(*file.columns.cota), file.dialect), ReadSeparator(file.dialect));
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
RowOutcome DesignedRow(const CsvRecord& record, std::size_t r, std::size_t row, const ElementInput& in,
                       const ElementOutcome& e, const InputFile& file) {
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
        outcome = RefusedRow(in.refusedRow == r ? in.refusal : *e.why, d);
        outcome.member = in.member;
    } else {
        const Arrangement& a = e.design->arrangement;
        DesignRowExtras unused;
        const RowInput read = std::get<RowInput>(ReadDesignRow(record, file, unused));
        const MemberInput member = WithBars(*in.member, a);
        const double dlScale = columns.shift[static_cast<std::size_t>(Column::dl)] == 2 ? 100 : 1;
        const double As = e.design->steel.As;
        bars = {numbers::SignificantText(a.fi, d.outputSeparator), std::to_string(a.nx), std::to_string(a.ny),
                numbers::SignificantText(a.dl / dlScale, d.outputSeparator),
                numbers::SignificantText(As, d.outputSeparator),
                numbers::SignificantText(100 * As / (member.section.hx * member.section.hy), d.outputSeparator)};
        outcome = CheckReadRow({member, read.combination}, columns, d, &e.trial->checks.at(row));
    }
    bars.insert(bars.end(), outcome.values.begin(), outcome.values.end());
    outcome.values = std::move(bars);
    return outcome;
}

}  // namespace

int RunDesignBatch(const std::string& input, const std::string& output, const std::optional<std::string>& summary,
                   const BatchConsole& console, unsigned threads, const std::optional<std::string>& drawing) {
    return ReportingFailures(console, output, [&](std::string& failing) {
        const InputSource source(input);
        CheckOutputs(input, output, summary);
        if (drawing) {
            CheckOutputs(input, output, drawing);
            if (summary) {
                CheckOutputs(input, *summary, drawing);
            }
        }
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
        OutputFiles outputs(output, summary, failing, drawing);
        const StoredRecords records(source, file);
        const Elements elements = Gather(records, file);

        // Each element read, on every core; then each column line designed from its
        // lowest storey up, a line on each core at a time.
        std::vector<ElementInput> inputs(elements.keys.size());
        OnEveryCore(inputs.size(), threads, [&](std::size_t e) { inputs[e] = ReadElement(records, elements, e, file); });
        std::vector<ColumnLine> lines = LinesOf(inputs, file.columns.cota.has_value());
        std::vector<ElementOutcome> outcomes(inputs.size());
        std::size_t done = 0;
        std::mutex progressing;
        const Progress progress(console, "linhas de pilares dimensionadas");
        OnEveryCore(lines.size(), threads, [&](std::size_t l) {
            DesignColumnLine(lines[l], inputs, outcomes, d.outputSeparator);
            const std::lock_guard lock(progressing);
            progress.Done(++done);
        });
        progress.End();

        // Each row with its element's bars, then As, rho and the check of that arrangement,
        // a chunk of rows at a time on every core.
        const OutputLayout layout(file, WrittenNames(file));
        outputs.Output().Write(layout.Header(file) + "\r\n");
        std::vector<CsvRecord> chunk;
        std::vector<RowOutcome> rowOutcomes;
        for (std::size_t start = 0, count = 0; start < records.size(); start += count) {
            std::size_t bytes = 0;
            for (count = 0; start + count < records.size() && count < kRowsAtATime && bytes < kBytesAtATime; ++count) {
                bytes += 5 * records.Bytes(start + count);
            }
            chunk.resize(count);
            rowOutcomes.resize(count);
            OnEveryCore(count, threads, [&](std::size_t i) {
                chunk[i] = records.Record(start + i);
                const std::size_t e = elements.of[start + i];
                const std::span<const std::uint32_t> rows = elements.RowsOf(e);
                const auto row = static_cast<std::size_t>(
                    std::lower_bound(rows.begin(), rows.end(), static_cast<std::uint32_t>(start + i)) - rows.begin());
                rowOutcomes[i] = DesignedRow(chunk[i], start + i, row, inputs[e], outcomes[e], file);
            });
            std::string text;
            for (std::size_t i = 0; i < count; ++i) {
                text += layout.Row(chunk[i], rowOutcomes[i].values, d) + "\r\n";
            }
            outputs.Output().Write(text);
        }
        const bool undesigned =
            std::any_of(outcomes.begin(), outcomes.end(), [](const ElementOutcome& e) { return e.why.has_value(); });
        const Schedule schedule{file, inputs, outcomes, lines};
        for (const std::string& page : drawing ? ScheduleDrawings(schedule) : std::vector<std::string>{}) {
            outputs.AddPage(page);
        }
        outputs.Commit(summary ? ScheduleBytes(schedule) : std::string());
        return undesigned ? kBatchRowsRefused : kBatchAllChecked;
    });
}

int RunDesignBatchCommand(std::span<const std::string> operands, const BatchConsole& console) {
    return RunDesignBatch(operands[0], operands[1], SummaryOperand(operands), console, 0,
                          operands.size() > 3 ? std::optional<std::string>(operands[3]) : std::nullopt);
}

}  // namespace sarvo::lance
