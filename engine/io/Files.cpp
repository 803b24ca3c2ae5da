/*
 * Wraps POSIX descriptors and std::filesystem so that failures come back as values instead of
 * exceptions. Reads loop until end of file. Writes go through a temporary file that is synced,
 * renamed into place and followed by a sync of the folder, in that order. Several helpers report
 * through errno, so callers must log before making another system call.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Reads the current errno, so call it straight after the failing call.
std::string ErrnoText() {
    return std::strerror(errno);
}

void LogFailure(std::string_view what, const fs::path& path, const std::string& reason) {
    Log::Error(std::string(what) + " " + path.string() + ": " + reason);
}

bool WriteFully(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the data, so each pass continues from the bytes already
        // written. An interrupted call is repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Unique within the process and across processes writing the same folder.
fs::path TempPathBeside(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    // For "save.dat" in process 1234 the first name is ".save.dat.tmp-1234-0". The counter
    // separates writes within the process, the process id separates processes. Staying in the same
    // folder keeps the later rename within one file system.
    std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder. Failures here are
    // ignored: by now the new file is already in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteTemp(const fs::path& temp, std::string_view bytes) {
    // O_EXCL fails if the name exists, so another writer's file is not overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) errno = savedErrno;
    return ok;
}

// Appends to `out` until read returns 0, the end of the file. On failure `out` keeps what was read
// so far, so the caller has to discard it.
bool ReadFully(int fd, std::string& out) {
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<size_t>(n));
    }
}

// Links are followed: a link to a folder matches Folders. An entry whose type can't be read
// matches neither Files nor Folders.
bool Matches(const fs::directory_entry& entry, ListKind kind) {
    std::error_code error;
    switch (kind) {
        case ListKind::All:
            return true;
        case ListKind::Files:
            return entry.is_regular_file(error);
        case ListKind::Folders:
            return entry.is_directory(error);
    }
    return false;
}

}  // namespace

std::optional<std::string> Files::ReadAll(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer for callers, so it goes unlogged.
        if (errno != ENOENT) LogFailure("Could not open", path, ErrnoText());
        return std::nullopt;
    }
    std::string bytes;
    bool ok = ReadFully(fd, bytes);
    // Logged before close, which may change errno.
    if (!ok) LogFailure("Could not read", path, ErrnoText());
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::ReadRegularFile(const fs::path& path, size_t maxBytes) {
    // Non-blocking, so opening a pipe with no writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        LogFailure("Could not open", path, ErrnoText());
        return std::nullopt;
    }
    struct stat info {};
    // Empty means no problem so far. Every failure after the open sets it, so that the descriptor
    // is closed in one place before the result is decided.
    std::string refusal;
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        refusal = ErrnoText();
    } else if (!S_ISREG(info.st_mode)) {
        refusal = "not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        refusal = "larger than " + std::to_string(maxBytes) + " bytes";
    }
    std::string bytes;
    if (refusal.empty()) {
        // The file may grow while it is read: read no more than the limit allows.
        char buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                refusal = ErrnoText();
                break;
            }
            if (n == 0) break;
            // Checked before appending, so `bytes` never exceeds the limit. With a limit of
            // 100000, reads of 65536 and 34464 bytes fit exactly; one more byte is refused.
            if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
                refusal = "larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (!refusal.empty()) {
        LogFailure("Refused to read", path, refusal);
        return std::nullopt;
    }
    return bytes;
}

bool Files::WriteAll(const fs::path& path, std::string_view bytes) {
    fs::path temp = TempPathBeside(path);
    if (!WriteTemp(temp, bytes)) {
        // The log line comes before unlink, which could overwrite errno.
        LogFailure("Could not write", path, ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    // rename swaps the name in one step, so readers see either the old file or the new one.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        LogFailure("Could not replace", path, ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    // Looks at the link itself, so a dangling link exists. DeleteRecursive relies on this to tell
    // whether anything is left.
    return fs::exists(fs::symlink_status(path, error));
}

bool Files::IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // A folder that is already there is a success.
    if (error || !IsFolder(path)) {
        LogFailure("Could not create folder", path, error ? error.message() : "not a folder");
        return false;
    }
    return true;
}

// A path that was already missing also gives true, because remove_all does not treat it as an
// error.
bool Files::DeleteRecursive(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        LogFailure("Could not delete", path, error.message());
        return false;
    }
    return !Exists(path);
}

std::vector<fs::path> Files::List(const fs::path& folder, ListKind kind) {
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return entries;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        if (Matches(*it, kind)) entries.push_back(it->path());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace engine
