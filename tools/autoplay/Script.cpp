#include "autoplay/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace hm::autoplay {
namespace {

constexpr int kDeepestInclude = 16;

/// `include FILE`, or `include FILE times N`.
bool IsInclude(const std::vector<std::string>& words) {
    if (words.empty() || words[0] != "include") return false;
    if (words.size() == 2) return true;
    return words.size() == 4 && words[2] == "times" && !words[3].empty() &&
           std::ranges::all_of(words[3], [](char c) { return c >= '0' && c <= '9'; });
}

/// An included file beside the including one, or else in the folder above it, so that a script in a folder of
/// scripts of one kind names shared steps as the others do.
std::filesystem::path Included(const std::filesystem::path& by, const std::string& name) {
    const std::filesystem::path beside = by.parent_path() / name;
    const std::filesystem::path above = by.parent_path().parent_path() / name;
    return !std::filesystem::exists(beside) && std::filesystem::exists(above) ? above : beside;
}

void Append(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: the script cannot be read", file.string()));
    if (depth > kDeepestInclude)
        throw std::runtime_error(fmt::format("{}: the script includes itself", file.string()));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        Line line{fmt::format("{}:{}", file.string(), ++number), text, SplitWords(text)};
        if (IsInclude(line.words)) {
            const int times = line.words.size() == 4 ? std::stoi(line.words[3]) : 1;
            for (int time = 0; time < times; ++time) Append(Included(file, line.words[1]), depth + 1, lines);
        } else if (!line.words.empty()) {
            lines.push_back(std::move(line));
        }
    }
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    std::vector<Line> lines;
    Append(file, 0, lines);
    return lines;
}

}  // namespace hm::autoplay
