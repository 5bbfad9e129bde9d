/*
 * Runs modRun::RunCalculation end to end against a FakeWindow and checks two things: the single
 * message box each run shows, and the bytes of the report file it leaves behind. Successful runs
 * are compared byte for byte with golden files from SARVO_TEST_DATA_DIR. Failing runs are checked
 * for what they keep: an earlier report stays untouched when a box's text is rejected, while a
 * sweep that fails partway leaves the header and the rows made so far. Several tests then run a
 * normal calculation in the same folder, so a failure must leave no open report or other state
 * that spoils the next run. Every test holds a ScratchFolder before it touches the relative report
 * name.
 */
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/section_sweep/calculation_error.h"
#include "platform/section_sweep/design_values.h"
#include "programs/sarvo/modRun.h"
#include "programs/sarvo/report_file.h"
#include "platform/section_sweep/sweep.h"
#include "programs/sarvo/tests/fake_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::resistance {
namespace {

using namespace sarvo::section_sweep;
using namespace sarvo::testing;
namespace fs = std::filesystem;

// The two separators passed as RunCalculation's second argument; the run reads the boxes with the
// one it is given.
constexpr const char* kPoint = ".";
constexpr const char* kComma = ",";

// Reads the report by its bare, relative name, so it sees whichever report the current folder
// holds.
std::string Report() { return ReadBytes(ReportFile::kFileName); }

std::string Golden(const char* name) { return ReadBytes(fs::path(SARVO_TEST_DATA_DIR) / name); }

// The size is asserted first, so messages[0] is only read when exactly one box was shown. Because
// this is a void helper, a failed ASSERT returns from the helper alone and the calling test goes
// on.
void ExpectOnlyMessage(const FakeWindow& window, const char* text, window::MessageIcon icon) {
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, text);
    EXPECT_EQ(window.messages[0].icon, icon);
    EXPECT_FALSE(window.messages[0].title.has_value());  // the box carries the application title
}

void ExpectSuccess(const FakeWindow& window) {
    ExpectOnlyMessage(window, modRun::kSuccessMessage, window::MessageIcon::Information);
}

void ExpectFailure(const FakeWindow& window) {
    ExpectOnlyMessage(window, modRun::kFailureMessage, window::MessageIcon::Critical);
}

// What tells that a run let go of its report: the process's open files on Linux; on
// Windows, which refuses to rename a file that is still open, a rename.
#ifdef _WIN32
std::size_t OpenFileDescriptors() { return 0; }

// The error_code is overwritten by each rename, so the result is that of the second one. If the
// first rename fails, closed.txt does not exist, the second fails too, and the failure still
// shows.
bool ReportIsClosed() {
    std::error_code error;
    fs::rename(ReportFile::kFileName, "closed.txt", error);
    fs::rename("closed.txt", ReportFile::kFileName, error);
    return !error;
}
#else
std::size_t OpenFileDescriptors() {
    // The directory_iterator holds a descriptor of its own while it counts, but it does so in
    // every count, so comparing two counts stays fair. On Windows this count is always 0 and on
    // Linux ReportIsClosed is always true, so each platform tests the report's closing one way
    // only.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

bool ReportIsClosed() { return true; }
#endif

// A run of the start-up texts with a decimal point, which writes the golden report.
void ExpectStartupRunWritesTheReport() {
    // Used both as a test of its own and as the run after a failure, to show the folder is usable
    // again.
    FakeWindow window;
    modRun::RunCalculation(window, kPoint);
    ExpectSuccess(window);
    EXPECT_EQ(Report(), Golden("startup_point.txt"));
}

TEST(RunCalculation, StartupTextsWithAPoint) {
    ScratchFolder folder;
    ExpectStartupRunWritesTheReport();
}

// The window is switched to commas and the run is given kComma, so both the box texts and the
// separator match the comma golden report.
TEST(RunCalculation, StartupTextsWithACommaInABrazilianLocale) {
    ScratchFolder folder;
    FakeWindow window;
    window.UseCommas();
    modRun::RunCalculation(window, kComma);
    ExpectSuccess(window);
    EXPECT_EQ(Report(), Golden("startup_comma.txt"));
}

// Errors found before the report is opened: an earlier report stays byte for byte.
struct BadField {
    const char* separator;
    frmIO::SarvoBox box;
    const char* text;
};

// Lets gtest print each parameter as readable text, with the box shown as its enum's integer.
void PrintTo(const BadField& c, std::ostream* os) {
    *os << '"' << c.text << "\" in box " << static_cast<int>(c.box) << " with separator \""
        << c.separator << '"';
}

class BadFieldText : public ::testing::TestWithParam<BadField> {};

TEST_P(BadFieldText, FailsAndKeepsTheEarlierReport) {
    ScratchFolder folder;
    // The CRLF endings and the non-ASCII byte make any rewrite, re-encoding or change of line
    // endings show up in the comparison.
    const std::string earlier = "an earlier report\r\n\xE3\r\n";
    WriteBytes(ReportFile::kFileName, earlier);
    FakeWindow window;
    window.texts[GetParam().box] = GetParam().text;
    modRun::RunCalculation(window, GetParam().separator);
    ExpectFailure(window);
    EXPECT_EQ(Report(), earlier);
}

// Covers empty and blank texts, letters, a unit suffix, inf and nan, magnitudes past the float
// range of either sign, zero for Gmc or Gms, and numbers written with the wrong separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFieldText,
    ::testing::Values(BadField{kPoint, frmIO::SarvoBox::txtbw, ""}, BadField{kPoint, frmIO::SarvoBox::txtAs2, ""},
                      BadField{kPoint, frmIO::SarvoBox::txth, "   "}, BadField{kPoint, frmIO::SarvoBox::txtdl, "abc"},
                      BadField{kPoint, frmIO::SarvoBox::txtfckMPa, "20MPa"}, BadField{kPoint, frmIO::SarvoBox::txtfykMPa, "inf"},
                      BadField{kPoint, frmIO::SarvoBox::txtAs1, "nan"}, BadField{kPoint, frmIO::SarvoBox::txtbw, "1e39"},
                      BadField{kPoint, frmIO::SarvoBox::txtbw, "-1e39"}, BadField{kPoint, frmIO::SarvoBox::txtGmc, "0"},
                      BadField{kPoint, frmIO::SarvoBox::txtGms, "0"},
                      // the other locale's separator is never read as another number
                      BadField{kComma, frmIO::SarvoBox::txtGmc, "1.4"}, BadField{kComma, frmIO::SarvoBox::txtGmc, "1.400"},
                      BadField{kPoint, frmIO::SarvoBox::txtGmc, "1,4"}, BadField{kPoint, frmIO::SarvoBox::txtfykMPa, "1,000"}));

// A zero and a negative increment both fail only once the header is written. The report must then
// hold the 16 header lines, be closed, and let a normal run in the same folder succeed.
TEST(RunCalculation, SweepErrorsKeepTheHeaderAndLetTheNextRunWork) {
    for (const char* dtx : {"0", "-0.1"}) {
        ScratchFolder folder;
        const std::size_t descriptors = OpenFileDescriptors();
        FakeWindow failing;
        failing.texts[frmIO::SarvoBox::txtDtx] = dtx;
        modRun::RunCalculation(failing, kPoint);
        ExpectFailure(failing);
        EXPECT_EQ(SplitCrLfLines(Report()).size(), 16u) << "Dtx " << dtx;
        EXPECT_EQ(OpenFileDescriptors(), descriptors) << "the report was left open";
        EXPECT_TRUE(ReportIsClosed()) << "the report was left open";

        ExpectStartupRunWritesTheReport();
    }
}

// Unlike a zero or negative Dtx, a too-small increment must be rejected before the report is
// opened, so the earlier report survives.
TEST(RunCalculation, IncrementTooSmallForSinglePrecisionFailsAtOnceAndKeepsTheReport) {
    // x would creep up by rounding until it stalls at 32, after some fifteen million rows.
    for (const char* dtx : {"0.000001", "1e-37"}) {
        ScratchFolder folder;
        const std::string earlier = "an earlier report\r\n";
        WriteBytes(ReportFile::kFileName, earlier);
        FakeWindow tiny;
        tiny.texts[frmIO::SarvoBox::txtDtx] = dtx;
        modRun::RunCalculation(tiny, kPoint);
        ExpectFailure(tiny);
        EXPECT_EQ(Report(), earlier) << "Dtx " << dtx;
    }
}

// lines[16] is the first row after the 16-line header. Asserting more than 17 lines means at least
// two rows were written before the overflow.
TEST(RunCalculation, OverflowInTheSweepKeepsTheRowsBefore) {
    ScratchFolder folder;
    FakeWindow window;
    window.texts[frmIO::SarvoBox::txtbw] = "1.7e36";  // MRd leaves the float range as x grows
    modRun::RunCalculation(window, kPoint);
    ExpectFailure(window);
    const std::vector<std::string> lines = SplitCrLfLines(Report());
    ASSERT_GT(lines.size(), 17u);
    EXPECT_EQ(lines[16].substr(0, 9), "  x=9.1  ");
}

// The row count comes from SweepNeutralAxis run directly on the same values, so the report must
// hold exactly the rows the sweep produced before it threw.
TEST(RunCalculation, OverflowAfterManyBuffersKeepsEveryRowBefore) {
    ScratchFolder folder;
    FakeWindow window;
    window.texts[frmIO::SarvoBox::txth] = "1000";
    window.texts[frmIO::SarvoBox::txtDtx] = "0.01";
    window.texts[frmIO::SarvoBox::txtbw] = "3e33";  // MRd leaves the float range after thousands of rows
    modRun::RunCalculation(window, kPoint);
    ExpectFailure(window);

    // The rows the sweep handed over before its error, counted without a report.
    DesignInput in;
    // The comma operator chains the assignments. These values must equal the window's texts: the
    // three boxes changed above plus the start-up values.
    in.bw = 3e33f, in.h = 1000, in.dl = 5, in.Dtx = 0.01f, in.fck = 20, in.fyk = 500, in.Gmc = 1.4f,
    in.Gms = 1.15f, in.As1 = 2.5f, in.As2 = 2.5f;
    std::size_t rows = 0;
    EXPECT_THROW(SweepNeutralAxis(in, DeriveDesignValues(in), [&rows](const TableRow&) { ++rows; }),
                 ArithmeticError);
    ASSERT_GT(rows, 3000u) << "the rows should span several buffers";

    const std::string bytes = Report();
    // A trailing CRLF shows that the last row written is complete, not cut off mid-line.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(SplitCrLfLines(bytes).size(), 16 + rows);
}

TEST(RunCalculation, NoPositionsGiveTheHeaderAlone) {
    ScratchFolder folder;
    FakeWindow window;
    window.texts[frmIO::SarvoBox::txth] = "5";  // h = d': d = 0
    modRun::RunCalculation(window, kPoint);
    ExpectSuccess(window);
    const std::string bytes = Report();
    EXPECT_EQ(SplitCrLfLines(bytes).size(), 16u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// The first run (h = 50) would write more rows than the second (h = 20). The 16 + 99 lines and the
// h line prove the second run replaced the report rather than appending to it.
TEST(RunCalculation, EachRunReplacesTheReport) {
    ScratchFolder folder;
    FakeWindow first;
    first.texts[frmIO::SarvoBox::txth] = "50";
    modRun::RunCalculation(first, kPoint);
    FakeWindow second;
    second.texts[frmIO::SarvoBox::txth] = "20";
    modRun::RunCalculation(second, kPoint);
    ExpectSuccess(second);
    const std::vector<std::string> lines = SplitCrLfLines(Report());
    ASSERT_EQ(lines.size(), 16u + 99u);
    EXPECT_EQ(lines[5], "  h(cm)= 20 ");
    EXPECT_EQ(lines[16].substr(0, 9), "  x=5.1  ");
    EXPECT_NE(lines[16].find(" NRd=-6 "), std::string::npos);
    EXPECT_NE(lines[16].find(" e=-224.77"), std::string::npos);
}

// A directory in the report's place makes creating the file fail, and the run must leave that
// directory standing.
TEST(RunCalculation, ReportThatCannotBeCreatedFails) {
    ScratchFolder folder;
    fs::create_directory(ReportFile::kFileName);
    FakeWindow window;
    modRun::RunCalculation(window, kPoint);
    ExpectFailure(window);
    EXPECT_TRUE(fs::is_directory(ReportFile::kFileName));
}

TEST(RunCalculation, FullDiskFailsAndTheNextRunWorks) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no full device to write to";
#endif
    // A table written at its close, and one whose buffers go out while it is made.
    for (const char* dtx : {"0.1", "0.001"}) {
        ScratchFolder folder;
        // Every write to /dev/full fails for lack of space. The link makes the report's writes go
        // there, for a table flushed only at close (0.1) and for one flushed while it is built
        // (0.001).
        fs::create_symlink("/dev/full", ReportFile::kFileName);
        FakeWindow full;
        full.texts[frmIO::SarvoBox::txtDtx] = dtx;
        modRun::RunCalculation(full, kPoint);
        ExpectFailure(full);

        // Removes only the link, so the next run creates an ordinary report.
        fs::remove(ReportFile::kFileName);
        ExpectStartupRunWritesTheReport();
    }
}

}  // namespace
}  // namespace sarvo::resistance
