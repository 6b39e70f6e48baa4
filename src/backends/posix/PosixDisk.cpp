/*
 * Carries out file operations with POSIX calls and the standard file system library, and reports
 * failures as error codes. Reading, writing and syncing go through one helper that opens and
 * closes the file around the work. Reading, writing and locking check the opened descriptor and
 * not the path, so what they check is the very file they use. A lock lives as long as the object
 * that holds its descriptor.
 */
#include "backends/posix/PosixDisk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace hm {
namespace {

// Call it straight after the failed call, since any later one may change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Opens the file, lets `work` use it and closes it; gives the first error of the three. Opening never
/// waits, so that a pipe or a device put in a file's place cannot hold the game up.
template <class Work>
std::error_code WithFile(const Disk::Path& path, int flags, Work work) {
    // The mode matters only when the flags ask for the file to be created. O_CLOEXEC keeps the
    // descriptor out of programs started by this process.
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (descriptor < 0) return LastError();
    const std::error_code error = work(descriptor);
    // The file is closed in either case, but a failure to close is reported only when the work
    // itself succeeded, so it never hides the earlier error.
    if (::close(descriptor) != 0 && !error) return LastError();
    return error;
}

// A folder, a pipe or a file above the size limit all count as Other.
Disk::Entry EntryOf(const struct stat& status) {
    const bool sane =
        S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= Disk::kLargestFileBytes;
    return sane ? Disk::Entry::File : Disk::Entry::Other;
}

// Owns the descriptor. Closing it gives up the lock, because no other descriptor shares this
// opening of the file.
class PosixLock final : public DiskLock {
public:
    explicit PosixLock(int descriptor) : descriptor(descriptor) {}
    ~PosixLock() override { ::close(descriptor); }

private:
    int descriptor;
};

}  // namespace

bool PosixDisk::Exists(const Path& file) {
    struct stat status {};
    // Looks at the name itself and not at what a link leads to, so a link that leads nowhere
    // exists here while Look gives None for it.
    return ::lstat(file.c_str(), &status) == 0;
}

Disk::Entry PosixDisk::Look(const Path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) return EntryOf(status);
    // A link that leads nowhere counts as nothing: a file written in its place replaces the link.
    return errno == ENOENT || errno == ENOTDIR ? Entry::None : Entry::Other;
}

std::error_code PosixDisk::Read(const Path& file, Bytes& content) {
    content.clear();
    return WithFile(file, O_RDONLY, [&](int descriptor) -> std::error_code {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) return LastError();
        if (!S_ISREG(status.st_mode)) return NotAFile();
        if (static_cast<std::uintmax_t>(status.st_size) > kLargestFileBytes)
            return std::make_error_code(std::errc::file_too_large);
        std::array<std::uint8_t, 1 << 16> block;
        // The size is checked again while reading, since the file may grow after fstat. At exactly
        // the limit the loop runs once more, to see whether the end has been reached.
        while (content.size() <= kLargestFileBytes) {
            const ssize_t count = ::read(descriptor, block.data(), block.size());
            if (count == 0) return {};
            // An interrupted read matches neither this line nor the next, and the loop tries
            // again.
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) content.insert(content.end(), block.begin(), block.begin() + count);
        }
        content.clear();
        return std::make_error_code(std::errc::file_too_large);
    });
}

std::error_code PosixDisk::MakeFolder(const Path& folder) {
    std::error_code error;
    // Makes missing parents as well; a folder that is already there is no error.
    std::filesystem::create_directories(folder, error);
    return error;
}

std::error_code PosixDisk::Write(const Path& file, std::span<const std::uint8_t> content) {
    // O_TRUNC drops the old content on opening, so a failure later on leaves the file incomplete.
    // O_NOFOLLOW refuses a link as the last part of the path.
    return WithFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, [&](int descriptor) -> std::error_code {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) return LastError();
        if (!S_ISREG(status.st_mode)) return NotAFile();
        while (!content.empty()) {
            const ssize_t count = ::write(descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) return LastError();
            // One call may take only a part: if 4096 of 10000 bytes are written, the next round
            // starts with the remaining 5904.
            if (count > 0) content = content.subspan(static_cast<std::size_t>(count));
        }
        return {};
    });
}

std::error_code PosixDisk::Sync(const Path& fileOrFolder) {
    // Opened for reading only, because a folder cannot be opened for writing. Syncing a folder
    // makes the names in it last, as after a rename.
    return WithFile(fileOrFolder, O_RDONLY, [](int descriptor) {
        return ::fsync(descriptor) == 0 ? std::error_code() : LastError();
    });
}

std::error_code PosixDisk::Rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code PosixDisk::Remove(const Path& file) {
    // A file that is already gone counts as removed.
    return ::unlink(file.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

std::error_code PosixDisk::List(const Path& folder, std::vector<std::string>& names) {
    names.clear();
    std::error_code error;
    // Names come in no particular order, and folders are among them. A failed step sets `error`,
    // which ends the loop.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    // A missing folder counts as an empty one.
    return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
}

std::error_code PosixDisk::Lock(const Path& file, std::unique_ptr<DiskLock>& lock) {
    // Lets go of any lock passed in before trying for the new one. Two openings of one file
    // exclude each other even within a process, so a lock still held on this file would make the
    // attempt fail.
    lock.reset();
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (descriptor < 0) return LastError();
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return NotAFile();
    }
    int result = 0;
    // LOCK_NB returns at once when the lock is taken elsewhere; only an interrupted call is
    // repeated.
    while ((result = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        // Worked out before the descriptor is closed, since close may change errno. A lock held
        // elsewhere gets a code of its own, which callers can tell from real failures.
        const std::error_code error = errno == EWOULDBLOCK
                                          ? std::make_error_code(std::errc::resource_unavailable_try_again)
                                          : LastError();
        ::close(descriptor);
        return error;
    }
    // From here on the lock object closes the descriptor.
    lock = std::make_unique<PosixLock>(descriptor);
    return {};
}

}  // namespace hm
