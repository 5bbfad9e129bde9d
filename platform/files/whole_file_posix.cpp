#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

#include "platform/files/interrupted_removal.h"
#include "platform/files/report_error.h"
#include "platform/files/whole_file.h"

namespace sarvo::files {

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

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The file a name stands for: its symbolic links followed to the last one's target,
// which may not exist yet (a link made before its file).
std::string FollowLinks(std::string name) {
    constexpr int kMostLinks = 40;  // as the kernel's own limit on a path's links
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat link {};
        if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            return name;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
            return name;
        }
        const std::string text(target, static_cast<std::size_t>(length));
        name = text.starts_with('/') ? text : (name.find('/') == std::string::npos ? "" : FolderOf(name)) + text;
    }
    return name;
}

// The permissions the new file takes: those of the file it replaces, or, for a new one,
// what the user's umask leaves of rw-rw-rw-, as a plain create would give it. A file the
// user may not write is not replaced: moving a new file over it would take no notice of
// its permissions.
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
std::string HiddenName(const std::string& name, std::string_view suffix) {
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(0, start) + "." + name.substr(start) + "." + std::string(suffix);
}

std::string RandomSuffix() {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::string suffix(6, 'a');
    for (char& c : suffix) {
        c = kLetters[std::uniform_int_distribution<std::size_t>(0, kLetters.size() - 1)(generator)];
    }
    return suffix;
}

}  // namespace

struct WholeFileWriter::Temporary {
    std::string name;    // as given, for messages
    std::string target;  // the file replaced: the name with its links followed
    std::string path;    // the named temporary file, where the file has no unnamed one
    int fd = -1;
    int removalSlot = -1;
    bool unnamed = false;  // O_TMPFILE: no name until it is whole
    bool stream = false;   // a pipe or a device, written straight through
    bool failed = false;
};

WholeFileWriter::WholeFileWriter(const std::string& name) : temporary_(std::make_unique<Temporary>()) {
    Temporary& t = *temporary_;
    t.name = name;
    struct stat existing {};
    if (::stat(name.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
        t.stream = true;
        t.fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (t.fd < 0) {
            throw ReportError("cannot write " + name);
        }
        return;
    }
    t.target = FollowLinks(name);
    mode_t mode = 0;
    if (!PermissionsFor(t.target, mode)) {
        throw ReportError(name + " may not be written");
    }
    // A file with no name, linked in only once whole, where the file system has them
    // and /proc can name the descriptor for the link.
    if (::access("/proc/self/fd", X_OK) == 0) {
        t.fd = ::open(FolderOf(t.target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        t.unnamed = t.fd >= 0;
    }
    if (!t.unnamed) {
        t.path = HiddenName(t.target, "XXXXXX");
        t.fd = ::mkstemp(t.path.data());
        if (t.fd < 0) {
            throw ReportError("cannot create a file in the folder of " + name);
        }
        t.removalSlot = RegisterInterruptedRemoval(t.path);
    }
    if (::fchmod(t.fd, mode) != 0) {
        t.failed = true;
    }
}

WholeFileWriter::~WholeFileWriter() {
    if (temporary_ && temporary_->fd >= 0) {
        ::close(temporary_->fd);
        if (!temporary_->unnamed && !temporary_->stream) {
            ::unlink(temporary_->path.c_str());
        }
    }
    if (temporary_) {
        ForgetInterruptedRemoval(temporary_->removalSlot);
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
    if (t.stream) {
        const bool closed = ::close(t.fd) == 0;
        t.fd = -1;
        if (t.failed || !closed) {
            throw ReportError("cannot write " + t.name);
        }
        return;
    }
    bool written = !t.failed && ::fsync(t.fd) == 0;
    if (written && t.unnamed) {
        // The whole file gets a hidden name, then the file's own by rename, which
        // replaces the old one at once (a link cannot replace a name).
        const std::string descriptor = "/proc/self/fd/" + std::to_string(t.fd);
        written = false;
        for (int attempt = 0; attempt < 100 && !written; ++attempt) {
            t.path = HiddenName(t.target, RandomSuffix());
            if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, t.path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                written = true;
                t.removalSlot = RegisterInterruptedRemoval(t.path);
            } else if (errno != EEXIST) {
                break;
            }
        }
        t.unnamed = !written;
    }
    written = ::close(t.fd) == 0 && written;
    t.fd = -1;
    const bool moved = written && std::rename(t.path.c_str(), t.target.c_str()) == 0;
    if (!moved && !t.unnamed) {
        ::unlink(t.path.c_str());
    }
    ForgetInterruptedRemoval(t.removalSlot);
    t.removalSlot = -1;
    if (!moved) {
        throw ReportError("cannot write " + t.name);
    }
}

void ReplaceFileWhole(const std::string& name, std::string_view bytes) {
    WholeFileWriter writer(name);
    writer.Write(bytes);
    writer.Commit();
}

bool SameExistingFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool IsPlainFile(const std::string& name) {
    struct stat file {};
    return ::stat(name.c_str(), &file) == 0 && S_ISREG(file.st_mode);
}

bool SameDestination(const std::string& first, const std::string& second) {
    const std::string a = FollowLinks(first);
    const std::string b = FollowLinks(second);
    struct stat fileA {};
    struct stat fileB {};
    if (::stat(a.c_str(), &fileA) == 0 && ::stat(b.c_str(), &fileB) == 0) {
        return fileA.st_dev == fileB.st_dev && fileA.st_ino == fileB.st_ino;
    }
    auto name = [](const std::string& path) {
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    return name(a) == name(b) && SameExistingFile(FolderOf(a), FolderOf(b));
}

}  // namespace sarvo::files
