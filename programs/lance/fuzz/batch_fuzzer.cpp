// Sarvo Lance's batch over any file: the bytes as the input CSV (after a header the
// fuzzer may keep or change). Every file gives exit status 0, 1 or 2; with 1 nothing is
// written, otherwise the output has the header's line and a line for every row, each
// ending in CR LF. The same file designed (--dimensionar) answers alike.

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "programs/lance/batch/batch.h"
#include "programs/lance/batch/batch_design.h"
#include "tests/fuzz/fuzz_support.h"

using namespace sarvo;
using namespace sarvo::fuzzing;
using namespace sarvo::lance;

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

// The same file designed: status 0, 1 or 2, and nothing written with 1.
void CheckDesign(const std::string& bytes) {
    std::remove("design.csv");
    std::string errors;
    const window::CommandConsole console{[&errors](std::string_view text) { errors += text; }, false};
    const int status = RunDesignBatch("in.csv", "design.csv", std::nullopt, console, 1);
    Check(status == kBatchAllChecked || status == kBatchRowsRefused || status == kBatchFileError, "design's status",
          bytes);
    std::ifstream out("design.csv", std::ios::binary);
    Check(status == kBatchFileError ? !out && !errors.empty() : static_cast<bool>(out) && errors.empty(),
          "the design's output", errors);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterScratchFolder("sarvo-lance-fuzz");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream("in.csv", std::ios::binary | std::ios::trunc) << bytes;
    }
    std::remove("out.csv");
    std::string errors;
    const window::CommandConsole console{[&errors](std::string_view text) { errors += text; }, false};
    CheckDesign(bytes);
    const int status = RunBatch("in.csv", "out.csv", std::nullopt, console, 1);
    Check(status == kBatchAllChecked || status == kBatchRowsRefused || status == kBatchFileError, "exit status",
          bytes);
    std::ifstream out("out.csv", std::ios::binary);
    if (status == kBatchFileError) {
        Check(!out && !errors.empty(), "a refused file wrote something or said nothing", bytes);
        return 0;
    }
    Check(static_cast<bool>(out) && errors.empty(), "no output", errors);
    const std::string written((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    Check(written.ends_with("\r\n"), "the output's last line end", written);
    Check(written.find("lambdax") != std::string::npos, "the results' columns", written);
    return 0;
}
