// Drives Sarvo Pilar's "Calcular" from its fifteen box texts to the report and the
// message box, and checks what a user relies on: never a crash or a hang; a critical
// box, with nothing written, exactly when a rule is broken (or the magnitudes pass a
// double's); otherwise a verdict box that agrees with a report that reads back whole.
//
// Input: a first line "," for a Brazilian user (comma separator) or anything else for a
// decimal point, then the fifteen box texts one per line in tab order (fck, fyk, Gmc,
// Gms, hx, hy, d', fi, nx, ny, NSd, MxSd, MySd, Mxmín, Mymín); missing lines are empty
// boxes.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/number_reading.h"
#include "programs/pilar/pilar_run.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace sarvo;
using namespace sarvo::pilar;
using namespace sarvo::fuzzing;

constexpr std::string_view kEarlierReport = "an earlier report\r\n";

// The value of the line that starts with `label`, if the report has one.
std::optional<double> Value(const std::vector<std::string_view>& lines, std::string_view label, char sep) {
    for (const std::string_view line : lines) {
        if (line.starts_with(label)) {
            return ReadReportNumber(line.substr(label.size()), sep, line);
        }
    }
    return std::nullopt;
}

void CheckVerdict(const BoxTexts& texts, const Message& message, char sep) {
    const bool adequate = message.text.starts_with("O arranjo é satisfatório quanto à resistência.\n");
    const bool prescriptionBroken =
        message.text.find("O pilar não atende às prescrições da norma: veja as observações.\n") != std::string::npos;
    Check((adequate && !prescriptionBroken) == (message.icon == window::MessageIcon::Information), "verdict and icon disagree",
          message.text);
    Check(adequate || message.text.starts_with("O arranjo não é satisfatório quanto à resistência.\n"), "verdict line",
          message.text);

    const std::string report = ReadAll(kReportFileName);
    const std::vector<std::string_view> lines = CrLfLines(report);
    Check(lines.size() > 40 && lines[0] == " Programa Sarvo Pilar - Flex\xE3o Composta Obl\xEDqua", "title");
    // The echo of the first thirteen boxes, after the title, the version, the units and
    // the conventions, reads back as their values.
    const std::string separator(1, sep);
    Check(lines[5] == " Dados", "the data's place");
    for (int i = 0; i < 13; ++i) {
        const std::string_view line = lines[6 + i];
        const double typed = numbers::ReadNumber(texts[i], separator).value();
        const double echoed = ReadReportNumber(line.substr(line.find('=') + 1), sep, line);
        Check(std::fabs(echoed - typed) <= 5.000001e-7 * std::fabs(typed), "echo does not read back", line);
    }
    const auto rows = std::count_if(lines.begin(), lines.end(), [](std::string_view l) { return l.starts_with("  teta="); });
    const bool outside = std::find(lines.begin(), lines.end(), "  NSd fora do intervalo resistente da se\xE7\xE3o.") !=
                         lines.end();
    Check(outside ? rows == 0 : rows == 72, "the contour's rows");
    Check(outside == (message.text.find("NSd fora do intervalo") != std::string::npos), "range and message disagree");
    // The verdict is what the factors written say.
    const std::optional<double> FS = Value(lines, "  FS=", sep);
    const std::optional<double> FSmin = Value(lines, "  FSm\xEDn=", sep);
    const bool nullMoments = std::find(lines.begin(), lines.end(), "  Momentos de c\xE1lculo nulos.") != lines.end();
    Check(nullMoments != FS.has_value(), "FS and null moments");
    const bool written = !outside && (nullMoments || *FS >= 1) && (!FSmin || *FSmin >= 1);
    Check(written == adequate, "the factors written and the verdict disagree", message.text);
    const std::string_view last = adequate ? "  O arranjo \xE9 satisfat\xF3rio quanto \xE0 resist\xEAncia."
                                           : "  O arranjo n\xE3o \xE9 satisfat\xF3rio quanto \xE0 resist\xEAncia.";
    Check(std::find(lines.begin(), lines.end(), last) != lines.end(), "report verdict");
    const std::string_view prescriptions =
        prescriptionBroken ? "  N\xE3o atende \xE0s prescri\xE7\xF5" "es de detalhamento da norma: veja as observa\xE7\xF5" "es."
                           : "  Atende \xE0s prescri\xE7\xF5" "es de detalhamento da norma.";
    Check(std::find(lines.begin(), lines.end(), prescriptions) != lines.end(), "report and box disagree on the prescriptions");
}

}  // namespace

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterScratchFolder("sarvo-pilar-fuzz");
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
    const std::string_view separator(&sep, 1);

    WriteFile(kReportFileName, kEarlierReport);
    // The picture's own bytes are the window's to make.
    const Message message = RunCalculation(texts, separator, report::ReportStamp{"2.0", "13/12/2026 15:42"},
                                           [](const Evaluation&) { return std::string("<svg/>"); });
    if (message.icon == window::MessageIcon::Critical) {
        Check(message.text.find("Não foi possível gravar") == std::string::npos, "a write failed", message.text);
        Check(ReadAll(kReportFileName) == kEarlierReport, "a broken rule changed the report", message.text);
        for (int i = 0; i < kBoxCount; ++i) {
            if (message.text == "Valor inválido em " + std::string(kInputs[i].caption) + ".") {
                Check(!numbers::ReadNumber(texts[i], separator) && (i < 13 || !numbers::IsBlank(texts[i])), "a number called invalid",
                      texts[i]);
            }
        }
        return 0;
    }
    CheckVerdict(texts, message, sep);
    return 0;
}
