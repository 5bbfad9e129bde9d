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

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files/interrupted_removal.h"
#include "programs/lance/batch/batch.h"
#include "programs/lance/batch/batch_design.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

const std::string kHeader =
    "Obs;Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase\r\n";
const std::string kRow = ";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU1;1200;3000;-1500;6000;2000\r\n";

int Batch(const std::string& input, const std::string& output, std::optional<std::string> summary = std::nullopt) {
    const window::CommandConsole console{[](std::string_view) {}, false};
    return RunBatch(input, output, summary, console, 2);
}

int Design(const std::string& input, const std::string& output, std::optional<std::string> summary = std::nullopt) {
    const window::CommandConsole console{[](std::string_view) {}, false};
    return RunDesignBatch(input, output, summary, console, 2);
}

// A child running the batch; its status and peak memory once it ends.
struct Child {
    pid_t pid;

    static Child Start(const std::string& input, const std::string& output, bool designing = false) {
        const pid_t pid = fork();
        if (pid == 0) {
            _exit(designing ? Design(input, output, "resumo.csv") : Batch(input, output));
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

// An input that can be read once only (a pipe, a FIFO) is read once: every row is
// checked or designed, whatever its first column.
TEST(BatchProcess, APipedInputIsReadOnce) {
    ScratchFolder folder;
    const std::string file = kHeader + kRow + kRow;
    for (const bool designing : {false, true}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::thread writer([&] {
            EXPECT_EQ(write(ends[1], file.data(), file.size()), static_cast<ssize_t>(file.size()));
            close(ends[1]);
        });
        const std::string input = "/proc/self/fd/" + std::to_string(ends[0]);
        EXPECT_EQ(designing ? Design(input, "out.csv") : Batch(input, "out.csv"), kBatchAllChecked);
        writer.join();
        close(ends[0]);
        const std::string out = ReadBytes("out.csv");
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
        EXPECT_TRUE(out.ends_with(";satisfatória;1;atende;\r\n")) << out;
    }
    ASSERT_EQ(mkfifo("fifo.csv", 0600), 0);
    std::thread fifoWriter([&] { WriteBytes("fifo.csv", file); });
    EXPECT_EQ(Batch("fifo.csv", "out.csv"), kBatchAllChecked);
    fifoWriter.join();
    EXPECT_EQ(SplitCrLfLines(ReadBytes("out.csv")).size(), 3u);
}

// SAIDA and RESUMO that would be one file are refused before either is written, whether
// the file exists or not: by two spellings, or by a link that dangles to the other.
TEST(BatchProcess, OutputsThatWouldBeOneFileAreRefused) {
    ScratchFolder folder;
    WriteBytes("in.csv", kHeader + kRow);
    fs::create_directory("sub");
    fs::create_symlink("../out.csv", "sub/link.csv");
    for (const auto& [output, summary] : {std::pair<std::string, std::string>{"out.csv", "./out.csv"},
                                         {"out.csv", "sub/link.csv"}, {"out.csv", "sub/../out.csv"}}) {
        EXPECT_EQ(Batch("in.csv", output, summary), kBatchFileError) << summary;
        EXPECT_EQ(Design("in.csv", output, summary), kBatchFileError) << summary;
        EXPECT_FALSE(fs::exists("out.csv")) << summary;
    }
    // The input by a dangling link's name is no output either.
    fs::create_symlink("in.csv", "again.csv");
    EXPECT_EQ(Batch("in.csv", "out.csv", "again.csv"), kBatchFileError);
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
    // The check streams the file; the design holds it whole, at most 16 MiB.
    constexpr long kMostCheckingKilobytes = 64 * 1024;
    constexpr long kMostDesigningKilobytes = 200 * 1024;
    const std::string wideHeader = kHeader.substr(0, kHeader.size() - 2) + std::string(4096 - 21, ';') + "\r\n";
    const struct {
        const char* what;
        std::string head;
        std::string piece;
        int count;
        int status;
        bool designing = false;
    } cases[] = {
        {"60 rows of 1 MB", kHeader, std::string(1000000, 'n') + kRow, 60, kBatchAllChecked},
        {"a million fields a row", kHeader, std::string(1000000, ';') + "\r\n", 20, kBatchFileError},
        {"64 MB without a line break", "", std::string(1 << 20, 'x'), 64, kBatchFileError},
        {"rows of 4096 empty fields", wideHeader, std::string(4095, ';') + "\r\n", 16000, kBatchRowsRefused},
        {"16 MiB of rows of 4096 empty fields, designed", wideHeader, std::string(4095, ';') + "\r\n", 4000,
         kBatchRowsRefused, true},
        {"a million rows of empty fields, designed", kHeader, std::string(20, ';') + "\n", 700000, kBatchRowsRefused,
         true},
        {"16 MiB of rows of a bare ';', designed", kHeader, ";\n", 8000000, kBatchFileError, true},
    };
    for (const auto& c : cases) {
        WriteRepeated("in.csv", c.head, c.piece, c.count);
        long peak = 0;
        const int status = Child::Start("in.csv", "out.csv", c.designing).Wait(&peak);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.what;
        EXPECT_LT(peak, c.designing ? kMostDesigningKilobytes : kMostCheckingKilobytes) << c.what;
    }
#endif
}

}  // namespace
}  // namespace sarvo::lance
