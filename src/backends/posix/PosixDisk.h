/*
 * Declares the disk that works on real files through the operating system, reporting failures by
 * error code.
 */
#pragma once

#include "platform/store/Disk.h"

namespace hm {

/// This device's file system.
class PosixDisk : public Disk {
public:
    bool Exists(const Path& file) override;
    Entry Look(const Path& file) override;
    std::error_code Read(const Path& file, Bytes& content) override;
    std::error_code MakeFolder(const Path& folder) override;
    std::error_code Write(const Path& file, std::span<const std::uint8_t> content) override;
    // Write does not sync by itself, so call this when the content must outlast a power cut.
    std::error_code Sync(const Path& fileOrFolder) override;
    std::error_code Rename(const Path& from, const Path& to) override;
    std::error_code Remove(const Path& file) override;
    std::error_code List(const Path& folder, std::vector<std::string>& names) override;
    // Never waits; `lock` stays empty unless the call succeeds.
    std::error_code Lock(const Path& file, std::unique_ptr<DiskLock>& lock) override;
};

}  // namespace hm
