#pragma once

#include <filesystem>

namespace hm {

/// The folder above the running program's, where the build puts the data, fonts and sounds.
std::filesystem::path InstallFolder();
/// The game's own folder within the user's data folder.
std::filesystem::path UserFolder();

/// An empty folder that goes, with its content, when this object does.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace hm
