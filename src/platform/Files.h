// File names are matched without regard to case, one path component at a time, so that the
// upper-cased program folder and mixed spellings of folder and file names find the same files.
// Every file the program reads goes through ReadRegularFile, so that no reader blocks on a
// pipe or a device or takes more memory than its kind of file needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ui {

// The existing path that matches `path` ignoring ASCII case; components that match nothing
// are kept as given (so a file about to be created lands beside its resolved folder).
std::string ResolvePath(const std::string& path);
// True when the resolved path is an ordinary file (not a folder).
bool FileExists(const std::string& path);
// Folder of the running executable, with a trailing slash.
std::string ExecutableFolder();

struct FileContent {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string bytes;

    explicit operator bool() const { return status == Status::Ok; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    }
};

// What a reader takes of an ordinary file longer than its bound.
enum class Oversize { Refuse, KeepStart };

// The whole of an ordinary file of at most `maxBytes`, its name resolved without regard to
// case. Pipes, devices and folders are refused without reading from them. A longer file is
// TooLarge, with its first `maxBytes` when the reader keeps its start.
FileContent ReadRegularFile(const std::string& path, std::size_t maxBytes,
                            Oversize oversize = Oversize::Refuse);

// Replaces the ordinary file at `path` (through any symbolic links, which stay) with `content`:
// whenever the writer is interrupted, the file holds either the old or the whole new content,
// and of several processes replacing it at once, the whole content of one. The new content goes
// to a temporary of this call's own beside the file and is renamed over it; where no new file
// can be made there, it is written over the file in place. False, with the file kept, when the
// file is no ordinary file or this user may not write it.
bool ReplaceFile(const std::string& path, const std::string& content);
// Removes the temporaries that interrupted replacements of `path` left behind, and none that a
// running replacement is writing.
void RemoveStaleReplacements(const std::string& path);

} // namespace ui
