#include "programs/lance/batch_design.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "platform/column/column_model.h"
#include "platform/encoding/windows1252.h"
#include "platform/files/whole_file.h"
#include "platform/numbers/number_text.h"
#include "programs/lance/bar_design.h"
#include "programs/lance/batch_file.h"
#include "programs/lance/batch_rows.h"
#include "programs/lance/batch_run.h"
#include "programs/lance/batch_summary.h"
#include "programs/lance/design_run.h"

namespace sarvo::lance {

namespace {

// An element: its rows, in the file's order, as indices of the records.
struct ElementRows {
    ElementKey key;
    std::vector<std::size_t> rows;
    bool uneven = false;  // a row whose fields do not match the header's, on its own
};

// What an element's rows give: the design, or why it has none.
struct ElementDesign {
    std::optional<BarDesign> design;
    MemberInput member;
    std::vector<Combination> combinations;
    std::vector<double> diameters;
    std::optional<std::string> why;            // no design: the message on its rows
    std::optional<std::size_t> refusedRow;     // the row that broke a rule, with its own message
    std::string refusal;
};

// The element as a message names it: "P1", or "P1 (pavimento Térreo)".
std::string ElementName(const ElementKey& key, bool pavimento, const Dialect& d) {
    auto text = [&](const std::string& field) { return d.utf8 ? field : encoding::DecodeWindows1252(field); };
    return text(key.elemento) + (pavimento ? " (pavimento " + text(key.pavimento) + ")" : "");
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

ElementDesign DesignElement(const std::vector<CsvRecord>& records, const ElementRows& element,
                            const FileColumns& columns, const Dialect& d) {
    ElementDesign out;
    const std::string name = ElementName(element.key, columns.pavimento.has_value(), d);
    std::optional<std::size_t> firstLine;
    for (const std::size_t r : element.rows) {
        const CsvRecord& record = records[r];
        std::variant<RowInput, std::string> read = ReadRow(record, columns, d, true);
        std::variant<std::vector<double>, std::string> diameters = std::vector<double>{};
        if (std::holds_alternative<RowInput>(read)) {
            const std::string text = columns.bitolas ? NumberText(record.fields[*columns.bitolas], d) : "";
            diameters = text.find_first_not_of(" \t") == std::string::npos
                            ? ReadDiameters(kStartupDiameters, ".")
                            : ReadDiameters(text, ReadSeparator(d));
            if (const std::string* broken = std::get_if<std::string>(&diameters)) {
                read = *broken;
            }
        }
        if (const std::string* broken = std::get_if<std::string>(&read)) {
            out.refusedRow = r;
            out.refusal = *broken;
            out.why = "Elemento " + name + " sem dimensionamento: veja a linha " + std::to_string(record.line) + ".";
            return out;
        }
        RowInput& row = std::get<RowInput>(read);
        std::vector<double>& list = std::get<std::vector<double>>(diameters);
        if (!firstLine) {
            firstLine = record.line;
            out.member = row.member;
            out.diameters = std::move(list);
        } else if (!(row.member == out.member) || list != out.diameters) {
            out.why = "Elemento " + name + ": dados da seção diferentes nas linhas " + std::to_string(*firstLine) +
                      " e " + std::to_string(record.line) + ".";
            return out;
        }
        out.combinations.push_back(std::move(row.combination));
    }
    out.design = DesignBars(out.member, out.combinations, out.diameters);
    if (out.design->outcome != BarDesign::Outcome::Designed) {
        out.why = JoinedLines(DesignLines(*out.design, out.member, out.combinations, out.diameters, d.outputSeparator));
    }
    return out;
}

std::string JoinedRecord(const std::vector<std::string>& fields, char delimiter) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i == 0 ? "" : std::string(1, delimiter)) + QuotedField(fields[i], delimiter);
    }
    return text;
}

// The file's columns with fi, nx and ny where the output has them: in place, or appended.
FileColumns OutputColumns(const FileColumns& input, std::vector<std::string>& appended) {
    FileColumns out = input;
    for (const Column c : {Column::fi, Column::nx, Column::ny}) {
        if (!out.Has(c)) {
            out.at[static_cast<std::size_t>(c)] = out.count++;
            appended.emplace_back(kColumnNames[static_cast<std::size_t>(c)]);
        }
    }
    return out;
}

// The file's records past its header, blank lines left out. Throws BatchFailure where
// the file changed since it was scanned and now breaks a limit, or cannot be read.
std::vector<CsvRecord> ReadRecords(const std::string& input, const Dialect& d) {
    std::vector<CsvRecord> records;
    std::ifstream in = OpenInput(input);
    CsvReader reader(in, d.delimiter, kRecordLimits);
    CsvRecord record;
    reader.Next(record);  // the header
    while (reader.Next(record)) {
        if (!record.raw.empty()) {
            records.push_back(std::move(record));
        }
    }
    if (reader.Problem() != CsvProblem::None) {
        throw BatchFailure{RecordProblemText(input, reader)};
    }
    if (in.bad()) {
        throw BatchFailure{"Não foi possível ler " + input + "."};
    }
    return records;
}

// The elements in the order of their first row, and each record's element.
std::vector<ElementRows> GroupedElements(const std::vector<CsvRecord>& records, const FileColumns& columns,
                                         std::vector<std::size_t>& elementOf) {
    std::vector<ElementRows> elements;
    std::map<ElementKey, std::size_t> index;
    elementOf.assign(records.size(), 0);
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (records[r].fields.size() != columns.count) {
            elementOf[r] = elements.size();
            elements.push_back({{}, {r}, true});  // a row of its own: it is refused
            continue;
        }
        const auto [found, added] = index.try_emplace(ElementOf(records[r], columns), elements.size());
        if (added) {
            elements.push_back({found->first, {}});
        }
        elements[found->second].rows.push_back(r);
        elementOf[r] = found->second;
    }
    return elements;
}

}  // namespace

int RunDesignBatch(const std::string& input, const std::string& output, const std::optional<std::string>& summary,
                   const BatchConsole& console, unsigned threads) {
    return ReportingFailures(console, output, [&](std::string& failing) {
        OpenInput(input);
        CheckOutputs(input, output, summary);
        std::error_code error;
        const auto size = std::filesystem::file_size(std::filesystem::path(std::u8string(input.begin(), input.end())), error);
        if (!error && size > kLargestDesignFile) {
            throw BatchFailure{input + ": o dimensionamento lê o arquivo inteiro, de no máximo 16 MiB."};
        }
        const InputFile file = ScanInput(input, true);
        const Dialect& d = file.dialect;
        const std::vector<CsvRecord> records = ReadRecords(input, d);
        std::vector<std::size_t> elementOf;
        const std::vector<ElementRows> elements = GroupedElements(records, file.columns, elementOf);

        // Each element designed on its own, on every core.
        std::vector<ElementDesign> designs(elements.size());
        std::size_t done = 0;
        std::mutex progressing;
        const Progress progress(console, "elementos dimensionados");
        OnEveryCore(elements.size(), threads, [&](std::size_t e) {
            designs[e] = DesignElement(records, elements[e], file.columns, d);
            const std::lock_guard lock(progressing);
            progress.Done(++done);
        });
        progress.End();

        // Each row with its element's bars, then As, rho and the check of that arrangement.
        std::vector<std::string> appended;
        const FileColumns columns = OutputColumns(file.columns, appended);
        files::WholeFileWriter out(output);
        std::string text = file.header;
        for (const std::string& name : appended) {
            text += d.delimiter + name;
        }
        text += std::string(1, d.delimiter) + "As (cm2)" + d.delimiter + "rho (%)" + ResultColumnNames(columns, d) + "\r\n";
        ElementSummaries summaries;
        bool undesigned = false;
        for (std::size_t r = 0; r < records.size(); ++r) {
            const CsvRecord& record = records[r];
            const ElementDesign& e = designs[elementOf[r]];
            std::vector<std::string> fields = record.fields;
            fields.resize(fields.size() + appended.size());
            const bool designed = !e.why;
            undesigned = undesigned || !designed;
            std::string steel = std::string(2, d.delimiter);
            RowOutcome outcome;
            if (record.fields.size() != file.columns.count) {
                outcome = RefusedRow(std::get<std::string>(ReadRow(record, file.columns, d, true)), d);
                text += record.raw + std::string(file.columns.count > record.fields.size()
                                                     ? file.columns.count - record.fields.size() + appended.size()
                                                     : appended.size(),
                                                 d.delimiter);
                text += steel + outcome.fields + "\r\n";
                continue;
            }
            if (designed) {
                const Arrangement& a = *e.design->arrangement;
                const double dlScale = columns.shift[static_cast<std::size_t>(Column::dl)] == 2 ? 100 : 1;
                fields[columns.At(Column::fi)] = numbers::SignificantText(a.fi, d.outputSeparator);
                fields[columns.At(Column::nx)] = std::to_string(a.nx);
                fields[columns.At(Column::ny)] = std::to_string(a.ny);
                fields[columns.At(Column::dl)] = numbers::SignificantText(a.dl / dlScale, d.outputSeparator);
                CsvRecord typed{JoinedRecord(fields, d.delimiter), fields, record.line};
                outcome = CheckRow(typed, columns, d);
                const column::ColumnSection section(WithBars(e.member, a).section);
                const double As = section.values().As;
                steel = d.delimiter + QuotedField(numbers::SignificantText(As, d.outputSeparator), d.delimiter) +
                        d.delimiter +
                        QuotedField(numbers::SignificantText(100 * As / (e.member.section.hx * e.member.section.hy),
                                                             d.outputSeparator),
                                    d.delimiter);
            } else {
                for (const Column c : {Column::fi, Column::nx, Column::ny}) {
                    fields[columns.At(c)].clear();
                }
                outcome = RefusedRow(e.refusedRow == r ? e.refusal : *e.why, d);
            }
            text += JoinedRecord(fields, d.delimiter) + steel + outcome.fields + "\r\n";
            if (summary) {
                summaries.Add(record.line, elements[elementOf[r]].key, outcome);
            }
        }
        if (summary) {
            for (std::size_t e = 0; e < elements.size(); ++e) {
                if (designs[e].why && !elements[e].uneven) {
                    summaries.SetVerdict(elements[e].key, *designs[e].why);
                }
            }
        }
        out.Write(text);
        CommitOutputs(out, output, summary, summary ? summaries.Bytes(file) : std::string(), failing);
        return undesigned ? kBatchRowsRefused : kBatchAllChecked;
    });
}

int RunDesignBatchCommand(std::span<const std::string> operands, const BatchConsole& console) {
    return RunDesignBatch(operands[0], operands[1], SummaryOperand(operands), console);
}

}  // namespace sarvo::lance
