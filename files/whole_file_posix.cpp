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

// A hidden name beside `name`, in its folder: "dir/.file.XXXXXX".
std::string TemporaryPattern(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(0, start) + "." + name.substr(start) + ".XXXXXX";
}

}  // namespace

struct WholeFileWriter::Temporary {
    std::string name;
    std::string path;
    int fd = -1;
    bool failed = false;
};

WholeFileWriter::WholeFileWriter(const std::string& name) : temporary_(std::make_unique<Temporary>()) {
    mode_t mode = 0;
    if (!PermissionsFor(name, mode)) {
        throw ReportError(name + " may not be written");
    }
    temporary_->name = name;
    temporary_->path = TemporaryPattern(name);
    temporary_->fd = ::mkstemp(temporary_->path.data());
    if (temporary_->fd < 0) {
        throw ReportError("cannot create a file in the folder of " + name);
    }
    if (::fchmod(temporary_->fd, mode) != 0) {
        temporary_->failed = true;
    }
}

WholeFileWriter::~WholeFileWriter() {
    if (temporary_ && temporary_->fd >= 0) {
        ::close(temporary_->fd);
        ::unlink(temporary_->path.c_str());
    }
}

void WholeFileWriter::Write(std::string_view bytes) {
    if (temporary_->failed || !WriteAll(temporary_->fd, bytes)) {
        temporary_->failed = true;
        throw ReportError("cannot write " + temporary_->name);
    }
}

void WholeFileWriter::Commit() {
    Temporary& t = *temporary_;
    bool written = !t.failed && ::fsync(t.fd) == 0;
    written = ::close(t.fd) == 0 && written;
    t.fd = -1;
    if (!written || std::rename(t.path.c_str(), t.name.c_str()) != 0) {
        ::unlink(t.path.c_str());
        throw ReportError("cannot write " + t.name);
    }
}

void ReplaceFileWhole(const std::string& name, std::string_view bytes) {
    WholeFileWriter writer(name);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace sarvo
