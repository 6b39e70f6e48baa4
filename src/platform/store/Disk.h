#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "platform/store/StoredValue.h"

namespace hm {

/// What `Disk::Read` gives for a folder, a pipe, a device or anything else that stands where a file should.
inline std::error_code NotAFile() {
    static const struct : std::error_category {
        const char* name() const noexcept override { return "disk"; }
        std::string message(int) const override { return "not a regular file"; }
    } category;
    return {1, category};
}

/// An exclusive claim on a lock file. It is given up when this object goes, or when the process ends,
/// however it ends.
class DiskLock {
public:
    virtual ~DiskLock() = default;
};

/// The single steps of file I/O that the store is built from. Each gives its error, or none.
class Disk {
public:
    using Path = std::filesystem::path;
    enum class Entry {
        None,
        File,   ///< A regular file, or a link to one, of at most `kLargestFileBytes`.
        Other,  ///< Anything else: a folder, a pipe, a device, a link that leads nowhere sane, a huge file.
    };

    /// Far above any file that the game writes, and small enough to hold in a phone's memory.
    static constexpr std::uintmax_t kLargestFileBytes = 64 << 20;

    virtual ~Disk() = default;

    /// Whether anything at all has this name, a link that leads nowhere included.
    virtual bool Exists(const Path& file) = 0;
    virtual Entry Look(const Path& file) = 0;
    /// Never waits: a pipe or a device gives `NotAFile`, a file over `kLargestFileBytes` `file_too_large`.
    virtual std::error_code Read(const Path& file, Bytes& content) = 0;
    virtual std::error_code MakeFolder(const Path& folder) = 0;
    /// Creates the file or empties it, then fills it.
    virtual std::error_code Write(const Path& file, std::span<const std::uint8_t> content) = 0;
    /// Returns once a file's content, or a folder's names, would survive a power cut.
    virtual std::error_code Sync(const Path& fileOrFolder) = 0;
    /// Replaces `to` in one step.
    virtual std::error_code Rename(const Path& from, const Path& to) = 0;
    /// A file that is not there is no error.
    virtual std::error_code Remove(const Path& file) = 0;
    /// The names in a folder; none for a folder that is not there.
    virtual std::error_code List(const Path& folder, std::vector<std::string>& names) = 0;
    /// Claims `file`, making it when missing; gives `resource_unavailable_try_again` at once while another
    /// holds it, since a game must never wait on another process.
    virtual std::error_code Lock(const Path& file, std::unique_ptr<DiskLock>& lock) = 0;
};

}  // namespace hm
