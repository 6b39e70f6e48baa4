/*
 * Derives folders from the running executable, the environment and the system's temporary folder.
 */
#include "app/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace hm {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path InstallFolder() {
    // /opt/game/bin/play gives /opt/game: the first step drops the program, the second its folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path UserFolder() {
    const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "hollowmere2";
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "hollowmere-XXXXXX";
    // `mkdtemp` writes the name it chose over the Xs in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("A temporary folder cannot be made.");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace hm
