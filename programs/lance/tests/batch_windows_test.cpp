// The batch as a process meets it on Windows: the null device as its output, and the
// program ended midway (Ctrl+C, Ctrl+Break, the task manager) leaving no file but the
// earlier output.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "programs/lance/batch.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

const std::string kHeader =
    "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase\r\n";
const std::string kRow = "P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU1;1200;3000;-1500;6000;2000\r\n";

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

TEST(BatchWindows, TheNullDeviceIsWrittenThrough) {
    ScratchFolder folder;
    WriteBytes("in.csv", kHeader + kRow);
    EXPECT_EQ(Batch("in.csv", "NUL"), kBatchAllChecked);
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"in.csv"});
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
