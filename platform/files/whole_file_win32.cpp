#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/files/report_error.h"
#include "platform/files/whole_file.h"

namespace sarvo::files {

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

// An existing name that is not a file on a disk (NUL, CON, a pipe), opened to be
// written straight through; INVALID_HANDLE_VALUE for anything else.
HANDLE OpenStream(const std::wstring& name) {
    HANDLE probe = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        return probe;
    }
    const DWORD type = GetFileType(probe);
    CloseHandle(probe);
    if (type != FILE_TYPE_CHAR && type != FILE_TYPE_PIPE) {
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

// The file a symbolic link stands for, where the name is one and its file exists: the
// file is replaced and the link stays.
std::wstring FollowLink(const std::wstring& name) {
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return name;
    }
    HANDLE file = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return name;
    }
    wchar_t path[32768];
    const DWORD length = GetFinalPathNameByHandleW(file, path, 32768, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    return length > 0 && length < 32768 ? std::wstring(path, length) : name;
}

// Whether the system deletes the file when its last handle closes, however the
// program ends; a commit takes that back.
bool DeleteOnClose(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

}  // namespace

struct WholeFileWriter::Temporary {
    std::string name;
    std::wstring target;
    wchar_t path[MAX_PATH] = {};
    HANDLE file = INVALID_HANDLE_VALUE;
    bool stream = false;
    bool failed = false;
};

WholeFileWriter::WholeFileWriter(const std::string& name) : temporary_(std::make_unique<Temporary>()) {
    Temporary& t = *temporary_;
    t.name = name;
    t.file = OpenStream(Wide(name));
    if (t.file != INVALID_HANDLE_VALUE) {
        t.stream = true;
        return;
    }
    t.target = FollowLink(Wide(name));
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
    t.file = CreateFileW(t.path, GENERIC_WRITE | DELETE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    if (t.file == INVALID_HANDLE_VALUE) {
        DeleteFileW(t.path);
        throw ReportError("cannot write " + name);
    }
    DeleteOnClose(t.file, true);  // where the system cannot, the paths below still remove it
}

WholeFileWriter::~WholeFileWriter() {
    if (temporary_ && temporary_->file != INVALID_HANDLE_VALUE) {
        CloseHandle(temporary_->file);
        if (!temporary_->stream) {
            DeleteFileW(temporary_->path);
        }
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
    if (t.stream) {
        const bool closed = CloseHandle(t.file) != 0;
        t.file = INVALID_HANDLE_VALUE;
        if (t.failed || !closed) {
            throw ReportError("cannot write " + t.name);
        }
        return;
    }
    bool written = !t.failed && DeleteOnClose(t.file, false) && FlushFileBuffers(t.file);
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

bool SameExistingFile(const std::string& first, const std::string& second) {
    auto identity = [](const std::string& name, BY_HANDLE_FILE_INFORMATION& info) {
        HANDLE file = CreateFileW(Wide(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        const bool known = GetFileInformationByHandle(file, &info) != 0;
        CloseHandle(file);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    return identity(first, a) && identity(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

bool IsPlainFile(const std::string& name) {
    // The device namespace (\\.\pipe\..., \\.\COM1) holds no plain file, and asking
    // a named pipe's attributes would connect to it.
    if (name.starts_with("\\\\.\\") || name.starts_with("//./")) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(Wide(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool SameDestination(const std::string& first, const std::string& second) {
    if (SameExistingFile(first, second)) {
        return true;
    }
    const std::wstring a = FollowLink(Wide(first));
    const std::wstring b = FollowLink(Wide(second));
    auto split = [](const std::wstring& path) {
        const std::size_t slash = path.find_last_of(L"\\/");
        return slash == std::wstring::npos ? std::pair<std::wstring, std::wstring>{L".", path}
                                           : std::pair{path.substr(0, slash + 1), path.substr(slash + 1)};
    };
    const auto [folderA, nameA] = split(a);
    const auto [folderB, nameB] = split(b);
    auto identity = [](const std::wstring& folder, BY_HANDLE_FILE_INFORMATION& info) {
        HANDLE file = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        const bool known = GetFileInformationByHandle(file, &info) != 0;
        CloseHandle(file);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION infoA{};
    BY_HANDLE_FILE_INFORMATION infoB{};
    // Windows' names are alike whatever their case.
    return CompareStringOrdinal(nameA.c_str(), static_cast<int>(nameA.size()), nameB.c_str(),
                                static_cast<int>(nameB.size()), TRUE) == CSTR_EQUAL &&
           identity(folderA, infoA) && identity(folderB, infoB) &&
           infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber && infoA.nFileIndexHigh == infoB.nFileIndexHigh &&
           infoA.nFileIndexLow == infoB.nFileIndexLow;
}

}  // namespace sarvo::files
