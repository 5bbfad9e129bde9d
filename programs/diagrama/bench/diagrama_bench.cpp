// What the window of Sarvo Diagrama pays on every keystroke: the 480 planes of the
// diagram and the check of the design pair, from the values; the same from the eleven
// box texts, with their rules; and from a changed box to the picture's primitives ready
// to draw.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include <map>
#include <string>

#include "programs/diagrama/design_check.h"
#include "programs/diagrama/diagrama_run.h"
#include "programs/diagrama/diagrama_window.h"
#include "programs/diagrama/tests/diagrama_input.h"

namespace {

using namespace sarvo;
using namespace sarvo::diagrama;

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

// The window's boxes, as the picture reads them.
class Boxes : public window::RunWindow {
public:
    Boxes() {
        for (const window::InputDesign& input : diagrama::kInputs) {
            texts.emplace_back(input.startupText);
        }
    }
    using window::RunWindow::ReadFieldText;
    std::string ReadFieldText(int input) override { return texts.at(static_cast<std::size_t>(input)); }
    void TypeFieldText(int input, const std::string& text) override { texts.at(static_cast<std::size_t>(input)) = text; }
    void ShowMessage(const std::string&, window::MessageIcon, const std::optional<std::string>&) override {}
    std::vector<std::string> texts;
};

void BM_PictureAfterAKeystroke(benchmark::State& state) {
    Boxes boxes;
    bool toggle = false;
    for (auto _ : state) {
        // Each keystroke changes a box, as typing does.
        boxes.texts[static_cast<int>(diagrama::Box::MSd)] = toggle ? "6000" : "60000";
        toggle = !toggle;
        drawing::Drawing picture = diagrama::DrawPicture(boxes, ".");
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_PictureAfterAKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
