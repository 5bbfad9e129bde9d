// Sarvo Lance's speed: the whole check of the start-up column with its three
// combinations from the box texts, the batch over 100,000 generated rows (the whole
// command, reading and writing included), in rows a second, Dimensionar on the start-up
// member, and the design of a building's 1000 elements.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "programs/lance/batch/batch.h"
#include "programs/lance/batch/batch_design.h"
#include "programs/lance/design_run.h"
#include "programs/lance/lance_picture.h"
#include "programs/lance/lance_run.h"

namespace {

using namespace sarvo::lance;

void BM_StartupColumnThreeCombinations(benchmark::State& state) {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i) {
        texts[i] = std::string(kInputs[i].startupText);
    }
    const auto evaluation = std::make_unique<Evaluation>();
    for (auto _ : state) {
        Evaluate(texts, ".", *evaluation);
        benchmark::DoNotOptimize(evaluation->check.governing);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartupColumnThreeCombinations)->Unit(benchmark::kMicrosecond);

// A changed line of 100 combinations to the picture's primitives ready to draw.
void BM_PictureOf100Combinations(benchmark::State& state) {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i) {
        texts[i] = std::string(kInputs[i].startupText);
    }
    texts[static_cast<int>(Box::combinations)].clear();
    for (int k = 0; k < 100; ++k) {
        texts[static_cast<int>(Box::combinations)] += "C" + std::to_string(k) + " " + std::to_string(600 + 13 * k) +
                                                       " " + std::to_string(1000 + 17 * k) + " -500 " +
                                                       std::to_string(2000 - 9 * k) + " " + std::to_string(7 * k) + "\n";
    }
    const auto evaluation = std::make_unique<Evaluation>();
    for (auto _ : state) {
        Evaluate(texts, ".", *evaluation);
        const sarvo::drawing::Drawing drawing = LancePicture(*evaluation, ".");
        benchmark::DoNotOptimize(drawing.primitives.data());
    }
}
BENCHMARK(BM_PictureOf100Combinations)->Unit(benchmark::kMillisecond);

// 1000 combinations, one line of them changed at each keystroke, to the picture: the
// window's memo checks that line alone.
void BM_PictureAfterALineOf1000Changes(benchmark::State& state) {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i) {
        texts[i] = std::string(kInputs[i].startupText);
    }
    std::string lines;
    for (int k = 0; k < 999; ++k) {
        lines += "C" + std::to_string(k) + " " + std::to_string(600 + k) + " 1000 -500 2000 0\n";
    }
    CombinationMemo memo;
    const auto evaluation = std::make_unique<Evaluation>();
    int typed = 0;
    for (auto _ : state) {
        texts[static_cast<int>(Box::combinations)] = lines + "X " + std::to_string(700 + typed++ % 100) + " 10 0 0 0";
        Evaluate(texts, ".", *evaluation, &memo);
        const sarvo::drawing::Drawing drawing = LancePicture(*evaluation, ".");
        benchmark::DoNotOptimize(drawing.primitives.data());
    }
}
BENCHMARK(BM_PictureAfterALineOf1000Changes)->Unit(benchmark::kMillisecond);

// A building's columns: sections, lengths, methods and loads that vary row by row.
std::filesystem::path WriteRows(int rows) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "sarvo-lance-bench.csv";
    std::ofstream out(path, std::ios::binary);
    out << "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase\r\n";
    for (int r = 0; r < rows; ++r) {
        const int hx = 20 + 5 * (r % 5);
        const int hy = 30 + 10 * (r % 4);
        out << "P" << r / 10 << ";" << 25 + 5 * (r % 3) << ";500;1,4;1,15;" << hx << ";" << hy << ";4;"
            << (r % 2 ? 16 : 20) << ";" << 2 + r % 2 << ";" << 3 + r % 3 << ";" << 280 + 10 * (r % 7) << ";280;"
            << (r % 2 ? "curvatura" : "kapa") << ";ELU" << r % 10 << ";" << 600 + 37 * (r % 29) << ";"
            << 1000 + 53 * (r % 31) << ";" << -500 + 41 * (r % 17) << ";" << 2000 - 61 * (r % 13) << ";"
            << 300 * (r % 5) << "\r\n";
    }
    return path;
}

void BM_Batch100000Rows(benchmark::State& state) {
    constexpr int kRows = 100000;
    const std::filesystem::path input = WriteRows(kRows);
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "sarvo-lance-bench-out.csv";
    const sarvo::window::CommandConsole console{[](std::string_view) {}, false};
    for (auto _ : state) {
        const int status = RunBatch(input.string(), output.string(), std::nullopt, console);
        benchmark::DoNotOptimize(status);
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
    std::filesystem::remove(input);
    std::filesystem::remove(output);
}
BENCHMARK(BM_Batch100000Rows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// Dimensionar on the start-up member: the design from the box texts, then the picture of
// the boxes it typed, as the window does at once.
void BM_DimensionarStartupMember(benchmark::State& state) {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i) {
        texts[i] = std::string(kInputs[i].startupText);
    }
    const auto evaluation = std::make_unique<Evaluation>();
    for (auto _ : state) {
        const DesignRun run = RunDesign(texts, ".");
        BoxTexts typed = texts;
        const Box boxes[] = {Box::fi, Box::nx, Box::ny, Box::dl};
        for (std::size_t i = 0; i < 4; ++i) {
            typed[static_cast<int>(boxes[i])] = (*run.typed)[i];
        }
        Evaluate(typed, ".", *evaluation);
        const sarvo::drawing::Drawing drawing = LancePicture(*evaluation, ".");
        benchmark::DoNotOptimize(drawing.primitives.data());
    }
}
BENCHMARK(BM_DimensionarStartupMember)->Unit(benchmark::kMillisecond);

// A building of 1000 elements in column lines of 6 storeys (167 lines), 12 combinations
// each, the elements' rows spread through the file, designed whole with its schedule and
// its drawing (reading and writing included): loads that take from the least steel to
// 4 φ25 and more, growing down the lines.
std::filesystem::path WriteBuilding(int elements) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "sarvo-lance-building.csv";
    std::ofstream out(path, std::ios::binary);
    out << "Elemento;Pavimento;fck;fyk;Gmc;Gms;hx;hy;d';fi;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;"
           "MyBase\r\n";
    const int lines = (elements + 5) / 6;
    for (int k = 0; k < 12; ++k) {
        for (int e = 0; e < elements; ++e) {
            const int line = e % lines;
            const int storey = e / lines;
            const int hx = 20 + 5 * (line % 4);
            const int hy = 30 + 10 * (line % 4);
            const double area = hx * hy * (0.5 + 0.12 * (5 - storey));
            out << "P" << line << ";" << storey << ";" << 25 + 5 * (line % 3) << ";500;1,4;1,15;" << hx << ";" << hy
                << ";4;16;" << 280 + 10 * (line % 5) << ";300;" << (line % 2 ? "curvatura" : "kapa") << ";ELU" << k
                << ";" << static_cast<int>(area * (0.6 + 0.1 * (k % 6))) << ";" << 70 * hx * (k % 4) << ";"
                << -30 * hx * (k % 3) << ";" << 45 * hy * (k % 5) << ";" << 15 * hy * (k % 2) << "\r\n";
        }
    }
    return path;
}

void BM_DesignBuilding1000Elements12Combinations(benchmark::State& state) {
    const std::filesystem::path input = WriteBuilding(1000);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const sarvo::window::CommandConsole console{[](std::string_view) {}, false};
    for (auto _ : state) {
        const int status = RunDesignBatch(input.string(), (folder / "sarvo-lance-building-out.csv").string(),
                                          (folder / "sarvo-lance-building-resumo.csv").string(), console, 0,
                                          (folder / "sarvo-lance-building-quadro.svg").string());
        benchmark::DoNotOptimize(status);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("sarvo-lance-building")) {
            std::filesystem::remove(entry.path());
        }
    }
}
BENCHMARK(BM_DesignBuilding1000Elements12Combinations)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
