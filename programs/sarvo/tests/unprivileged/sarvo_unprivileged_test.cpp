// What only a user without root's privileges meets, for Sarvo's own report: a folder
// that cannot be written, a read-only report, and no thread for its writer. Root writes
// through the first two, so these run as an ordinary user.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/sarvo/modRun.h"
#include "programs/sarvo/report_file.h"
#include "programs/sarvo/tests/fake_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::resistance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

class Unprivileged : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(::geteuid(), 0u) << "run through tests/support/run_unprivileged.sh"; }

    void ExpectFailure() {
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].text, modRun::kFailureMessage);
        EXPECT_EQ(window.messages[0].icon, window::MessageIcon::Critical);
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

TEST_F(Unprivileged, WriterThreadThatCannotStartKeepsTheRowsMadeBefore) {
    // No new thread for this user: a table longer than one buffer cannot hand it over.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_NPROC, &previous), 0);
    rlimit none = previous;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    window.texts[frmIO::SarvoBox::txtDtx] = "0.001";
    modRun::RunCalculation(window, ".");
    setrlimit(RLIMIT_NPROC, &previous);
    ExpectFailure();
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(ReportFile::kFileName));
    ASSERT_GT(lines.size(), 1000u);  // the header and the first buffer's rows
    EXPECT_EQ(lines[0], " Programa Sarvo - Flex\xE3o Composta Normal Vers\xE3o 2");
    EXPECT_TRUE(lines.back().starts_with("  x=")) << lines.back();
}

}  // namespace
}  // namespace sarvo::resistance
