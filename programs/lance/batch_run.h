#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/whole_file.h"
#include "programs/lance/batch.h"

// What the check and the design of a building's file do alike: the work on every core,
// the outputs put in place together, the failures told to the user.

namespace sarvo::lance {

// Runs job(0) ... job(count - 1) on `threads` cores (0: all the machine has), each
// taking the next index not yet taken.
void OnEveryCore(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

// Writes the summary's bytes (when one is asked), then puts the output in place and the
// summary after it. `failing` names the file at work, for the message should one fail.
void CommitOutputs(files::WholeFileWriter& out, const std::string& output, const std::optional<std::string>& summary,
                   std::string_view summaryBytes, std::string& failing);

// Runs a batch's work, given the name of the file it writes (which it keeps up to
// date), and tells the user why it failed: its status, or kBatchFileError then.
int ReportingFailures(const BatchConsole& console, const std::string& output,
                      const std::function<int(std::string& failing)>& work);

// The summary's path among the command's operands (ENTRADA SAIDA [RESUMO]).
std::optional<std::string> SummaryOperand(std::span<const std::string> operands);

}  // namespace sarvo::lance
