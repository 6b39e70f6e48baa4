#pragma once

#include <filesystem>
#include <string>

#include "platform/content/Library.h"

namespace hm {

/// Parses one file's text. Mistakes, duplicate keys among them, go to `problems`.
Node ParseYaml(const std::string& text, std::string fileName, Problems& problems);

/// Adds every `.yaml` file below `folder` to the library, in the order of their paths.
void AddYamlFolder(Library& library, const std::filesystem::path& folder);

}  // namespace hm
