// What only a user without root's privileges meets: a folder that cannot be written
// and a read-only report, for Sarvo's own report and for the family's output files. Root writes through both, so these run as an ordinary user.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/output_files.h"
#include "programs/sarvo/modRun.h"
#include "programs/sarvo/report_file.h"
#include "tests/support/fake_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

class Unprivileged : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(::geteuid(), 0u) << "run through tests/platform/run_unprivileged.sh"; }

    void ExpectFailure() {
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].text, modRun::kFailureMessage);
        EXPECT_EQ(window.messages[0].icon, MessageIcon::Critical);
    }

    ScratchFolder folder;
    FakeWindow window;
};

TEST_F(Unprivileged, FolderWithoutWritePermission) {
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    modRun::RunCalculation(window, ".");
    ExpectFailure();
    EXPECT_FALSE(fs::exists(ReportFile::kFileName));
    fs::permissions(folder.path(), fs::perms::owner_all);  // so the folder can be removed
}

TEST_F(Unprivileged, ReadOnlyReportIsKept) {
    const std::string earlier = "an earlier report\r\n";
    WriteBytes(ReportFile::kFileName, earlier);
    fs::permissions(ReportFile::kFileName, fs::perms::owner_read);
    modRun::RunCalculation(window, ".");
    ExpectFailure();
    EXPECT_EQ(ReadBytes(ReportFile::kFileName), earlier);
}

TEST_F(Unprivileged, OutputFilesInAFolderWithoutWritePermissionKeepTheEarlierOnes) {
    const std::string earlier = "an earlier report\r\n";
    WriteBytes("report.txt", earlier);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto failed = WriteOutputFiles({{"report.txt", [] { return std::string("new"); }}});
    fs::permissions(folder.path(), fs::perms::owner_all);  // so the folder can be removed
    EXPECT_EQ(failed, "report.txt");
    EXPECT_EQ(ReadBytes("report.txt"), earlier);
}

TEST_F(Unprivileged, WriterThreadThatCannotStartKeepsTheRowsMadeBefore) {
    // No new thread for this user: a table longer than one buffer cannot hand it over.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_NPROC, &previous), 0);
    rlimit none = previous;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    window.texts[design::SarvoBox::txtDtx] = "0.001";
    modRun::RunCalculation(window, ".");
    setrlimit(RLIMIT_NPROC, &previous);
    ExpectFailure();
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(ReportFile::kFileName));
    ASSERT_GT(lines.size(), 1000u);  // the header and the first buffer's rows
    EXPECT_EQ(lines[0], " Programa Sarvo - Flex\xE3o Composta Normal Vers\xE3o 2");
    EXPECT_TRUE(lines.back().starts_with("  x=")) << lines.back();
}

TEST_F(Unprivileged, ReadOnlyOutputFilesAreKept) {
    // Each of two files, made read-only, is kept as it was and named.
    for (const char* name : {"report.txt", "picture.svg"}) {
        const std::string earlier = "an earlier file\r\n";
        WriteBytes(name, earlier);
        fs::permissions(name, fs::perms::owner_read);
        const auto failed = WriteOutputFiles({{"report.txt", [] { return std::string("new report"); }},
                                              {"picture.svg", [] { return std::string("new picture"); }}});
        EXPECT_EQ(failed, name);
        EXPECT_EQ(ReadBytes(name), earlier);
        EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read);
        fs::remove(name);
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file left behind";
        }
    }
}

}  // namespace
}  // namespace sarvo
