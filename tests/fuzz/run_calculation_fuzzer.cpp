// Drives the whole calculation, from the ten field texts to the report and the
// message, and checks what a user would rely on: one message, the right one; after
// success a report that reads back whole; after an error found before the report is
// opened, the earlier report unchanged.
//
// Input: a first line "," for a Brazilian user (comma separator) or anything else for
// a decimal point, then the ten field texts one per line, in the order the run reads
// them (bw, h, d', Dtx, fck, fyk, Gmc, Gms, As1, As2); missing lines are empty boxes.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "calc/calculation_error.h"
#include "calc/design_values.h"
#include "calc/modRun.h"
#include "report/report_file.h"
#include "tests/fake_window.h"
#include "tests/file_bytes.h"
#include "ui/locale_regional_settings.h"

namespace {

using namespace sarvo;
using namespace sarvo::testing;

// The order in which the ten input lines fill the boxes, which is also the field order ReadInput
// passes to DesignInput.
constexpr TextBox kReadOrder[] = {TextBox::txtbw,     TextBox::txth,      TextBox::txtdl,  TextBox::txtDtx,
                                  TextBox::txtfckMPa, TextBox::txtfykMPa, TextBox::txtGmc, TextBox::txtGms,
                                  TextBox::txtAs1,    TextBox::txtAs2};

// Sweeps longer than this are cut short here, to keep each input quick.
constexpr double kMostPositions = 1e6;

// Put in place before each run, so that a run failing before it opens the report can be told by
// these bytes staying unchanged.
const std::string kEarlierReport = "an earlier report\r\n";

// Aborts so the fuzzer keeps the input as a crash, with the failed check on stderr.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n", what.c_str());
    std::abort();
}

void Check(bool ok, const std::string& what) {
    if (!ok) {
        Fail(what);
    }
}

// A folder of its own for the reports, left as the current folder.
void EnterScratchFolder() {
    // The static makes the folder once per process; every later input reuses it, and atexit
    // removes it with what it holds.
    static const bool entered = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sarvo-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch folder");
        std::filesystem::current_path(pattern);
        static std::string folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    (void)entered;
}

// The ten values, when every text is a number in range; nothing otherwise.
std::optional<DesignInput> ReadInput(const FakeWindow& window, const RegionalSettings& regional) {
    float values[10];
    for (int i = 0; i < 10; ++i) {
        const std::optional<double> number = regional.ParseNumber(window.texts.at(kReadOrder[i]));
        // The negated <= also rejects NaN, whose comparisons are all false; a text such as 1e39 is
        // a finite double but past FLT_MAX, so it is rejected too.
        if (!number || !(std::fabs(*number) <= static_cast<double>(FLT_MAX))) {
            return std::nullopt;
        }
        values[i] = static_cast<float>(*number);
    }
    return DesignInput{values[0], values[1], values[2], values[3], values[4],
                       values[5], values[6], values[7], values[8], values[9]};
}

// digits [sep digits], with exactly `decimals` digits after the separator.
bool IsFixed(std::string_view text, int decimals, char sep) {
    if (!text.empty() && text[0] == '-') {
        text.remove_prefix(1);
    }
    // For decimals 2 and "12.34", point is 2, where the separator must sit; for decimals 0, point
    // equals the size and is never reached, so every character must be a digit.
    const std::size_t point = decimals == 0 ? text.size() : text.size() - static_cast<std::size_t>(decimals) - 1;
    // At least one digit before the separator and all decimals after it: "5" passes with 0
    // decimals, ".50" fails with 2.
    if (text.size() < static_cast<std::size_t>(decimals) + (decimals ? 2 : 1) || point == 0) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isSeparator = decimals > 0 && i == point;
        if (isSeparator ? text[i] != sep : (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    return true;
}

void CheckGeneral(std::string_view text, float value, char sep, const std::string& line) {
    // The general form starts with a blank or a minus and ends with the blank the header writes
    // after it; both are stripped before parsing, and the minus is put back afterwards.
    Check(text.size() >= 3 && (text[0] == ' ' || text[0] == '-') && text.back() == ' ', "plain number: " + line);
    std::string digits(text.substr(1, text.size() - 2));
    for (char& c : digits) {
        if (c == sep) {
            c = '.';
        }
    }
    float parsed = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    Check(result.ec == std::errc() && result.ptr == digits.data() + digits.size(), "plain number: " + line);
    if (text[0] == '-') {
        parsed = -parsed;
    }
    // Seven significant digits round with a relative error of at most 5e-7; the floor on the scale
    // gives near-zero values a small absolute slack instead.
    const double scale = std::max(std::fabs(static_cast<double>(value)), 1e-38);
    Check(std::fabs(static_cast<double>(parsed) - value) <= 5e-7 * scale + 1e-45,
          "plain number does not read back: " + line);
}

void CheckRow(const std::string& line, char sep) {
    static constexpr std::pair<std::string_view, int> kColumns[] = {
        {"  x=", 1},  {" Rcd=", 0}, {" Eps1=", 2}, {" Sgs1d=", 1}, {" Rs1d=", 0}, {" Eps2=", 2},
        {" Sgs2d=", 1}, {" Rs2d=", 0}, {" NRd=", 0},  {" MRd=", 0},   {" e=", 2}};
    std::string_view rest(line);
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        const auto [label, decimals] = kColumns[i];
        Check(rest.substr(0, label.size()) == label, "row label " + std::string(label) + ": " + line);
        rest.remove_prefix(label.size());
        const bool last = i + 1 == std::size(kColumns);
        // Each value but the last ends at the first blank of its gap, which is three blanks of
        // spacing plus the next label's own leading blank: "1.5    Rcd=" ends at 3, and dropping
        // six characters leaves " Rcd=".
        const std::size_t end = last ? rest.size() : rest.find("   ");
        Check(end != std::string_view::npos, "row spacing: " + line);
        Check(IsFixed(rest.substr(0, end), decimals, sep), "row value after " + std::string(label) + ": " + line);
        rest.remove_prefix(last ? end : end + 3);
    }
}

void CheckHeader(const std::vector<std::string>& lines, const DesignInput& in, char sep) {
    // Sixteen header lines: four titles, ten echoed inputs, " Resultados" and the Epyd line; the
    // header text is compared as the encoded bytes the report holds.
    Check(lines.size() >= 16, "the header is short");
    Check(lines[0] == " Programa Sarvo - Flex\xE3o Composta Normal Vers\xE3o 2", "line 1");
    Check(lines[1] == " C\xE1lculo pela NBR-6118 Dom\xEDnios 3 e 4", "line 2");
    Check(lines[2] == " Unidades: F=kN L=cm Ep=%", "line 3");
    Check(lines[3] == " Dados", "line 4");
    const std::pair<std::string_view, float> echo[] = {
        {"  bw(cm)=", in.bw},   {"  h(cm)=", in.h},     {"  d'(cm)=", in.dl},       {"  Dtx(cm)=", in.Dtx},
        {"  fck(MPa)=", in.fck}, {"  fyk(MPa)=", in.fyk}, {"  Gmc=", in.Gmc},         {"  Gms=", in.Gms},
        {"  As1(cm\xB2)=", in.As1}, {"  As2(cm\xB2)=", in.As2}};
    for (std::size_t i = 0; i < std::size(echo); ++i) {
        const std::string& line = lines[4 + i];
        Check(line.compare(0, echo[i].first.size(), echo[i].first) == 0, "echo label: " + line);
        CheckGeneral(std::string_view(line).substr(echo[i].first.size()), echo[i].second, sep, line);
    }
    Check(lines[14] == " Resultados", "line 15");
    Check(lines[15].compare(0, 7, "  Epyd=") == 0 && IsFixed(std::string_view(lines[15]).substr(7), 2, sep),
          "line 16: " + lines[15]);
}

std::vector<std::string> ReportLines(const std::string& bytes) {
    // Every LF must follow a CR and every CR must precede an LF, and the file must end in CR LF,
    // before the split into lines.
    Check(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0, "the last line has no CR LF");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            Check(i > 0 && bytes[i - 1] == '\r', "a bare line feed");
        } else if (bytes[i] == '\r') {
            Check(i + 1 < bytes.size() && bytes[i + 1] == '\n', "a bare carriage return");
        }
    }
    return SplitCrLfLines(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and shared by every input: the C locale reads a point as separator, the Brazilian
    // Portuguese one a comma.
    static const LocaleRegionalSettings point{QLocale::c()};
    static const LocaleRegionalSettings comma{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    EnterScratchFolder();

    std::vector<std::string> lines;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // At most eleven lines, the flag and ten fields; anything after the eleventh line break is
    // ignored, and input with no line feed still gives one line, so lines[0] always exists.
    while (lines.size() < 11) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    const bool useComma = lines[0] == ",";
    const LocaleRegionalSettings& regional = useComma ? comma : point;
    const char sep = useComma ? ',' : '.';
    FakeWindow window;
    for (std::size_t i = 0; i < 10; ++i) {
        // A missing line leaves its box empty; an empty input gives the point separator and ten
        // empty boxes.
        window.texts[kReadOrder[i]] = i + 1 < lines.size() ? lines[i + 1] : std::string();
    }

    // What the run should find before it opens the report.
    const std::optional<DesignInput> input = ReadInput(window, regional);
    // A failed derivation counts like an unreadable field: both are errors the run must find
    // before opening the report.
    std::optional<DesignValues> values;
    if (input) {
        try {
            values = DeriveDesignValues(*input);
        } catch (const ArithmeticError&) {
        }
    }
    // The sweep length is taken as d / Dtx; d = 50 with Dtx = 1e-5 gives 5e6 positions, past
    // kMostPositions, and the input is skipped before the run.
    if (values && values->d > 0 && input->Dtx > 0 &&
        static_cast<double>(values->d) / input->Dtx > kMostPositions) {
        return 0;  // too long a sweep for a fuzzing run
    }

    WriteBytes(ReportFile::kFileName, kEarlierReport);
    modRun::RunCalculation(window, regional);

    // Exactly one message without its own title: an Information icon must carry the success text,
    // and any other message must be the Critical failure text.
    Check(window.messages.size() == 1, "not exactly one message");
    const ShownMessage& message = window.messages[0];
    Check(!message.title.has_value(), "a message with a title of its own");
    const bool success = message.icon == MessageIcon::Information;
    Check(success ? message.text == modRun::kSuccessMessage
                  : message.icon == MessageIcon::Critical && message.text == modRun::kFailureMessage,
          "a message that is neither the success nor the failure one");

    const std::string report = ReadBytes(ReportFile::kFileName);
    // Without derived values the run must fail and the earlier report must stay the same byte for
    // byte.
    if (!values) {
        Check(!success, "success with a field that is not a number, or a zero partial factor");
        Check(report == kEarlierReport, "an error before the report was opened changed it");
        return 0;
    }
    // Otherwise the report is read back whatever the message, and must hold the full header
    // followed by lines that each parse as a table row; zero rows pass.
    const std::vector<std::string> reportLines = ReportLines(report);
    CheckHeader(reportLines, *input, sep);
    for (std::size_t i = 16; i < reportLines.size(); ++i) {
        CheckRow(reportLines[i], sep);
    }
    return 0;
}
