// Drives the whole calculation, from the ten field texts to the report and the
// message, and checks what a user would rely on: one message, the right one; after
// success a report that reads back whole; after an error found before the report is
// opened, the earlier report unchanged.
//
// Input: a first line "," for a Brazilian user (comma separator) or anything else for
// a decimal point, then the ten field texts one per line, in the order the run reads
// them (bw, h, d', Dtx, fck, fyk, Gmc, Gms, As1, As2); missing lines are empty boxes.

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/number_reading.h"
#include "platform/section_sweep/calculation_error.h"
#include "platform/section_sweep/design_values.h"
#include "programs/sarvo/modRun.h"
#include "programs/sarvo/report_file.h"
#include "programs/sarvo/tests/fake_window.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace sarvo;
using namespace sarvo::resistance;
using namespace sarvo::section_sweep;
using namespace sarvo::fuzzing;
using namespace sarvo::testing;

constexpr frmIO::SarvoBox kReadOrder[] = {frmIO::SarvoBox::txtbw,     frmIO::SarvoBox::txth,      frmIO::SarvoBox::txtdl,  frmIO::SarvoBox::txtDtx,
                                  frmIO::SarvoBox::txtfckMPa, frmIO::SarvoBox::txtfykMPa, frmIO::SarvoBox::txtGmc, frmIO::SarvoBox::txtGms,
                                  frmIO::SarvoBox::txtAs1,    frmIO::SarvoBox::txtAs2};

// Longer sweeps are skipped: they teach the fuzzer nothing about reading texts,
// arithmetic errors or formatting that a short one does not, and the benchmark and the
// property test cover them. Single-precision steps can be up to a third shorter than
// Dtx, so a run has at most about 1.5 times this many positions.
constexpr double kMostPositions = 4000;

constexpr std::string_view kEarlierReport = "an earlier report\r\n";

// The whole report, into a buffer that is kept from one input to the next: a report of
// thousands of rows is read in one pass, with no allocation per row.
const std::string& ReadReport() {
    static std::string bytes;
    ReadFile(ReportFile::kFileName, bytes);
    return bytes;
}

// The ten values, when every text is a number in range; nothing otherwise.
std::optional<DesignInput> ReadInput(const FakeWindow& window, std::string_view separator) {
    float values[10];
    for (int i = 0; i < 10; ++i) {
        const std::optional<double> number = numbers::ReadNumber(window.texts.at(kReadOrder[i]), separator);
        if (!number || !(std::fabs(*number) <= static_cast<double>(FLT_MAX))) {
            return std::nullopt;
        }
        values[i] = static_cast<float>(*number);
    }
    return DesignInput{values[0], values[1], values[2], values[3], values[4],
                       values[5], values[6], values[7], values[8], values[9]};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// digits [sep digits], with exactly `decimals` digits after the separator.
bool IsFixed(std::string_view text, int decimals, char sep) {
    if (!text.empty() && text[0] == '-') {
        text.remove_prefix(1);
    }
    const auto fraction = static_cast<std::size_t>(decimals);
    const std::size_t integer = decimals == 0 ? text.size() : text.size() - fraction - 1;
    if (text.size() < fraction + (decimals ? 2 : 1) || integer == 0) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isSeparator = decimals > 0 && i == integer;
        if (isSeparator ? text[i] != sep : !IsDigit(text[i])) {
            return false;
        }
    }
    return true;
}

void CheckGeneral(std::string_view text, float value, char sep, std::string_view line) {
    Check(text.size() >= 3 && text.size() < 40 && (text[0] == ' ' || text[0] == '-') && text.back() == ' ',
          "plain number", line);
    char digits[40];
    const std::size_t count = text.size() - 2;
    for (std::size_t i = 0; i < count; ++i) {
        digits[i] = text[1 + i] == sep ? '.' : text[1 + i];
    }
    // Seven significant digits are within half a unit of the seventh, at most 5e-7 of
    // the value. The text is read back as a double: rounding it to a float again could
    // add up to half a float step (10054904832 is written 1.00549e+10, whose nearest
    // float is 5120 away, though the text is 4832 from the value).
    double parsed = 0;
    const auto result = std::from_chars(digits, digits + count, parsed);
    Check(result.ec == std::errc() && result.ptr == digits + count, "plain number", line);
    if (text[0] == '-') {
        parsed = -parsed;
    }
    const double scale = std::max(std::fabs(static_cast<double>(value)), 1e-38);
    Check(std::fabs(parsed - value) <= 5e-7 * scale + 1e-45, "plain number does not read back", line);
}

// The eleven pairs of a row, each value after the first ten followed by three blanks.
void CheckRow(std::string_view line, char sep) {
    static constexpr std::pair<std::string_view, int> kColumns[] = {
        {"  x=", 1},  {" Rcd=", 0}, {" Eps1=", 2}, {" Sgs1d=", 1}, {" Rs1d=", 0}, {" Eps2=", 2},
        {" Sgs2d=", 1}, {" Rs2d=", 0}, {" NRd=", 0},  {" MRd=", 0},   {" e=", 2}};
    std::string_view rest = line;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        const auto [label, decimals] = kColumns[i];
        Check(rest.substr(0, label.size()) == label, label, line);
        rest.remove_prefix(label.size());
        const bool last = i + 1 == std::size(kColumns);
        std::size_t end = 0;
        while (end < rest.size() && rest[end] != ' ') {
            ++end;
        }
        Check(IsFixed(rest.substr(0, end), decimals, sep), label, line);
        rest.remove_prefix(end);
        if (!last) {
            Check(rest.substr(0, 3) == "   ", "row spacing", line);
            rest.remove_prefix(3);
        }
    }
    Check(rest.empty(), "text after the last pair", line);
}

// Splits a CR LF file into its lines as it checks the line ends, calling `visit` with
// each line's index and text.
template <typename Visit>
std::size_t ForEachLine(std::string_view bytes, Visit visit) {
    Check(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n", "the last line has no CR LF");
    std::size_t index = 0;
    while (!bytes.empty()) {
        const std::size_t feed = bytes.find('\n');
        Check(feed != std::string_view::npos && feed > 0 && bytes[feed - 1] == '\r', "a bare line feed");
        const std::string_view line = bytes.substr(0, feed - 1);
        Check(line.find('\r') == std::string_view::npos, "a bare carriage return", line);
        visit(index++, line);
        bytes.remove_prefix(feed + 1);
    }
    return index;
}

void CheckHeaderLine(std::size_t index, std::string_view line, const DesignInput& in, char sep) {
    static constexpr std::string_view kFixed[] = {" Programa Sarvo - Flex\xE3o Composta Normal Vers\xE3o 2",
                                                  " C\xE1lculo pela NBR-6118 Dom\xEDnios 3 e 4",
                                                  " Unidades: F=kN L=cm Ep=%", " Dados"};
    const std::pair<std::string_view, float> echo[] = {
        {"  bw(cm)=", in.bw},   {"  h(cm)=", in.h},     {"  d'(cm)=", in.dl},       {"  Dtx(cm)=", in.Dtx},
        {"  fck(MPa)=", in.fck}, {"  fyk(MPa)=", in.fyk}, {"  Gmc=", in.Gmc},         {"  Gms=", in.Gms},
        {"  As1(cm\xB2)=", in.As1}, {"  As2(cm\xB2)=", in.As2}};
    if (index < 4) {
        Check(line == kFixed[index], "title block", line);
    } else if (index < 14) {
        const auto& [label, value] = echo[index - 4];
        Check(line.substr(0, label.size()) == label, "echo label", line);
        CheckGeneral(line.substr(label.size()), value, sep, line);
    } else if (index == 14) {
        Check(line == " Resultados", "line 15", line);
    } else {
        Check(line.substr(0, 7) == "  Epyd=" && IsFixed(line.substr(7), 2, sep), "line 16", line);
    }
}

}  // namespace

// Freed memory is held back a little only: the checks allocate little, and a long
// campaign should stay well under 200 MB.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterScratchFolder("sarvo-fuzz");

    std::vector<std::string> lines;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (lines.size() < 11) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    const bool useComma = lines[0] == ",";
    const char sep = useComma ? ',' : '.';
    FakeWindow window;
    for (std::size_t i = 0; i < 10; ++i) {
        window.texts[kReadOrder[i]] = i + 1 < lines.size() ? lines[i + 1] : std::string();
    }

    // What the run should find before it opens the report.
    const std::optional<DesignInput> input = ReadInput(window, std::string_view(&sep, 1));
    std::optional<DesignValues> values;
    if (input) {
        try {
            values = DeriveDesignValues(*input);
        } catch (const ArithmeticError&) {
        }
    }
    if (values && values->d > 0 && input->Dtx > 0 &&
        static_cast<double>(values->d) / input->Dtx > kMostPositions) {
        return 0;  // too long a sweep for a fuzzing run
    }

    WriteFile(ReportFile::kFileName, kEarlierReport);
    modRun::RunCalculation(window, std::string_view(&sep, 1));

    Check(window.messages.size() == 1, "not exactly one message");
    const ShownMessage& message = window.messages[0];
    Check(!message.title.has_value(), "a message with a title of its own");
    const bool success = message.icon == window::MessageIcon::Information;
    Check(success ? message.text == modRun::kSuccessMessage
                  : message.icon == window::MessageIcon::Critical && message.text == modRun::kFailureMessage,
          "a message that is neither the success nor the failure one", message.text);

    const std::string& report = ReadReport();
    if (!values) {
        Check(!success, "success with a field that is not a number, or a zero partial factor");
        Check(report == kEarlierReport, "an error before the report was opened changed it");
        return 0;
    }
    const std::size_t lineCount = ForEachLine(report, [&](std::size_t index, std::string_view line) {
        if (index < 16) {
            CheckHeaderLine(index, line, *input, sep);
        } else {
            CheckRow(line, sep);
        }
    });
    Check(lineCount >= 16, "the header is short");
    return 0;
}
