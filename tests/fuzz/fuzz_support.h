#pragma once

// What the fuzzers need: a check that stops the run with what failed, and a scratch
// folder of their own for the reports.

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

// The whole file, as a string.
inline std::string ReadAll(const char* name) {
    std::string bytes;
    ReadFile(name, bytes);
    return bytes;
}

// A "%.7g" number with the separator, read back as a double.
inline double ReadReportNumber(std::string_view text, char sep, std::string_view line) {
    char digits[48];
    Check(!text.empty() && text.size() < sizeof digits, "a number of odd length", line);
    for (std::size_t i = 0; i < text.size(); ++i) {
        Check(text[i] != '.' || sep == '.', "a point where the separator belongs", line);
        digits[i] = text[i] == sep ? '.' : text[i];
    }
    double value = 0;
    const auto result = std::from_chars(digits, digits + text.size(), value);
    Check(result.ec == std::errc() && result.ptr == digits + text.size() && std::isfinite(value), "not a number",
          line);
    Check(text != "-0", "a negative zero", line);
    return value;
}

// A report's lines, each ended by CR LF, without their line ends.
inline std::vector<std::string_view> CrLfLines(std::string_view bytes) {
    Check(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n", "the last line has no CR LF");
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t feed = bytes.find('\n');
        Check(feed != std::string_view::npos && feed > 0 && bytes[feed - 1] == '\r', "a bare line feed");
        lines.push_back(bytes.substr(0, feed - 1));
        bytes.remove_prefix(feed + 1);
    }
    return lines;
}

}  // namespace sarvo::fuzzing
