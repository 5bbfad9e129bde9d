#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace sarvo::testing {

// A fresh, empty folder that is the current folder while the object lives, so each
// test writes its own "Sarvo.txt".
class ScratchFolder {
public:
    ScratchFolder() : previous_(std::filesystem::current_path()) {
        std::random_device random;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() / ("sarvo-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) {
                break;  // a new folder, not one left by another test
            }
        }
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace sarvo::testing
