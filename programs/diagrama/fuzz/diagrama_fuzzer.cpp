// Drives Sarvo Diagrama's "Calcular" from its eleven box texts to the report and the
// message box, and checks what a user relies on: never a crash or a hang; a critical
// box, with nothing written, exactly when a rule is broken (or the magnitudes pass a
// double's); otherwise a verdict box that agrees with a report that reads back whole.
//
// Input: a first line "," for a Brazilian user (comma separator) or anything else for a
// decimal point, then the eleven box texts one per line in tab order (fck, fyk, Gmc,
// Gms, bw, h, d', As1, As2, NSd, MSd); missing lines are empty boxes.

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/diagrama/diagrama_picture.h"
#include "programs/diagrama/diagrama_report.h"
#include "programs/diagrama/diagrama_run.h"
#include "platform/numbers/number_reading.h"
#include "tests/fuzz/fuzz_support.h"
#include "platform/drawing/svg_drawing.h"

namespace {

using namespace sarvo;
using namespace sarvo::diagrama;
using namespace sarvo::fuzzing;

constexpr std::string_view kEarlierReport = "an earlier report\r\n";

// The value after `label` on a line that holds nothing else.
double ValueLine(std::string_view line, std::string_view label, char sep) {
    Check(line.substr(0, label.size()) == label, label, line);
    return ReadReportNumber(line.substr(label.size()), sep, line);
}

void CheckRow(std::string_view line, char sep) {
    Check(line.starts_with("  + Dom=") || line.starts_with("  - Dom="), "row start", line);
    std::string_view rest = line.substr(8);
    const std::size_t blank = rest.find(' ');
    const std::string_view domain = rest.substr(0, blank);
    Check(domain == "1" || domain == "2" || domain == "3" || domain == "4" || domain == "4a" || domain == "5",
          "domain", line);
    rest.remove_prefix(blank);
    for (const std::string_view label : {" Ept=", " Epb=", " NRd=", " MRd="}) {
        Check(rest.starts_with(label), label, line);
        rest.remove_prefix(label.size());
        const std::size_t end = rest.find(' ');
        ReadReportNumber(rest.substr(0, end), sep, line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    Check(rest.empty(), "text after the last value", line);
}

void CheckVerdict(const BoxTexts& texts, const Message& message, char sep) {
    const bool adequate = message.text.starts_with("O arranjo é satisfatório.\n");
    Check(adequate == (message.icon == window::MessageIcon::Information), "verdict and icon disagree", message.text);
    Check(adequate || message.text.starts_with("O arranjo não é satisfatório.\n"), "verdict line", message.text);

    const std::string report = ReadAll(kDiagramReportName);
    const std::vector<std::string_view> lines = CrLfLines(report);
    const bool nullForces = message.text.find("Os esforços de cálculo são nulos.") != std::string::npos;
    Check(lines.size() == (nullForces ? 507u : 510u), "the report's length");
    Check(lines[0] == " Programa Sarvo Diagrama - Flex\xE3o Composta Normal", "title", lines[0]);
    // The echo reads back as the box's value, to seven significant digits.
    static constexpr int kEchoBoxes[] = {4, 5, 6, 0, 1, 2, 3, 7, 8, 9, 10};  // bw h d' fck fyk Gmc Gms As1 As2 NSd MSd
    const std::string separator(1, sep);
    for (int i = 0; i < 11; ++i) {
        const std::string_view line = lines[4 + i];
        const double typed = numbers::ReadNumber(texts[kEchoBoxes[i]], separator).value();
        const double echoed = ReadReportNumber(line.substr(line.find('=') + 1), sep, line);
        Check(std::fabs(echoed - typed) <= 5.000001e-7 * std::fabs(typed), "echo does not read back", line);
    }
    for (std::size_t i = 25; i < 505; ++i) {
        CheckRow(lines[i], sep);
    }
    Check(lines[505] == " Verifica\xE7\xE3o", "check heading", lines[505]);
    if (nullForces) {
        Check(adequate && lines[506] == "  Os esfor\xE7os de c\xE1lculo s\xE3o nulos.", "null forces", lines[506]);
        return;
    }
    const double FS = ValueLine(lines[508], "  FS=", sep);
    Check(FS >= 0 && (FS >= 1) == adequate, "FS and the verdict disagree", lines[508]);
    Check(lines[509] == (adequate ? "  O arranjo \xE9 satisfat\xF3rio." : "  O arranjo n\xE3o \xE9 satisfat\xF3rio."),
          "report verdict", lines[509]);
    ValueLine(lines[506], "  NRd=", sep);
    ValueLine(lines[507], "  MRd=", sep);
}

// The picture the window draws for an evaluation, as its SVG: every coordinate finite,
// and the last text the verdict line or the message in its place.
std::string CheckedPicture(const Evaluation& evaluation, char sep) {
    const drawing::Drawing drawing = DiagramPicture(evaluation, std::string_view(&sep, 1));
    for (const drawing::Primitive& p : drawing.primitives) {
        Check(std::isfinite(p.from.x) && std::isfinite(p.from.y) && std::isfinite(p.to.x) && std::isfinite(p.to.y) &&
                  std::isfinite(p.size),
              "a coordinate that is not finite", p.text);
    }
    Check(!drawing.primitives.empty() && drawing.primitives.back().shape == drawing::Shape::Text, "no verdict line");
    const std::string& last = drawing.primitives.back().text;
    Check(last.size() <= 60, "a verdict line too long to read", last);
    if (evaluation.brokenRule) {
        Check(last == *evaluation.brokenRule, "the picture does not show the broken rule", last);
    }
    return drawing::SvgText(drawing);
}

}  // namespace

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterScratchFolder("sarvo-diagram-fuzz");
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string first;
    BoxTexts texts;
    for (int line = 0; line <= kBoxCount; ++line) {
        const std::size_t end = text.find('\n');
        (line == 0 ? first : texts[line - 1]) = text.substr(0, end);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    const char sep = first == "," ? ',' : '.';

    WriteFile(kDiagramReportName, kEarlierReport);
    const Message message = RunCalculation(texts, std::string_view(&sep, 1),
                                           [sep](const Evaluation& e) { return CheckedPicture(e, sep); });
    if (message.icon == window::MessageIcon::Critical) {
        // The live picture of the same boxes shows the rule.
        const auto evaluation = std::make_unique<Evaluation>();
        Evaluate(texts, std::string_view(&sep, 1), *evaluation);
        CheckedPicture(*evaluation, sep);
        Check(message.text.find("Não foi possível gravar") == std::string::npos, "a write failed", message.text);
        Check(ReadAll(kDiagramReportName) == kEarlierReport, "a broken rule changed the report", message.text);
        // A box said to hold no number holds none.
        for (int i = 0; i < kBoxCount; ++i) {
            if (message.text == "Valor inválido em " + std::string(kInputs[i].caption) + ".") {
                Check(!numbers::ReadNumber(texts[i], std::string_view(&sep, 1)), "a number called invalid", texts[i]);
            }
        }
        return 0;
    }
    CheckVerdict(texts, message, sep);
    return 0;
}
