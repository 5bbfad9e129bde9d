#include "programs/lance/batch/batch.h"

#include <thread>
#include <vector>

#include "platform/files/whole_file.h"
#include "programs/lance/batch/batch_file.h"
#include "programs/lance/batch/batch_layout.h"
#include "programs/lance/batch/batch_rows.h"
#include "programs/lance/batch/batch_run.h"
#include "programs/lance/batch/batch_summary.h"
#include "programs/lance/batch/csv_records.h"

namespace sarvo::lance {

namespace {

// Rows read, checked on every core and written before the next are read: so many, or
// so many bytes of them (their fields counted in), whichever comes first.
constexpr std::size_t kRowsAtATime = 4096;
constexpr std::size_t kBytesAtATime = 2 << 20;

// Reads, checks and writes the rows a chunk at a time, each element's rows told to the
// summary where there is one; whether some row was refused. Each chunk is checked on
// every core while this thread writes the one before and reads the one after: the
// reading and writing, which only it can do, take no time of their own.
bool CheckFile(const InputSource& input, const InputFile& file, files::WholeFileWriter& out,
               ElementSummaries* summaries, const BatchConsole& console, unsigned threads) {
    const Dialect& d = file.dialect;
    const OutputLayout layout(file, ResultColumnNames(file.columns));
    const std::unique_ptr<std::istream> in = input.Open();
    CsvReader reader(*in, d.delimiter, kRecordLimits);
    CsvRecord record;
    reader.Next(record);  // the header, written with the results' names
    out.Write(layout.Header(file) + "\r\n");

    bool more = true;
    auto read = [&](std::vector<CsvRecord>& records) {
        records.clear();
        std::size_t bytes = 0;
        while (more && records.size() < kRowsAtATime && bytes < kBytesAtATime && (more = reader.Next(record))) {
            if (!record.raw.empty()) {  // a blank line is no row
                bytes += 2 * record.raw.size() + sizeof(std::uint32_t) * record.FieldCount();
                records.push_back(std::move(record));
            }
        }
        if (reader.Problem() != CsvProblem::None) {
            throw BatchFailure{RecordProblemText(input.Path(), reader)};  // the file changed since it was read
        }
    };
    std::string text;
    std::size_t done = 0;
    bool refused = false;
    const Progress progress(console, "linhas verificadas");
    auto write = [&](const std::vector<CsvRecord>& records, const std::vector<RowOutcome>& outcomes) {
        text.clear();
        for (std::size_t i = 0; i < records.size(); ++i) {
            const RowOutcome& row = outcomes[i];
            text += layout.Row(records[i], row.values, d) + "\r\n";
            refused = refused || row.refusal.has_value();
            if (summaries != nullptr) {
                summaries->Add(records[i].line, ElementOf(records[i], file.columns, d.utf8), row);
            }
        }
        out.Write(text);
        done += records.size();
        progress.Done(done);
    };

    std::vector<CsvRecord> current;
    std::vector<CsvRecord> next;
    std::vector<CsvRecord> previous;
    std::vector<RowOutcome> outcomes;
    std::vector<RowOutcome> previousOutcomes;
    read(current);
    while (!current.empty()) {
        outcomes.assign(current.size(), RowOutcome{});
        {
            // Joined on leaving, a failure to read or write included.
            const std::jthread checks([&] {
                OnEveryCore(current.size(), threads, [&](std::size_t i) { outcomes[i] = CheckRow(current[i], file); });
            });
            write(previous, previousOutcomes);
            read(next);
        }
        std::swap(previous, current);
        std::swap(previousOutcomes, outcomes);
        std::swap(current, next);
    }
    write(previous, previousOutcomes);
    if (in->bad()) {
        throw BatchFailure{"Não foi possível ler " + input.Path() + "."};
    }
    progress.End();
    return refused;
}

}  // namespace

int RunBatch(const std::string& input, const std::string& output, const std::optional<std::string>& summary,
             const BatchConsole& console, unsigned threads) {
    return ReportingFailures(console, output, [&](std::string& failing) {
        const InputSource source(input);
        CheckOutputs(input, output, summary);
        ScanOptions options;
        options.gathering = summary.has_value();
        options.written.assign(kResultNames.begin(), kResultNames.end());
        const InputFile file = ScanInput(source, options);
        OutputFiles outputs(output, summary, failing);
        ElementSummaries summaries;
        bool refused = CheckFile(source, file, outputs.Output(), summary ? &summaries : nullptr, console, threads);
        outputs.Commit(summary ? summaries.Bytes(file) : std::string());
        refused = refused || (summary && summaries.AnyDiffer());
        return refused ? kBatchRowsRefused : kBatchAllChecked;
    });
}

int RunBatchCommand(std::span<const std::string> operands, const BatchConsole& console) {
    return RunBatch(operands[0], operands[1], SummaryOperand(operands), console);
}

}  // namespace sarvo::lance
