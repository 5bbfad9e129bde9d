#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files/report_error.h"
#include "platform/files/whole_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

// Writing a file whole on Windows: where another program holds it for a moment, as an
// antivirus or an indexer holds a file that has just been written, and where the user
// made it read-only.

namespace sarvo {
namespace {

using namespace sarvo::testing;

// Opens `name` with no sharing, as a scanner does, and closes it after `held`.
std::thread HoldFor(const char* name, std::chrono::milliseconds held, HANDLE& handle) {
    handle = CreateFileA(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return std::thread([handle, held] {
        std::this_thread::sleep_for(held);
        CloseHandle(handle);
    });
}

bool OnlyFileIn(const std::filesystem::path& folder, const char* name) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += 1;
        if (entry.path().filename() != name) {
            return false;
        }
    }
    return count == 1;
}

TEST(ReplaceFileWhole, AMomentaryHolderIsWaitedFor) {
    ScratchFolder folder;
    WriteBytes("held.txt", "earlier");
    HANDLE handle = nullptr;
    // Released well inside the second the move is retried for, even on a busy machine.
    std::thread holder = HoldFor("held.txt", std::chrono::milliseconds(30), handle);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_NO_THROW(files::ReplaceFileWhole("held.txt", "new"));
    holder.join();
    EXPECT_EQ(ReadBytes("held.txt"), "new");
    EXPECT_TRUE(OnlyFileIn(folder.path(), "held.txt"));
}

TEST(ReplaceFileWhole, AHolderThatStaysIsAFailureThatKeepsTheFile) {
    ScratchFolder folder;
    WriteBytes("held.txt", "earlier");
    HANDLE handle = nullptr;
    // Held well past the second the move is retried for.
    std::thread holder = HoldFor("held.txt", std::chrono::milliseconds(4000), handle);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_THROW(files::ReplaceFileWhole("held.txt", "new"), files::ReportError);
    holder.join();
    EXPECT_EQ(ReadBytes("held.txt"), "earlier");
    EXPECT_TRUE(OnlyFileIn(folder.path(), "held.txt"));
}

TEST(ReplaceFileWhole, TheReplacedFileIsNotHidden) {
    ScratchFolder folder;
    files::ReplaceFileWhole("report.txt", "new");
    const DWORD attributes = GetFileAttributesA("report.txt");
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY), 0u);
}

TEST(ReplaceFileWhole, AReadOnlyFileIsKept) {
    ScratchFolder folder;
    WriteBytes("kept.txt", "earlier");
    ASSERT_TRUE(SetFileAttributesA("kept.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(files::ReplaceFileWhole("kept.txt", "new"), files::ReportError);
    EXPECT_EQ(ReadBytes("kept.txt"), "earlier");
    SetFileAttributesA("kept.txt", FILE_ATTRIBUTE_NORMAL);  // so the folder can be removed
    EXPECT_TRUE(OnlyFileIn(folder.path(), "kept.txt"));
}

}  // namespace
}  // namespace sarvo
