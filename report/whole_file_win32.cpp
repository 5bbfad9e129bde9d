/*
 * Does the same whole-file replacement on Windows: GetTempFileNameW creates an empty, uniquely
 * named file in the current folder, which is reopened, filled, flushed and closed, then moved over
 * the target; on any failure it is deleted and ReportError is thrown.
 */
#include <windows.h>

#include <algorithm>
#include <string>

#include "report/report_file.h"
#include "report/whole_file.h"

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
        // WriteFile takes a DWORD count, so each call writes at most 1 MiB; 2.5 MiB of bytes take
        // three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

void ReplaceFileWhole(const std::string& name, std::string_view bytes) {
    wchar_t temporary[MAX_PATH];
    // A new, empty file of a unique name in the current folder.
    if (GetTempFileNameW(L".", L"sdg", 0, temporary) == 0) {
        throw ReportError("cannot create a file in the folder");
    }
    // TRUNCATE_EXISTING reopens the file that GetTempFileNameW just created; share mode 0 keeps
    // other openers out while it is written.
    const HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    bool written = file != INVALID_HANDLE_VALUE && WriteAll(file, bytes) && FlushFileBuffers(file);
    if (file != INVALID_HANDLE_VALUE) {
        written = CloseHandle(file) && written;
    }
    if (!written ||
        !MoveFileExW(temporary, Wide(name).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary);
        throw ReportError("cannot write " + name);
    }
}

}  // namespace sarvo
