#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hm::autoplay {

/// One step of a script: a verb and its words.
struct Line {
    std::string place;  ///< "file:line".
    std::string text;
    std::vector<std::string> words;
};

/// Splits at spaces; double quotes keep a word together, and '#' outside them starts a comment.
std::vector<std::string> SplitWords(std::string_view text);

/// The steps of a script, with those of each `include FILE [times N]` in its place, N times over. Throws
/// `std::runtime_error`.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace hm::autoplay
