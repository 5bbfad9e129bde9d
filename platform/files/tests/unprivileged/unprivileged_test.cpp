// What only a user without root's privileges meets: a folder that cannot be written
// and a read-only file, for the family's output files. Root writes through both, so
// these run as an ordinary user.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/output_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

class Unprivileged : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(::geteuid(), 0u) << "run through tests/support/run_unprivileged.sh"; }

    ScratchFolder folder;
};

TEST_F(Unprivileged, OutputFilesInAFolderWithoutWritePermissionKeepTheEarlierOnes) {
    const std::string earlier = "an earlier report\r\n";
    WriteBytes("report.txt", earlier);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto failed = files::WriteOutputFiles({{"report.txt", [] { return std::string("new"); }}});
    fs::permissions(folder.path(), fs::perms::owner_all);  // so the folder can be removed
    EXPECT_EQ(failed, "report.txt");
    EXPECT_EQ(ReadBytes("report.txt"), earlier);
}

TEST_F(Unprivileged, ReadOnlyOutputFilesAreKept) {
    // Each of two files, made read-only, is kept as it was and named.
    for (const char* name : {"report.txt", "picture.svg"}) {
        const std::string earlier = "an earlier file\r\n";
        WriteBytes(name, earlier);
        fs::permissions(name, fs::perms::owner_read);
        const auto failed = files::WriteOutputFiles({{"report.txt", [] { return std::string("new report"); }},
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
