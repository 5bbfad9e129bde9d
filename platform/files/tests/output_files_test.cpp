#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

#include "platform/files/output_files.h"
#include "platform/files/report_error.h"
#include "platform/files/whole_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

// The one path by which every program writes its files: each in turn, whole or not at
// all, stopping at the first that cannot be made or written, which it names.

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

std::optional<std::string> WriteBoth() {
    return files::WriteOutputFiles({{"report.txt", [] { return std::string("report\r\n"); }},
                             {"picture.svg", [] { return std::string("<svg/>"); }}});
}

TEST(WriteOutputFiles, WritesEachFileWhole) {
    ScratchFolder folder;
    WriteBytes("report.txt", std::string(100000, 'x'));  // longer than the new one
    EXPECT_EQ(WriteBoth(), std::nullopt);
    EXPECT_EQ(ReadBytes("report.txt"), "report\r\n");
    EXPECT_EQ(ReadBytes("picture.svg"), "<svg/>");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"report.txt", "picture.svg"}));
}

// A folder of a file's name, which no write can replace, in the way of either file.
TEST(WriteOutputFiles, StopsAtTheFirstFileThatCannotBeWritten) {
    {
        ScratchFolder folder;
        fs::create_directory("report.txt");
        EXPECT_EQ(WriteBoth(), "report.txt");
        EXPECT_TRUE(fs::is_directory("report.txt"));
        EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"report.txt"}));  // no picture after it
    }
    {
        ScratchFolder folder;
        fs::create_directory("picture.svg");
        EXPECT_EQ(WriteBoth(), "picture.svg");
        EXPECT_EQ(ReadBytes("report.txt"), "report\r\n");
        EXPECT_TRUE(fs::is_directory("picture.svg"));
        EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"report.txt", "picture.svg"}));
    }
}

TEST(WriteOutputFiles, FileThatCannotBeMadeIsNamedAndKeptAsItWas) {
    ScratchFolder folder;
    WriteBytes("report.txt", "earlier");
    const auto failed = files::WriteOutputFiles({{"report.txt", []() -> std::string { throw files::ReportError("a character with no place in the code page"); }},
                                          {"picture.svg", [] { return std::string("<svg/>"); }}});
    EXPECT_EQ(failed, "report.txt");
    EXPECT_EQ(ReadBytes("report.txt"), "earlier");
    EXPECT_FALSE(fs::exists("picture.svg"));
}

TEST(WriteOutputFiles, FullDiskKeepsTheEarlierFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a file size limit is a POSIX resource";
#else
    // A file size limit makes every write past it fail as a full disk does.
    ScratchFolder folder;
    WriteBytes("report.txt", "earlier");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failed = files::WriteOutputFiles({{"report.txt", [] { return std::string(8192, 'r'); }}});
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(failed, "report.txt");
    EXPECT_EQ(ReadBytes("report.txt"), "earlier");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"report.txt"}));
#endif
}

TEST(WriteOutputFiles, ReplacedFilesKeepTheirPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permission bits";
#else
    ScratchFolder folder;
    const auto chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const char* name : {"report.txt", "picture.svg"}) {
        WriteBytes(name, "earlier");
        fs::permissions(name, chosen);
    }
    EXPECT_EQ(WriteBoth(), std::nullopt);
    for (const char* name : {"report.txt", "picture.svg"}) {
        EXPECT_EQ(fs::status(name).permissions(), chosen) << name;
    }
#endif
}

// A file too large to hold in memory, written in pieces into a folder other than the
// current one: whole once committed, and as it was where the writer is dropped midway.
TEST(WholeFileWriter, WritesInPiecesBesideTheFileAndOnlyOnCommit) {
    ScratchFolder folder;
    fs::create_directory("out");
    WriteBytes("out/table.csv", "earlier");
    {
        files::WholeFileWriter writer("out/table.csv");
        writer.Write("a;b\r\n");
        writer.Write("1;2\r\n");
        EXPECT_EQ(ReadBytes("out/table.csv"), "earlier");
    }  // dropped: an error midway
    EXPECT_EQ(ReadBytes("out/table.csv"), "earlier");
    EXPECT_EQ(NamesIn("out"), std::set<std::string>{"table.csv"});
    files::WholeFileWriter writer("out/table.csv");
    writer.Write("a;b\r\n");
    writer.Write("1;2\r\n");
    writer.Commit();
    EXPECT_EQ(ReadBytes("out/table.csv"), "a;b\r\n1;2\r\n");
    EXPECT_EQ(NamesIn("out"), std::set<std::string>{"table.csv"});
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"out"});
}

}  // namespace
}  // namespace sarvo
