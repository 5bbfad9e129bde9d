#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/report_error.h"
#include "files/whole_file.h"

namespace sarvo {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions the new file takes: those of the file it replaces, or, for a new one,
// what the user's umask leaves of rw-rw-rw-, as a plain create would give it (mkstemp
// makes it private). A file the user may not write is not replaced: moving a new file
// over it would take no notice of its permissions.
bool PermissionsFor(const std::string& name, mode_t& mode) {
    struct stat existing {};
    if (::stat(name.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
        return ::access(name.c_str(), W_OK) == 0;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
    return true;
}

}  // namespace

void ReplaceFileWhole(const std::string& name, std::string_view bytes) {
    mode_t mode = 0;
    if (!PermissionsFor(name, mode)) {
        throw ReportError(name + " may not be written");
    }
    std::string temporary = "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        throw ReportError("cannot create a file in the folder");
    }
    bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), name.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw ReportError("cannot write " + name);
    }
}

}  // namespace sarvo
