#include "backends/posix/PosixDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace hm {
namespace {

/// Far above any file that the game writes, and small enough to hold in a phone's memory.
constexpr std::size_t kLargestFileBytes = 64 << 20;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Opens the file, lets `work` use it and closes it; gives the first error of the three.
template <class Work>
std::error_code WithFile(const Disk::Path& path, int flags, Work work) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (descriptor < 0) return LastError();
    const std::error_code error = work(descriptor);
    if (::close(descriptor) != 0 && !error) return LastError();
    return error;
}

}  // namespace

bool PosixDisk::Exists(const Path& file) {
    return ::access(file.c_str(), F_OK) == 0;
}

std::error_code PosixDisk::Read(const Path& file, Bytes& content) {
    content.clear();
    return WithFile(file, O_RDONLY, [&](int descriptor) -> std::error_code {
        std::array<std::uint8_t, 1 << 16> block;
        while (content.size() <= kLargestFileBytes) {
            const ssize_t count = ::read(descriptor, block.data(), block.size());
            if (count == 0) return {};
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) content.insert(content.end(), block.begin(), block.begin() + count);
        }
        return std::make_error_code(std::errc::file_too_large);
    });
}

std::error_code PosixDisk::MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error;
}

std::error_code PosixDisk::Write(const Path& file, std::span<const std::uint8_t> content) {
    return WithFile(file, O_WRONLY | O_CREAT | O_TRUNC, [&](int descriptor) -> std::error_code {
        while (!content.empty()) {
            const ssize_t count = ::write(descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) content = content.subspan(static_cast<std::size_t>(count));
        }
        return {};
    });
}

std::error_code PosixDisk::Sync(const Path& fileOrFolder) {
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
    return ::unlink(file.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

}  // namespace hm
