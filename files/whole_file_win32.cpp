#include <windows.h>

#include <algorithm>
#include <string>

#include "files/report_error.h"
#include "files/whole_file.h"

namespace sarvo {

namespace {

std::wstring Wide(const std::string& utf8) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Moves the temporary file over the report. An antivirus or an indexer that has just
// opened the report holds it for a moment, and the move is refused as a sharing
// violation or as access denied: it is tried again for a second of the clock (not a
// count of pauses, which a busy machine stretches) before it counts as a failure.
// (A read-only report, also access denied, never gets here.)
bool MoveOver(const wchar_t* temporary, const std::wstring& name) {
    constexpr ULONGLONG kPatienceMilliseconds = 1000;
    constexpr DWORD kPauseMilliseconds = 50;
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        if (MoveFileExW(temporary, name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = GetLastError();
        const bool held =
            error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!held || GetTickCount64() - start >= kPatienceMilliseconds) {
            return false;
        }
        Sleep(kPauseMilliseconds);
    }
}

// The folder part of a path, for the temporary file beside it: "." for a bare name.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash + 1);
}

}  // namespace

struct WholeFileWriter::Temporary {
    std::string name;
    std::wstring target;
    wchar_t path[MAX_PATH] = {};
    HANDLE file = INVALID_HANDLE_VALUE;
    bool failed = false;
};

WholeFileWriter::WholeFileWriter(const std::string& name) : temporary_(std::make_unique<Temporary>()) {
    Temporary& t = *temporary_;
    t.name = name;
    t.target = Wide(name);
    // A report the user made read-only is kept as it is.
    const DWORD attributes = GetFileAttributesW(t.target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw ReportError(name + " is read-only");
    }
    // A new, empty file of a unique name in the target's folder, hidden while it is
    // written, so that a run killed midway leaves nothing the user sees in the folder.
    if (GetTempFileNameW(FolderOf(t.target).c_str(), L"sdg", 0, t.path) == 0) {
        throw ReportError("cannot create a file in the folder of " + name);
    }
    SetFileAttributesW(t.path, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY);
    t.file = CreateFileW(t.path, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (t.file == INVALID_HANDLE_VALUE) {
        DeleteFileW(t.path);
        throw ReportError("cannot write " + name);
    }
}

WholeFileWriter::~WholeFileWriter() {
    if (temporary_ && temporary_->file != INVALID_HANDLE_VALUE) {
        CloseHandle(temporary_->file);
        DeleteFileW(temporary_->path);
    }
}

void WholeFileWriter::Write(std::string_view bytes) {
    if (temporary_->failed || !WriteAll(temporary_->file, bytes)) {
        temporary_->failed = true;
        throw ReportError("cannot write " + temporary_->name);
    }
}

void WholeFileWriter::Commit() {
    Temporary& t = *temporary_;
    bool written = !t.failed && FlushFileBuffers(t.file);
    written = CloseHandle(t.file) && written;
    t.file = INVALID_HANDLE_VALUE;
    // The report itself is an ordinary file: the attributes go before it takes the name.
    written = written && SetFileAttributesW(t.path, FILE_ATTRIBUTE_NORMAL);
    if (!written || !MoveOver(t.path, t.target)) {
        DeleteFileW(t.path);
        throw ReportError("cannot write " + t.name);
    }
}

void ReplaceFileWhole(const std::string& name, std::string_view bytes) {
    WholeFileWriter writer(name);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace sarvo
