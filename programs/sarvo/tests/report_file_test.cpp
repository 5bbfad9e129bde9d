/*
 * Tests ReportFile through the call order Open, WriteHeader, then WriteRow for each row, then
 * Close. The start-up run is compared byte for byte with golden files for both separators. Other
 * tests cover a separator with no Windows-1252 form falling back to a point, a report left
 * unclosed keeping what was written, and a long multi-buffer table checked row by row against
 * std::to_chars. The two error paths, a folder in the way and a full device, must each throw
 * files::ReportError.
 */
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/section_sweep/calculation_error.h"
#include "platform/section_sweep/design_values.h"
#include "programs/sarvo/report_file.h"
#include "platform/section_sweep/sweep.h"
#include "programs/sarvo/tests/expected_report.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/sweep_startup_input.h"

namespace sarvo::resistance {
namespace {

using namespace sarvo::section_sweep;
using namespace sarvo::testing;

// Epyd comes from the derived design values, and each row reaches the report through the sweep's
// callback.
void WriteStartupReport(const std::string& separator) {
    const DesignInput in = StartupInput();
    const DesignValues values = DeriveDesignValues(in);
    ReportFile report(separator);
    report.Open();
    report.WriteHeader(in, values.Epyd);
    SweepNeutralAxis(in, values, [&report](const TableRow& row) { report.WriteRow(row); });
    report.Close();
}

class StartupReport : public ::testing::TestWithParam<const char*> {};

TEST_P(StartupReport, MatchesTheGoldenFileLineForLine) {
    const std::string separator = GetParam();
    ScratchFolder folder;
    WriteStartupReport(separator);
    const std::string bytes = ReadBytes(ReportFile::kFileName);

    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The first line feed must be the one directly after the first CR LF pair.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);  // no bare line feed, no BOM
    const std::vector<std::string> lines = SplitCrLfLines(bytes);
    // The 16 header lines plus 259 table rows for the start-up inputs.
    ASSERT_EQ(lines.size(), 16u + 259u);
    const std::vector<std::string> header = StartupHeader(separator[0]);
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(lines[i], header[i]) << "line " << i + 1;
    }
    EXPECT_EQ(lines[16], StartupFirstRow(separator[0]));
    EXPECT_EQ(lines.back(), StartupLastRow(separator[0]));

    // The golden file is chosen by the separator. SARVO_TEST_DATA_DIR is supplied at build time.
    const std::string golden = std::string(SARVO_TEST_DATA_DIR) +
                               (separator == "," ? "/startup_comma.txt" : "/startup_point.txt");
    EXPECT_EQ(bytes, ReadBytes(golden));
}

INSTANTIATE_TEST_SUITE_P(Separators, StartupReport, ::testing::Values(".", ","));

TEST(ReportFile, SeparatorWithoutAPlaceInTheCodePageIsWrittenAsAPoint) {
    ScratchFolder folder;
    ReportFile report("\xD9\xAB");  // the Arabic decimal separator
    report.Open();
    report.WriteHeader(StartupInput(), 0.21f);
    report.Close();
    EXPECT_EQ(SplitCrLfLines(ReadBytes(ReportFile::kFileName))[15], "  Epyd=0.21");
}

TEST(ReportFile, UnclosedReportKeepsWhatWasWritten) {
    ScratchFolder folder;
    {
        ReportFile report(".");
        report.Open();
        report.WriteHeader(StartupInput(), 0.21f);
        // A value-initialised row, so every field is zero and the line checked below is all zeros
        // in each column's format.
        report.WriteRow(TableRow{});
    }  // the failure path: no Close
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(ReportFile::kFileName));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[16], "  x=0.0    Rcd=0    Eps1=0.00    Sgs1d=0.0    Rs1d=0    Eps2=0.00    Sgs2d=0.0    "
                         "Rs2d=0    NRd=0    MRd=0    e=0.00");
}

// A table of many buffers, whose full buffers go to the file on the writer's thread:
// every row is whole, in order, and each value is what formatting the float's exact
// value gives (std::to_chars, which knows nothing of the report).
TEST(ReportFile, LongTableIsEveryRowInOrder) {
    ScratchFolder folder;
    DesignInput in = StartupInput();
    // A 1000 cm section stepped by 0.01 cm gives enough rows to pass the 4 MiB bound below.
    in.h = 1000;
    in.Dtx = 0.01f;
    const DesignValues values = DeriveDesignValues(in);
    std::vector<TableRow> rows;
    {
        ReportFile report(",");
        report.Open();
        report.WriteHeader(in, values.Epyd);
        SweepNeutralAxis(in, values, [&](const TableRow& row) {
            rows.push_back(row);
            report.WriteRow(row);
        });
        report.Close();
    }
    const std::string bytes = ReadBytes(ReportFile::kFileName);
    ASSERT_GT(bytes.size(), std::size_t{4} << 20) << "the table should span many buffers";
    const std::vector<std::string> lines = SplitCrLfLines(bytes);
    ASSERT_EQ(lines.size(), 16 + rows.size());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // Mirrors the report's rules independently: std::to_chars in fixed form, the sign dropped from
    // a value shown as zero, and the comma swapped in for the point.
    auto text = [](float value, int decimals) {
        char digits[64];
        std::string s(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                            decimals).ptr);
        if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') {
            s.erase(0, 1);
        }
        for (char& c : s) {
            c = c == '.' ? ',' : c;
        }
        return s;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& r = rows[i];
        const std::string expected =
            "  x=" + text(r.x, 1) + "    Rcd=" + text(r.Rcd, 0) + "    Eps1=" + text(r.Eps1, 2) +
            "    Sgs1d=" + text(r.Sgs1d, 1) + "    Rs1d=" + text(r.Rs1d, 0) + "    Eps2=" + text(r.Eps2, 2) +
            "    Sgs2d=" + text(r.Sgs2d, 1) + "    Rs2d=" + text(r.Rs2d, 0) + "    NRd=" + text(r.NRd, 0) +
            "    MRd=" + text(r.MRd, 0) + "    e=" + text(r.e, 2);
        // ASSERT stops at the first bad row, so a mismatch reports a single row index rather than
        // a flood of failures.
        ASSERT_EQ(lines[16 + i], expected) << "row " << i;
    }
}

TEST(ReportFile, FolderInTheWayCannotBeCreated) {
    ScratchFolder folder;
    // A directory holding the report's name makes Open fail.
    std::filesystem::create_directory(ReportFile::kFileName);
    ReportFile report(".");
    EXPECT_THROW(report.Open(), files::ReportError);
}

TEST(ReportFile, FullDiskIsAWriteError) {
    ScratchFolder folder;
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no full device to write to";
#endif
    // Writes to /dev/full fail for lack of space. Since the failure may surface in any of the
    // calls, the whole sequence sits inside EXPECT_THROW.
    std::filesystem::create_symlink("/dev/full", ReportFile::kFileName);
    const DesignInput in = StartupInput();
    const DesignValues values = DeriveDesignValues(in);
    EXPECT_THROW(
        {
            ReportFile report(".");
            report.Open();
            report.WriteHeader(in, values.Epyd);
            SweepNeutralAxis(in, values, [&report](const TableRow& row) { report.WriteRow(row); });
            report.Close();
        },
        files::ReportError);
}

}  // namespace
}  // namespace sarvo::resistance
