#pragma once

// What both fuzzers need: a check that stops the run with what failed, and a scratch
// folder of their own for the reports.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace sarvo::fuzzing {

// Checks build no text unless they fail.
[[noreturn]] inline void Fail(std::string_view what, std::string_view context) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(context.size()), context.data());
    std::abort();
}

inline void Check(bool ok, std::string_view what, std::string_view context = {}) {
    if (!ok) {
        Fail(what, context);
    }
}

// A folder of its own for the reports, left as the current folder and removed at exit;
// on a memory file system where there is one, so that a run costs no disk writes.
inline void EnterScratchFolder(std::string_view prefix) {
    static const bool entered = [prefix] {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code error;
        const std::filesystem::path parent =
            std::filesystem::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path();
        std::string pattern = (parent / (std::string(prefix) + "-XXXXXX")).string();
        Check(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch folder", pattern);
        std::filesystem::current_path(pattern);
        static std::string folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    (void)entered;
}

// The whole file, into `bytes`.
inline void ReadFile(const char* name, std::string& bytes) {
    bytes.clear();
    std::FILE* file = std::fopen(name, "rb");
    Check(file != nullptr, "the report cannot be read back", name);
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, got);
    }
    std::fclose(file);
}

// `bytes` as the whole of the file `name`.
inline void WriteFile(const char* name, std::string_view bytes) {
    std::FILE* file = std::fopen(name, "wb");
    Check(file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(), "cannot write", name);
    Check(std::fclose(file) == 0, "cannot write", name);
}

}  // namespace sarvo::fuzzing
