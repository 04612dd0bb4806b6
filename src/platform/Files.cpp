#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace ui {

namespace {

std::string MatchComponent(const std::string& folder, const std::string& name) {
    std::error_code ec;
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    if (fs::exists(dir / name, ec)) {
        return name;
    }
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0) {
            return candidate;
        }
    }
    return name;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Temporaries are named after the file with ".novo" and a random suffix; an older version used
// the bare ".novo" name for every save.
constexpr std::string_view TEMPORARY_MARK = ".novo";
constexpr std::size_t SUFFIX_DIGITS = 16;

std::string UniqueSuffix() {
    std::random_device random;
    char digits[SUFFIX_DIGITS + 1];
    std::snprintf(digits, sizeof digits, "%08x%08x", random(), random());
    return digits;
}

bool IsTemporaryOf(const std::string& name, const std::string& file) {
    const std::string stem = file + std::string(TEMPORARY_MARK);
    if (name == stem) {
        return true;
    }
    return name.size() == stem.size() + 1 + SUFFIX_DIGITS && name.starts_with(stem + ".") &&
           std::all_of(name.end() - SUFFIX_DIGITS, name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The file that a chain of symbolic links at `path` ends in, which need not exist yet.
std::string LinkTarget(std::string path) {
    constexpr int MAX_LINKS = 40;
    for (int i = 0; i < MAX_LINKS; ++i) {
        std::error_code ec;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) {
            break; // no link
        }
        path = to.is_absolute() ? to.string() : (fs::path(path).parent_path() / to).string();
    }
    return path;
}

// A temporary of this save's own beside `path`, created exclusively and locked for as long as
// it is open, so that no start-up takes it for a leftover; -1 when none can be made.
Descriptor CreateTemporary(const std::string& path, std::string& name) {
    constexpr int ATTEMPTS = 16;
    for (int i = 0; i < ATTEMPTS; ++i) {
        name = path + std::string(TEMPORARY_MARK) + "." + UniqueSuffix();
        Descriptor fd(
            ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.Get() < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return fd;
        }
        // A start-up may have found it before it was locked and taken it for a leftover. Where
        // the file system has no locks, no start-up can take one either, and removes nothing.
        struct stat info {};
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            continue;
        }
        if (::fstat(fd.Get(), &info) == 0 && info.st_nlink > 0) {
            return fd;
        }
    }
    return Descriptor(-1);
}

bool WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno != EINTR) {
            return false;
        }
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    return true;
}

// Whole, then cut to its length and flushed; one writer at a time, so that two contents never
// mix. Written over the old content rather than after emptying the file, so that an interrupted
// write never leaves an empty file.
bool WriteInPlace(int fd, const std::string& content) {
    return ::flock(fd, LOCK_EX) == 0 && WriteAll(fd, content) &&
           ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
}

// A save holds its temporary's lock until the end: a temporary whose lock can be taken belongs
// to a process that has ended. Opened for writing, which file systems that lock by byte ranges
// (NFS) want for an exclusive lock.
void RemoveIfAbandoned(const std::string& temporary) {
    const Descriptor fd(::open(temporary.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.Get() >= 0 && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0 &&
        ::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 0) {
        ::unlink(temporary.c_str());
    }
}

} // namespace

std::string ResolvePath(const std::string& path) {
    std::string result;
    std::size_t pos = 0;
    if (!path.empty() && path[0] == '/') {
        result = "/";
        pos = 1;
    }
    while (pos <= path.size()) {
        const std::size_t next = path.find('/', pos);
        const std::string part = path.substr(pos, next == std::string::npos ? next : next - pos);
        if (!part.empty()) {
            result += (part == "." || part == "..") ? part : MatchComponent(result, part);
        }
        if (next == std::string::npos) {
            break;
        }
        if (!part.empty()) {
            result += '/';
        }
        pos = next + 1;
    }
    return result;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(path), ec);
}

std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::string folder = ec ? fs::current_path().string() : exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

FileContent ReadRegularFile(const std::string& path, std::size_t maxBytes, Oversize oversize) {
    using Status = FileContent::Status;
    // Non-blocking: opening a pipe without a writer would wait for one.
    Descriptor fd(::open(ResolvePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return {errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unreadable, {}};
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return {Status::Unreadable, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {Status::NotRegular, {}};
    }
    const bool keepStart = oversize == Oversize::KeepStart;
    if (!keepStart && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return {Status::TooLarge, {}};
    }
    // The file may grow while it is read: never more than the bound and one byte.
    FileContent content{Status::Ok, {}};
    char chunk[65536];
    for (;;) {
        const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - content.bytes.size());
        const ssize_t n = ::read(fd.Get(), chunk, want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return {Status::Unreadable, {}};
        }
        if (n == 0) {
            return content;
        }
        content.bytes.append(chunk, static_cast<std::size_t>(n));
        if (content.bytes.size() > maxBytes) {
            content.bytes.resize(keepStart ? maxBytes : 0);
            content.status = Status::TooLarge;
            return content;
        }
    }
}

bool ReplaceFile(const std::string& path, const std::string& content) {
    const std::string target = LinkTarget(path);
    struct stat info {};
    const bool exists = ::lstat(target.c_str(), &info) == 0;
    if (exists ? !S_ISREG(info.st_mode) : errno != ENOENT) {
        return false;
    }
    // Opening it for writing asks the system whether this user may change it.
    Descriptor existing(exists ? ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC) : -1);
    if (exists && (existing.Get() < 0 || ::fstat(existing.Get(), &info) != 0)) {
        return false;
    }
    std::string temporary;
    const Descriptor fd = CreateTemporary(target, temporary);
    if (fd.Get() < 0) {
        // No new file can be made beside it: the file itself, where there is one.
        return exists && WriteInPlace(existing.Get(), content);
    }
    if (exists) {
        // The replacement keeps the file's owner (where this user may give it) and mode.
        (void)!::fchown(fd.Get(), info.st_uid, info.st_gid);
        (void)!::fchmod(fd.Get(), info.st_mode & 07777);
    }
    // Renamed while still locked, so that no start-up removes it first.
    const bool replaced = WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0 &&
                          ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced) {
        ::unlink(temporary.c_str());
    }
    return replaced;
}

void RemoveStaleReplacements(const std::string& path) {
    // Beside a link, an older version's temporary; beside its target, this version's.
    for (const fs::path& file : {fs::path(path), fs::path(LinkTarget(path))}) {
        std::error_code ec;
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (IsTemporaryOf(entry.path().filename().string(), file.filename().string())) {
                RemoveIfAbandoned(entry.path().string());
            }
        }
    }
}

} // namespace ui
