// What only a user without root's privileges meets: a folder that cannot be written
// and a read-only report. Root writes through both, so these run as an ordinary user.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "diagrama/diagram_report.h"
#include "diagrama/diagram_run.h"
#include "sarvo/modRun.h"
#include "sarvo/report_file.h"
#include "tests/fake_window.h"
#include "tests/file_bytes.h"
#include "tests/scratch_folder.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

class Unprivileged : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(::geteuid(), 0u) << "run through tests/run_unprivileged.sh"; }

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

TEST_F(Unprivileged, DiagramInAFolderWithoutWritePermissionKeepsTheEarlierReport) {
    const std::string earlier = "an earlier report\r\n";
    WriteBytes(kDiagramReportName, earlier);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const diagrama::Message message = diagrama::RunCalculation(
        {"20", "500", "1.4", "1.15", "20", "40", "5", "2.5", "2.5", "300", "6000"}, ".",
        [](const diagrama::Evaluation&) { return std::string("picture"); });
    fs::permissions(folder.path(), fs::perms::owner_all);  // so the folder can be removed
    EXPECT_EQ(message.text, "Não foi possível gravar SarvoDiagrama.txt na pasta do programa.");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(ReadBytes(kDiagramReportName), earlier);
}

TEST_F(Unprivileged, WriterThreadThatCannotStartKeepsTheRowsMadeBefore) {
    // No new thread for this user: a table longer than one buffer cannot hand it over.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_NPROC, &previous), 0);
    rlimit none = previous;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    window.texts[TextBox::txtDtx] = "0.001";
    modRun::RunCalculation(window, ".");
    setrlimit(RLIMIT_NPROC, &previous);
    ExpectFailure();
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(ReportFile::kFileName));
    ASSERT_GT(lines.size(), 1000u);  // the header and the first buffer's rows
    EXPECT_EQ(lines[0], " Programa Sarvo - Flex\xE3o Composta Normal Vers\xE3o 2");
    EXPECT_TRUE(lines.back().starts_with("  x=")) << lines.back();
}

TEST_F(Unprivileged, ReadOnlyDiagramFilesAreKept) {
    // Each of the two files, made read-only, is kept as it was and named in the box.
    for (const char* name : {kDiagramReportName, diagrama::kPictureFileName}) {
        const std::string earlier = "an earlier file\r\n";
        WriteBytes(name, earlier);
        fs::permissions(name, fs::perms::owner_read);
        const diagrama::Message message = diagrama::RunCalculation(
            {"20", "500", "1.4", "1.15", "20", "40", "5", "2.5", "2.5", "300", "6000"}, ".",
            [](const diagrama::Evaluation&) { return std::string("picture"); });
        EXPECT_EQ(message.text, "Não foi possível gravar " + std::string(name) + " na pasta do programa.");
        EXPECT_EQ(message.icon, MessageIcon::Critical);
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
