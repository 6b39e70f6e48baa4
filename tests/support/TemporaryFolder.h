#pragma once

#include <fstream>
#include <string>

#include "app/Folders.h"

namespace hm {

/// An empty folder that goes with its content when the test ends, and a test's ways of filling and reading
/// it.
class TemporaryFolder : public ScratchFolder {
public:
    void Write(const std::string& name, std::string_view content) const {
        std::filesystem::create_directories((Path() / name).parent_path());
        std::ofstream(Path() / name, std::ios::binary) << content;
    }

    std::string Read(const std::string& name) const {
        std::ifstream file(Path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

}  // namespace hm
