// The batch as a process meets it on Windows: the null device as its output, a named
// pipe as its input, outputs that would be one file, and the program ended midway
// (Ctrl+C, Ctrl+Break, the task manager) leaving no file but the earlier output.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "programs/lance/batch/batch.h"
#include "programs/lance/batch/batch_design.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

const std::string kHeader =
    "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase\r\n";
const std::string kRow = "P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU1;1200;3000;-1500;6000;2000\r\n";

int Batch(const std::string& input, const std::string& output, std::optional<std::string> summary = std::nullopt) {
    const window::CommandConsole console{[](std::string_view) {}, false};
    return RunBatch(input, output, summary, console, 2);
}

TEST(BatchWindows, TheNullDeviceIsWrittenThrough) {
    ScratchFolder folder;
    WriteBytes("in.csv", kHeader + kRow);
    EXPECT_EQ(Batch("in.csv", "NUL"), kBatchAllChecked);
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"in.csv"});
}

// A pipe's bytes come once: they are read once, and every row is there.
TEST(BatchWindows, ANamedPipeIsReadOnce) {
    ScratchFolder folder;
    const std::string file = kHeader + kRow + kRow;
    for (const bool designing : {false, true}) {
        const wchar_t* name = L"\\\\.\\pipe\\sarvo-lance-test";
        HANDLE pipe = CreateNamedPipeW(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 1 << 16, 0, 0, nullptr);
        ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
        std::thread writer([&] {
            ConnectNamedPipe(pipe, nullptr);
            DWORD written = 0;
            WriteFile(pipe, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
            CloseHandle(pipe);  // the reader has the bytes written, then the end
        });
        std::string errors;
        const window::CommandConsole console{[&errors](std::string_view text) { errors += text; }, false};
        const std::string path = "\\\\.\\pipe\\sarvo-lance-test";
        EXPECT_EQ(designing ? RunDesignBatch(path, "out.csv", std::nullopt, console, 2)
                            : RunBatch(path, "out.csv", std::nullopt, console, 2),
                  kBatchAllChecked)
            << errors;
        // Should the run not have opened the pipe, the writer is let go all the same.
        CloseHandle(CreateFileW(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        writer.join();
        const std::string out = ReadBytes("out.csv");
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    }
}

// SAIDA and RESUMO that would be one file, whether it exists or not: two spellings, or
// names alike but for case, which Windows takes for one.
TEST(BatchWindows, OutputsThatWouldBeOneFileAreRefused) {
    ScratchFolder folder;
    WriteBytes("in.csv", kHeader + kRow);
    for (const std::string summary : {".\\out.csv", "OUT.CSV", "sub\\..\\out.csv"}) {
        EXPECT_EQ(Batch("in.csv", "out.csv", summary), kBatchFileError) << summary;
        EXPECT_FALSE(fs::exists("out.csv")) << summary;
    }
    EXPECT_EQ(Batch("in.csv", "IN.CSV"), kBatchFileError);
    EXPECT_EQ(ReadBytes("in.csv"), kHeader + kRow);
}

// Run by the test below, in a process of its own that it ends midway.
TEST(BatchWindows, DISABLED_ALongRun) { Batch("in.csv", "out.csv"); }

TEST(BatchWindows, AProgramEndedMidwayLeavesNoFile) {
    ScratchFolder folder;
    std::string rows = kHeader;
    for (int i = 0; i < 100000; ++i) {
        rows += kRow;
    }
    WriteBytes("in.csv", rows);
    WriteBytes("out.csv", "earlier");
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) +
                           L"\" --gtest_also_run_disabled_tests --gtest_filter=BatchWindows.DISABLED_ALongRun";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                               folder.path().wstring().c_str(), &startup, &child));
    // Its temporary file shows once the whole input has been read and the writing begun.
    const auto start = std::chrono::steady_clock::now();
    while (NamesIn(folder.path()).size() < 3 && std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(WaitForSingleObject(child.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the run ended first";
    TerminateProcess(child.hProcess, 3);
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    // The system deletes the temporary file as it closes the ended program's handles,
    // which may come a moment after the program is seen to end.
    const std::set<std::string> expected{"in.csv", "out.csv"};
    const auto ended = std::chrono::steady_clock::now();
    while (NamesIn(folder.path()) != expected && std::chrono::steady_clock::now() - ended < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadBytes("out.csv"), "earlier");
    EXPECT_EQ(NamesIn(folder.path()), expected);
}

}  // namespace
}  // namespace sarvo::lance
