// What the window of Sarvo Diagrama pays on every keystroke: the 480 planes of the
// diagram and the check of the design pair, from the values; and the same from the
// eleven box texts, with their rules.

#include <benchmark/benchmark.h>

#include <memory>

#include "calc/design_check.h"
#include "run/diagram_run.h"
#include "tests/diagram_input.h"

namespace {

using namespace sarvo;

void BM_DiagramAndCheck(benchmark::State& state) {
    const DiagramInput in = testing::StartupDiagramInput();
    const auto diagram = std::make_unique<InteractionDiagram>();
    for (auto _ : state) {
        const DiagramValues values = DeriveDiagramValues(in);
        BuildInteractionDiagram(in, values, *diagram);
        DesignCheck check = CheckDesignPair(in, values, *diagram);
        benchmark::DoNotOptimize(check);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DiagramAndCheck)->Unit(benchmark::kMicrosecond);

void BM_EvaluateBoxTexts(benchmark::State& state) {
    const diagrama::BoxTexts texts = {"20", "500", "1.4", "1.15", "20", "40", "5", "2.5", "2.5", "300", "6000"};
    const auto evaluation = std::make_unique<diagrama::Evaluation>();
    for (auto _ : state) {
        diagrama::Evaluate(texts, ".", *evaluation);
        benchmark::DoNotOptimize(evaluation->check);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateBoxTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
