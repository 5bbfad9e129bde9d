// The cost of a long sweep: alone, with its report, with its report sent to the null
// device (the making of the text without the disk), and the floor of writing the
// report's bytes in one plain write.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "platform/section_sweep/design_values.h"
#include "programs/sarvo/report_file.h"
#include "platform/section_sweep/sweep.h"
#include "tests/support/sweep_startup_input.h"

namespace {

using namespace sarvo;
using namespace sarvo::resistance;
using namespace sarvo::section_sweep;

// About a million positions: h 1000, d' 5, Dtx 0.001, the other start-up values.
DesignInput LongSweep() {
    DesignInput in = testing::StartupInput();
    in.h = 1000;
    in.Dtx = 0.001f;
    return in;
}

double Positions(const DesignInput& in, const DesignValues& values) {
    double count = 0;
    for (float x = 0; x < values.d; x = static_cast<float>(static_cast<double>(in.Dtx) + x)) {
        ++count;
    }
    return count;
}

// Every benchmark writes into one scratch folder, left as the current folder.
const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sarvo-bench-XXXXXX").string();
        std::filesystem::path path = ::mkdtemp(pattern.data());
        std::filesystem::current_path(path);
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return path;
    }();
    return folder;
}

void WriteReport(const DesignInput& in, const DesignValues& values) {
    ReportFile report(".");
    report.Open();
    report.WriteHeader(in, values.Epyd);
    SweepNeutralAxis(in, values, [&report](const TableRow& row) { report.WriteRow(row); });
    report.Close();
}

void SetRates(benchmark::State& state, double positions) {
    state.counters["positions/s"] = benchmark::Counter(positions, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Sweep(benchmark::State& state) {
    const DesignInput in = LongSweep();
    const DesignValues values = DeriveDesignValues(in);
    for (auto _ : state) {
        std::size_t rows = 0;
        SweepNeutralAxis(in, values, [&rows](const TableRow& row) {
            benchmark::DoNotOptimize(row);
            ++rows;
        });
        benchmark::DoNotOptimize(rows);
    }
    SetRates(state, Positions(in, values));
}

void BM_SweepAndReport(benchmark::State& state) {
    ScratchFolder();
    const DesignInput in = LongSweep();
    const DesignValues values = DeriveDesignValues(in);
    for (auto _ : state) {
        WriteReport(in, values);
    }
    SetRates(state, Positions(in, values));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(ReportFile::kFileName)));
}

// The making of the text alone: the same report, written to the null device, so that
// what is left is the sweep, the formatting and the hand-over between the threads.
void BM_SweepAndReportToNull(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder() / "null";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / ReportFile::kFileName);
    std::filesystem::create_symlink("/dev/null", folder / ReportFile::kFileName);
    std::filesystem::current_path(folder);
    const DesignInput in = LongSweep();
    const DesignValues values = DeriveDesignValues(in);
    for (auto _ : state) {
        WriteReport(in, values);
    }
    std::filesystem::current_path(ScratchFolder());
    SetRates(state, Positions(in, values));
}

// The floor: the same bytes, already in memory, written to the same file at once.
std::string ReportBytes(const DesignInput& in) {
    WriteReport(in, DeriveDesignValues(in));
    std::ifstream file(ReportFile::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool PlainWrite(const std::string& bytes) {
    std::FILE* out = std::fopen(ReportFile::kFileName, "wb");
    return out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
           std::fclose(out) == 0;
}

void BM_PlainWriteFloor(benchmark::State& state) {
    ScratchFolder();
    const std::string bytes = ReportBytes(LongSweep());
    for (auto _ : state) {
        if (!PlainWrite(bytes)) {
            state.SkipWithError("cannot write the report");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

// The goal itself, measured in pairs so that a busy machine slows both sides alike:
// each iteration writes the report, then its bytes in one plain write; "ratio" is the
// report's time over the floor's, and the iteration's time is the report's.
void BM_ReportOverFloor(benchmark::State& state) {
    ScratchFolder();
    const DesignInput in = LongSweep();
    const DesignValues values = DeriveDesignValues(in);
    const std::string bytes = ReportBytes(in);
    using Clock = std::chrono::steady_clock;
    Clock::duration report{};
    Clock::duration floor{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        WriteReport(in, values);
        const Clock::time_point middle = Clock::now();
        if (!PlainWrite(bytes)) {
            state.SkipWithError("cannot write the report");
            break;
        }
        const Clock::time_point end = Clock::now();
        report += middle - start;
        floor += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["ratio"] = std::chrono::duration<double>(report) / std::chrono::duration<double>(floor);
}

BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepAndReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SweepAndReportToNull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReportOverFloor)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
