#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/whole_file.h"
#include "programs/lance/batch/batch.h"

// What the check and the design of a building's file do alike: the work on every core,
// the outputs put in place together, the failures told to the user.

namespace sarvo::lance {

// Runs job(0) ... job(count - 1) on `threads` cores (0: all the machine has), each
// taking the next index not yet taken.
void OnEveryCore(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

// SAIDA and, where asked, RESUMO and the schedule's drawing (QUADRO.svg, then
// QUADRO-2.svg and on, a page each): all begun before any is written, so that a folder
// that is missing or may not be written is found before any work, and put in place one
// after the other once all are whole. `failing` names the file at work, for the message
// should one fail.
class OutputFiles {
public:
    OutputFiles(const std::string& output, const std::optional<std::string>& summary, std::string& failing,
                const std::optional<std::string>& drawing = std::nullopt);
    files::WholeFileWriter& Output() { return output_; }
    // The drawing's next page.
    void AddPage(std::string_view bytes);
    // Writes the summary's bytes (where one is asked), then puts the output in place, the
    // summary after it, and the drawing's pages.
    void Commit(std::string_view summaryBytes);

private:
    std::string& failing_;
    std::string outputName_;
    std::optional<std::string> summaryName_;
    std::optional<std::string> drawingName_;
    files::WholeFileWriter output_;
    std::optional<files::WholeFileWriter> summary_;
    std::vector<std::pair<std::string, std::unique_ptr<files::WholeFileWriter>>> pages_;
    std::size_t pagesWritten_ = 0;
};

// The name of a drawing's page: "QUADRO.svg" for the first, "QUADRO-2.svg" for the second.
std::string PageName(const std::string& drawing, std::size_t page);

// Runs a batch's work, given the name of the file it writes (which it keeps up to
// date), and tells the user why it failed: its status, or kBatchFileError then.
int ReportingFailures(const BatchConsole& console, const std::string& output,
                      const std::function<int(std::string& failing)>& work);

// The summary's path among the command's operands (ENTRADA SAIDA [RESUMO]).
std::optional<std::string> SummaryOperand(std::span<const std::string> operands);

}  // namespace sarvo::lance
