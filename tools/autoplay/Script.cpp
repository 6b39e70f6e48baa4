#include "autoplay/Script.h"

#include <fmt/core.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace hm::autoplay {
namespace {

constexpr int kDeepestInclude = 16;

void Append(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: the script cannot be read", file.string()));
    if (depth > kDeepestInclude)
        throw std::runtime_error(fmt::format("{}: the script includes itself", file.string()));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        Line line{fmt::format("{}:{}", file.string(), ++number), text, SplitWords(text)};
        if (line.words.size() == 2 && line.words[0] == "include") {
            Append(file.parent_path() / line.words[1], depth + 1, lines);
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
