// The batch as a process meets it on Linux: outputs that are not plain files (a pipe, a
// device, a link), a signal or SIGKILL midway, and files built to exhaust its memory.
// Each run that may end abruptly runs in a child of this test.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files/interrupted_removal.h"
#include "programs/lance/batch.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

const std::string kHeader =
    "Obs;Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase\r\n";
const std::string kRow = ";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU1;1200;3000;-1500;6000;2000\r\n";

int Batch(const std::string& input, const std::string& output) {
    const window::CommandConsole console{[](std::string_view) {}, false};
    return RunBatch(input, output, std::nullopt, console, 2);
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A child running the batch; its status and peak memory once it ends.
struct Child {
    pid_t pid;

    static Child Start(const std::string& input, const std::string& output) {
        const pid_t pid = fork();
        if (pid == 0) {
            _exit(Batch(input, output));
        }
        return {pid};
    }

    int Wait(long* peakKilobytes = nullptr) const {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (peakKilobytes != nullptr) {
            *peakKilobytes = usage.ru_maxrss;
        }
        return status;
    }
};

// Whether the child holds a file it is writing in `folder` (an unnamed one shows as
// "folder/#inode (deleted)", a named one by its name).
bool Writing(pid_t pid, const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.string().starts_with(folder.string() + "/") &&
            target.filename().string() != "in.csv") {
            return true;
        }
    }
    return false;
}

TEST(BatchProcess, OutputsThatAreNotPlainFilesAreWrittenThrough) {
    ScratchFolder folder;
    WriteBytes("in.csv", kHeader + kRow);

    // A pipe, named and as /proc/self/fd gives it: read as it is written.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::string piped;
    std::thread reader([&] {
        char buffer[4096];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) {
            piped.append(buffer, static_cast<std::size_t>(n));
        }
    });
    EXPECT_EQ(Batch("in.csv", "/proc/self/fd/" + std::to_string(ends[1])), kBatchAllChecked);
    close(ends[1]);
    reader.join();
    close(ends[0]);
    EXPECT_TRUE(piped.ends_with(";1,470588;satisfatória;1;atende;\r\n")) << piped;

    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    std::string fromFifo;
    std::thread fifoReader([&] { fromFifo = ReadBytes("fifo"); });
    EXPECT_EQ(Batch("in.csv", "fifo"), kBatchAllChecked);
    fifoReader.join();
    EXPECT_TRUE(fromFifo.ends_with("satisfatória;1;atende;\r\n"));
    EXPECT_TRUE(fs::is_fifo("fifo"));

    // A character device: a null device of our own where we may make one.
    const std::string device = mknod("null", S_IFCHR | 0666, makedev(1, 3)) == 0 ? "null" : "/dev/null";
    EXPECT_EQ(Batch("in.csv", device), kBatchAllChecked);
    EXPECT_TRUE(fs::is_character_file(device));

    // A link: its file is replaced whole, the link stays; a dangling one makes its file.
    fs::create_directory("real");
    WriteBytes("real/target.csv", "earlier");
    fs::create_symlink("real/target.csv", "link.csv");
    fs::create_symlink("real/new.csv", "dangling.csv");
    EXPECT_EQ(Batch("in.csv", "link.csv"), kBatchAllChecked);
    EXPECT_EQ(Batch("in.csv", "dangling.csv"), kBatchAllChecked);
    EXPECT_TRUE(fs::is_symlink("link.csv"));
    EXPECT_TRUE(fs::is_symlink("dangling.csv"));
    EXPECT_TRUE(ReadBytes("real/target.csv").ends_with("satisfatória;1;atende;\r\n"));
    EXPECT_TRUE(ReadBytes("real/new.csv").ends_with("satisfatória;1;atende;\r\n"));
    EXPECT_EQ(NamesIn("real"), (std::set<std::string>{"new.csv", "target.csv"}));

    // A link to the input is the input.
    fs::create_symlink("in.csv", "same.csv");
    EXPECT_EQ(Batch("in.csv", "same.csv"), kBatchFileError);
    EXPECT_EQ(ReadBytes("in.csv"), kHeader + kRow);
}

// A signal or SIGKILL while the output is being written leaves the earlier output as it
// was and no other file.
TEST(BatchProcess, ASignalMidwayLeavesNoFile) {
    ScratchFolder folder;
    std::string rows = kHeader;
    for (int i = 0; i < 100000; ++i) {
        rows += kRow;
    }
    WriteBytes("in.csv", rows);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        WriteBytes("out.csv", "earlier");
        const Child child = Child::Start("in.csv", "out.csv");
        const auto start = std::chrono::steady_clock::now();
        while (!Writing(child.pid, folder.path()) && std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        kill(child.pid, signal);
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal << ": the run ended first";
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(ReadBytes("out.csv"), "earlier");
        EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"in.csv", "out.csv"})) << "signal " << signal;
    }
}

// Where the file system has no unnamed files, the named temporary is removed by the
// handler the first registration installs.
TEST(BatchProcess, ARegisteredTemporaryIsRemovedOnASignal) {
    ScratchFolder folder;
    WriteBytes("temporary", "partial");
    const pid_t pid = fork();
    if (pid == 0) {
        files::RegisterInterruptedRemoval((folder.path() / "temporary").string());
        raise(SIGTERM);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_FALSE(fs::exists("temporary"));
}

// Writes `count` times `piece` after `head`, without holding the file in memory: the
// child that reads it starts with this process's memory.
[[maybe_unused]] void WriteRepeated(const char* name, const std::string& head, const std::string& piece, int count) {
    std::ofstream out(name, std::ios::binary);
    out << head;
    for (int i = 0; i < count; ++i) {
        out << piece;
    }
}

// Whatever the file, the batch's memory stays far below what the file holds.
TEST(BatchProcess, MemoryIsBoundedWhateverTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own memory is not the program's";
#else
    ScratchFolder folder;
    constexpr long kMostKilobytes = 100 * 1024;
    const struct {
        const char* what;
        std::string head;
        std::string piece;
        int count;
        int status;
    } cases[] = {
        {"60 rows of 1 MB", kHeader, std::string(1000000, 'n') + kRow, 60, kBatchAllChecked},
        {"a million fields a row", kHeader, std::string(1000000, ';') + "\r\n", 20, kBatchFileError},
        {"64 MB without a line break", "", std::string(1 << 20, 'x'), 64, kBatchFileError},
    };
    for (const auto& c : cases) {
        WriteRepeated("in.csv", c.head, c.piece, c.count);
        long peak = 0;
        const int status = Child::Start("in.csv", "out.csv").Wait(&peak);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.what;
        EXPECT_LT(peak, kMostKilobytes) << c.what;
    }
#endif
}

}  // namespace
}  // namespace sarvo::lance
