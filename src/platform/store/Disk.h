#pragma once

#include <filesystem>
#include <span>
#include <system_error>

#include "platform/store/StoredValue.h"

namespace hm {

/// The single steps of file I/O that the store is built from. Each gives its error, or none.
class Disk {
public:
    using Path = std::filesystem::path;

    virtual ~Disk() = default;

    virtual bool Exists(const Path& file) = 0;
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
};

}  // namespace hm
