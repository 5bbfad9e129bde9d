/*
 * Shares the batch commands' running work: spreading independent jobs over threads, writing the
 * output and optional summary, and turning failures into a console message and kBatchFileError. A
 * caller-owned string, failing, is kept naming the file being opened or committed, so
 * ReportingFailures can say which file a write error came from.
 */
#include "programs/lance/batch_run.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/files/report_error.h"
#include "programs/lance/batch_file.h"

namespace sarvo::lance {

void OnEveryCore(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
    if (threads == 0) {
        // hardware_concurrency may report 0, hence the floor of one.
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to exactly one thread; with count 0 no job runs.
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            job(i);
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, so at most threads - 1 helpers start, and never more than the
    // jobs need.
    for (unsigned t = 1; t < threads && t < count; ++t) {
        helpers.emplace_back(work);
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

OutputFiles::OutputFiles(const std::string& output, const std::optional<std::string>& summary, std::string& failing)
    : failing_(failing), outputName_(output), summaryName_(summary), output_((failing = output, output)) {
    if (summary) {
        failing_ = *summary;
        summary_.emplace(*summary);
    }
    failing_ = output;
}

// The summary's bytes are written before the output is committed, the summary committed last, and
// failing renamed before each step.
void OutputFiles::Commit(std::string_view summaryBytes) {
    if (summary_) {
        failing_ = *summaryName_;
        summary_->Write(summaryBytes);
    }
    failing_ = outputName_;
    output_.Commit();
    if (summary_) {
        failing_ = *summaryName_;
        summary_->Commit();
    }
}

int ReportingFailures(const BatchConsole& console, const std::string& output,
                      const std::function<int(std::string& failing)>& work) {
    std::string failing = output;
    try {
        return work(failing);
    } catch (const BatchFailure& failure) {
        console.error(failure.message + "\n");
    } catch (const files::ReportError&) {
        console.error("Não foi possível gravar " + failing + ".\n");
    }
    return kBatchFileError;
}

std::optional<std::string> SummaryOperand(std::span<const std::string> operands) {
    return operands.size() > 2 ? std::optional<std::string>(operands[2]) : std::nullopt;
}

}  // namespace sarvo::lance
