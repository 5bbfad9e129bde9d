/*
 * Runs a batch's per-row work across threads, stages its output files so that none is put in place
 * until all are written, and turns a failure into a message naming the file at work. OutputFiles
 * keeps the caller's `failing` string set to whichever file it is opening, writing or committing.
 * ReportingFailures owns that string and catches the write error, so it can name that file. The
 * drawing's first page opens at construction; AddPage opens each later one when it is first
 * reached.
 */
#include "programs/lance/batch/batch_run.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/files/report_error.h"
#include "programs/lance/batch/batch_file.h"

namespace sarvo::lance {

void OnEveryCore(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each thread claims indices with fetch_add, so every index below count goes to exactly
        // one call; the first claim at or past count ends that thread's loop.
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            job(i);
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, so at most count - 1 helpers start; with count 0 or 1 none
    // does.
    for (unsigned t = 1; t < threads && t < count; ++t) {
        helpers.emplace_back(work);
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

OutputFiles::OutputFiles(const std::string& output, const std::optional<std::string>& summary, std::string& failing,
                         const std::optional<std::string>& drawing)
    : failing_(failing), outputName_(output), summaryName_(summary), drawingName_(drawing),
      output_((failing = output, output)) {
    if (summary) {
        failing_ = *summary;
        summary_.emplace(*summary);
    }
    if (drawing) {
        failing_ = *drawing;
        pages_.emplace_back(*drawing, std::make_unique<files::WholeFileWriter>(*drawing));
    }
    // Once every file has opened, `failing` points back at the output, which the caller writes
    // next.
    failing_ = output;
}

std::string PageName(const std::string& drawing, std::size_t page) {
    if (page <= 1) {
        return drawing;
    }
    const std::size_t slash = drawing.find_last_of("/\\");
    const std::size_t dot = drawing.rfind('.');
    // A dot counts only after the last slash or backslash: "out/QUADRO.svg" with page 2 gives
    // "out/QUADRO-2.svg", and "v1.0/QUADRO" gives "v1.0/QUADRO-2".
    const std::size_t at = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : drawing.size();
    return drawing.substr(0, at) + "-" + std::to_string(page) + drawing.substr(at);
}

void OutputFiles::AddPage(std::string_view bytes) {
    // Page 0 reuses the file the constructor opened; a later page gets a file named by PageName
    // the first time its index comes up, which requires a drawing name.
    const std::size_t page = pagesWritten_++;
    if (page == pages_.size()) {
        const std::string name = PageName(*drawingName_, page + 1);
        failing_ = name;
        pages_.emplace_back(name, std::make_unique<files::WholeFileWriter>(name));
    }
    failing_ = pages_[page].first;
    pages_[page].second->Write(bytes);
    failing_ = outputName_;
}

void OutputFiles::Commit(std::string_view summaryBytes) {
    if (summary_) {
        failing_ = *summaryName_;
        summary_->Write(summaryBytes);
    }
    failing_ = outputName_;
    // Commits follow a fixed order: output first, then summary, then pages, each with `failing`
    // set to its name.
    output_.Commit();
    if (summary_) {
        failing_ = *summaryName_;
        summary_->Commit();
    }
    for (auto& [name, page] : pages_) {
        failing_ = name;
        page->Commit();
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
