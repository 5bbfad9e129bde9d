// The cost of a long sweep: alone, with its report, and the floor of writing the
// report's bytes in one plain write.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "calc/design_values.h"
#include "calc/sweep.h"
#include "report/report_file.h"
#include "tests/startup_input.h"

namespace {

using namespace sarvo;

// About a million positions: h 1000, d' 5, Dtx 0.001, the other start-up values.
DesignInput LongSweep() {
    DesignInput in = testing::StartupInput();
    in.h = 1000;
    in.Dtx = 0.001f;
    return in;
}

double Positions(const DesignInput& in, const DesignValues& values) {
    double count = 0;
    // The sum is formed in double and rounded back to float at each step, so the count follows
    // float accumulation rather than the quotient d / Dtx, from which it can differ when Dtx is
    // 0.001.
    for (float x = 0; x < values.d; x = static_cast<float>(static_cast<double>(in.Dtx) + x)) {
        ++count;
    }
    return count;
}

// Every benchmark writes into one scratch folder, left as the current folder.
const std::filesystem::path& ScratchFolder() {
    // A function-local static, so the folder is made once, on the first call. mkdtemp replaces the
    // XXXXXX in place, which is why the pattern lives in a mutable string. Making it the current
    // folder puts ReportFile(".") and the relative kFileName there.
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sarvo-bench-XXXXXX").string();
        std::filesystem::path path = ::mkdtemp(pattern.data());
        std::filesystem::current_path(path);
        // The handler runs at exit, after the static is set, so calling ScratchFolder again
        // returns the same path instead of making a new folder.
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return path;
    }();
    return folder;
}

// One whole report per call: opened, headed, filled with one row per position the sweep yields
// through the callback, then closed.
void WriteReport(const DesignInput& in, const DesignValues& values) {
    ReportFile report(".");
    report.Open();
    report.WriteHeader(in, values.Epyd);
    SweepNeutralAxis(in, values, [&report](const TableRow& row) { report.WriteRow(row); });
    report.Close();
}

void SetRates(benchmark::State& state, double positions) {
    // kIsIterationInvariantRate multiplies the value by the iterations and divides by the elapsed
    // time, which gives positions per second.
    state.counters["positions/s"] = benchmark::Counter(positions, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Sweep(benchmark::State& state) {
    // Input and values are derived before the loop, so only the sweep is timed.
    const DesignInput in = LongSweep();
    const DesignValues values = DeriveDesignValues(in);
    for (auto _ : state) {
        std::size_t rows = 0;
        // Each row passes through DoNotOptimize and is counted, so the compiler cannot drop the
        // sweep as unused work.
        SweepNeutralAxis(in, values, [&rows](const TableRow& row) {
            benchmark::DoNotOptimize(row);
            ++rows;
        });
        benchmark::DoNotOptimize(rows);
    }
    SetRates(state, Positions(in, values));
}

void BM_SweepAndReport(benchmark::State& state) {
    // Called first, so the current folder is the scratch folder before any report is written.
    ScratchFolder();
    const DesignInput in = LongSweep();
    const DesignValues values = DeriveDesignValues(in);
    for (auto _ : state) {
        WriteReport(in, values);
    }
    SetRates(state, Positions(in, values));
    // The size is that of the last report written, after the loop, so reading it is not timed.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(ReportFile::kFileName)));
}

// The floor: the same bytes, already in memory, written to the same file at once.
void BM_PlainWriteFloor(benchmark::State& state) {
    ScratchFolder();
    const DesignInput in = LongSweep();
    // One report is written untimed only to get its bytes, which are read back in binary so that
    // nothing is translated.
    WriteReport(in, DeriveDesignValues(in));
    std::ifstream file(ReportFile::kFileName, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        // "wb" truncates, so each iteration writes the same file from empty, as the report does.
        std::FILE* out = std::fopen(ReportFile::kFileName, "wb");
        if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0) {
            state.SkipWithError("cannot write the report");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond);
// Wall-clock time, so time spent blocked in file I/O counts, which CPU time would leave out.
BENCHMARK(BM_SweepAndReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
