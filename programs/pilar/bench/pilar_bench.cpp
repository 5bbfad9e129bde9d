// What Sarvo Pilar's window pays on every keystroke: the whole check of the column from
// its fifteen box texts (the rules, the contour in 72 directions, FS, FSmín, Aprox and
// the detailing notes), and that with the picture's primitives, for the start-up
// column, a high-strength one and one with many bars.

#include <benchmark/benchmark.h>

#include <memory>

#include "programs/pilar/pilar_picture.h"
#include "programs/pilar/pilar_run.h"

namespace {

using namespace sarvo::pilar;

const BoxTexts kColumns[] = {
    {"25", "500", "1.4", "1.15", "20", "50", "4", "16", "2", "5", "1200", "3000", "6000", "", ""},
    {"60", "500", "1.4", "1.15", "30", "60", "4.5", "20", "3", "6", "3000", "10000", "-15000", "", ""},
    {"30", "500", "1.4", "1.15", "60", "60", "4", "16", "10", "10", "4000", "20000", "15000", "", ""},
};

void BM_EvaluateBoxTexts(benchmark::State& state) {
    const BoxTexts& texts = kColumns[state.range(0)];
    const auto evaluation = std::make_unique<Evaluation>();
    for (auto _ : state) {
        Evaluate(texts, ".", *evaluation);
        benchmark::DoNotOptimize(evaluation->check.FS);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateBoxTexts)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A changed box to the picture's primitives ready to draw: the check and the picture
// with its contour in 144 directions.
void BM_PictureAfterAKeystroke(benchmark::State& state) {
    const BoxTexts& texts = kColumns[state.range(0)];
    const auto evaluation = std::make_unique<Evaluation>();
    for (auto _ : state) {
        Evaluate(texts, ".", *evaluation);
        sarvo::drawing::Drawing drawing = PilarPicture(*evaluation, ".");
        benchmark::DoNotOptimize(drawing.primitives.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PictureAfterAKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
