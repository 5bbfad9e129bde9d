#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files/report_error.h"
#include "platform/files/whole_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

// Writing a file whole on Linux where people point their outputs: through a link, at a
// pipe or a device, over the input itself, and with the program killed midway.

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

TEST(ReplaceFileWhole, ALinkKeepsItselfAndItsTargetIsReplaced) {
    ScratchFolder folder;
    fs::create_directory("real");
    WriteBytes("real/report.txt", "earlier");
    fs::create_symlink("real/report.txt", "report.txt");
    files::ReplaceFileWhole("report.txt", "new");
    EXPECT_TRUE(fs::is_symlink("report.txt"));
    EXPECT_EQ(ReadBytes("real/report.txt"), "new");
    EXPECT_EQ(NamesIn("real"), std::set<std::string>{"report.txt"});

    // A link made before its file, relative to the link's own folder: the file is made there.
    fs::create_directory("links");
    fs::create_symlink("../real/later.txt", "links/later.txt");
    files::ReplaceFileWhole("links/later.txt", "made");
    EXPECT_TRUE(fs::is_symlink("links/later.txt"));
    EXPECT_EQ(ReadBytes("real/later.txt"), "made");
}

TEST(ReplaceFileWhole, APipeAndADeviceAreWrittenThrough) {
    ScratchFolder folder;
    files::ReplaceFileWhole("/dev/null", "gone");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    std::string read;
    std::thread reader([&read] { read = ReadBytes("fifo"); });
    files::ReplaceFileWhole("fifo", "through the pipe");
    reader.join();
    EXPECT_EQ(read, "through the pipe");
    EXPECT_TRUE(fs::is_fifo("fifo"));
    EXPECT_FALSE(files::IsPlainFile("fifo"));
    EXPECT_FALSE(files::IsPlainFile("/dev/null"));
}

TEST(ReplaceFileWhole, AFolderInTheWayIsAFailure) {
    ScratchFolder folder;
    fs::create_directory("report.txt");
    EXPECT_THROW(files::ReplaceFileWhole("report.txt", "new"), files::ReportError);
    EXPECT_TRUE(fs::is_directory("report.txt"));
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"report.txt"});
}

TEST(SameDestination, NamesOneFileHoweverItIsSpelt) {
    ScratchFolder folder;
    fs::create_directory("sub");
    WriteBytes("in.csv", "x");
    fs::create_symlink("in.csv", "link.csv");
    fs::create_symlink("sub/new.csv", "dangling.csv");
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        {"out.csv", "./out.csv", true},          // neither exists yet
        {"out.csv", "sub/../out.csv", true},
        {"in.csv", "link.csv", true},
        {"dangling.csv", "sub/new.csv", true},   // the file the link would make
        {"out.csv", "sub/out.csv", false},
        {"out.csv", "Out.csv", false},           // Linux names differ by case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::SameDestination(c.first, c.second), c.same) << c.first << " " << c.second;
    }
    EXPECT_TRUE(files::SameExistingFile("in.csv", "./link.csv"));
    EXPECT_FALSE(files::SameExistingFile("out.csv", "./out.csv"));  // not there
}

// Killed between writing and committing, as SIGKILL or a power cut would: the earlier
// file stays and no temporary file is left beside it.
TEST(WholeFileWriter, AKilledWriterLeavesTheEarlierFileAlone) {
    ScratchFolder folder;
    WriteBytes("table.csv", "earlier");
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            files::WholeFileWriter writer("table.csv");
            writer.Write(std::string(1 << 20, 'x'));
            (void)!::write(ready[1], "w", 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(ReadBytes("table.csv"), "earlier") << signal;
        EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"table.csv"}) << signal;
    }
}

}  // namespace
}  // namespace sarvo
