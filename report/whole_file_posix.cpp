/*
 * Replaces a file whole: the bytes go to a hidden mkstemp temporary beside it, which gets ordinary
 * permissions, is written in full, synced and closed, then renamed over the name; any failure
 * removes the temporary and throws ReportError.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "report/report_file.h"
#include "report/whole_file.h"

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

// A new file gets what the user's umask leaves of rw-rw-rw-, as a plain create would
// give it; mkstemp makes it private.
bool GiveOrdinaryPermissions(int fd) {
    // The mask can only be read by setting it, so it is set to 0 and put back at once; a mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

}  // namespace

void ReplaceFileWhole(const std::string& name, std::string_view bytes) {
    std::string temporary = "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        throw ReportError("cannot create a file in the folder");
    }
    bool written = GiveOrdinaryPermissions(fd) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The descriptor is closed even after a failed step, and a failed close also counts as a
    // failed write.
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), name.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw ReportError("cannot write " + name);
    }
}

}  // namespace sarvo
