#include "backends/yaml/YamlData.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

#include "platform/core/Parallel.h"

namespace hm {
namespace {

/// What aliases may add to one file, counted in values. The data's own use of them adds under a thousand; a
/// file of aliases of aliases would otherwise grow without end as it is read.
constexpr std::uint64_t kMostAliasedValues = 100'000;

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

size_t IndentOf(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

bool IsBlank(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

/// Whether a line opens a literal or folded text, whose lines below hold anything.
bool OpensBlockText(std::string_view line) {
    const size_t end = line.find_last_not_of(" \t\r");
    if (end == std::string_view::npos) return false;
    size_t at = end;
    while (at > 0 &&
           (line[at] == '-' || line[at] == '+' || std::isdigit(static_cast<unsigned char>(line[at]))))
        --at;
    return (line[at] == '|' || line[at] == '>') && (at == 0 || line[at - 1] == ' ');
}

/// A quoted text may go on over several lines, each indented deeper than the line that opened it. Where a
/// line comes back to that depth or less, the quote was left open: the parser would read on to the next quote
/// and report whatever that leaves, lines later, or nothing at all. Names the line of each such quote.
void FindOpenQuotes(std::string_view text, const std::shared_ptr<const std::string>& file,
                    Problems& problems) {
    struct Open {
        char quote;
        int line;
        size_t indent;
        std::string key;
    };
    std::optional<Open> open;
    std::optional<size_t> blockIndent;  ///< While inside a literal or folded text: the depth of its key.
    int number = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (blockIndent) {
            if (IsBlank(line) || IndentOf(line) > *blockIndent) continue;
            blockIndent.reset();
        }
        if (open && !IsBlank(line) && IndentOf(line) <= open->indent) {
            problems.Add({file, open->line}, open->key,
                         fmt::format("the quote {} opened here is not closed", open->quote));
            open.reset();
        }
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (open) {
                if (open->quote == '"' && c == '\\') {
                    ++i;
                } else if (c == open->quote && open->quote == '\'' && i + 1 < line.size() &&
                           line[i + 1] == '\'') {
                    ++i;
                } else if (c == open->quote) {
                    open.reset();
                }
                continue;
            }
            if (c == '#' && (i == 0 || line[i - 1] == ' ')) break;
            if (c != '"' && c != '\'') continue;
            // A quote opens a text only where one may begin: after a key, a dash, a bracket or a comma.
            if (std::string_view(" [{,").find(i == 0 ? ' ' : line[i - 1]) == std::string_view::npos) continue;
            const size_t last = i == 0 ? std::string_view::npos : line.find_last_not_of(' ', i - 1);
            if (last != std::string_view::npos &&
                std::string_view(":-[{,?").find(line[last]) == std::string_view::npos)
                continue;
            std::string key;
            if (last != std::string_view::npos && line[last] == ':') {
                const size_t from = line.find_last_of("{,-", last);
                const std::string_view written =
                    line.substr(from == std::string_view::npos ? 0 : from + 1,
                                last - (from == std::string_view::npos ? 0 : from + 1));
                const size_t first = written.find_first_not_of(' ');
                if (first != std::string_view::npos) key = written.substr(first);
            }
            open = Open{c, number, IndentOf(line), key};
        }
        if (!open && OpensBlockText(line)) blockIndent = IndentOf(line);
    }
    if (open)
        problems.Add({file, open->line}, open->key,
                     fmt::format("the quote {} opened here is not closed", open->quote));
}

/// Builds nodes straight from the parser's events.
class NodeBuilder final : public YAML::EventHandler {
public:
    NodeBuilder(std::string fileName, Problems& found)
        : file(std::make_shared<const std::string>(std::move(fileName))), problems(found) {}

    Place PlaceOf(const YAML::Mark& mark) const { return {file, mark.line + 1}; }
    const Node& Document() const { return document; }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (!document.IsNull()) problems.Add(PlaceOf(mark), "", "a file holds one document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Put(Node::Null(PlaceOf(mark)), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& text) override {
        if (!IsUtf8(text)) problems.Add(PlaceOf(mark), FieldPath(), "the text is not valid UTF-8");
        Put(Node::Scalar(PlaceOf(mark), text), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchored.contains(anchor))
            problems.Add(PlaceOf(mark), "", "an alias stands inside its own anchor");
        const std::uint64_t weight = weights[anchor];
        aliased = std::min(aliased + weight, kMostAliasedValues + 1);
        if (aliased > kMostAliasedValues) {
            if (!std::exchange(tooManyAliased, true))
                problems.Add(
                    PlaceOf(mark), FieldPath(),
                    fmt::format("aliases here make the file more than {} values longer", kMostAliasedValues));
            return Put(Node::Null(PlaceOf(mark)), YAML::NullAnchor);
        }
        Put(anchored[anchor], YAML::NullAnchor, weight);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value style) override {
        open.push_back({PlaceOf(mark), anchor, {}, false, style == YAML::EmitterStyle::Flow});
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Put(Node::List(std::move(list.place), std::move(list.items)), list.anchor, list.weight);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override {
        open.push_back({PlaceOf(mark), anchor, {}, true, style == YAML::EmitterStyle::Flow});
    }

    void OnMapEnd() override {
        Collection map = Close();
        std::vector<NodeEntry> entries;
        entries.reserve(map.items.size() / 2);
        for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            const Node& value = map.items[i + 1];
            if (!key.IsScalar()) {
                problems.Add(key.Where(), "", "a key must be a plain text");
            } else if (std::ranges::any_of(entries,
                                           [&](const NodeEntry& e) { return e.key.Text() == key.Text(); })) {
                problems.Add(key.Where(), key.Text(), "duplicate key");
            } else {
                // The parser places a missing value at whatever follows it.
                entries.push_back({key, value.IsNull() ? Node::Null(key.Where()) : value});
            }
        }
        Put(Node::Map(std::move(map.place), std::move(entries)), map.anchor, map.weight);
    }

    /// The innermost list or map written in brackets that is still open: where the parser has given up on
    /// one, the bracket is at fault, not the line at which the parser noticed.
    struct Bracket {
        Place place;
        std::string field;
        char opening;
    };
    std::optional<Bracket> OpenBracket() const {
        for (size_t depth = open.size(); depth-- > 0;) {
            if (open[depth].flow)
                return Bracket{open[depth].place, FieldPath(depth), open[depth].isMap ? '{' : '['};
        }
        return std::nullopt;
    }

    /// The path of keys and indices to the value being read, or to the collection open at `depth`.
    std::string FieldPath(size_t depth = SIZE_MAX) const {
        std::string path;
        for (const Collection& each : std::span(open).first(std::min(depth, open.size()))) {
            if (!each.isMap) {
                path += fmt::format("[{}]", each.items.size());
            } else if (each.items.size() % 2 == 1) {
                path += (path.empty() ? "" : ".") + each.items.back().Text();
            }
        }
        return path;
    }

private:
    struct Collection {
        Place place;
        YAML::anchor_t anchor;
        std::vector<Node> items;  ///< For a map: keys and values in turn.
        bool isMap = false;
        bool flow = false;
        std::uint64_t weight = 1;  ///< How many values it stands for, those of its aliases included.
    };

    Collection Close() {
        Collection last = std::move(open.back());
        open.pop_back();
        return last;
    }

    void Put(Node node, YAML::anchor_t anchor, std::uint64_t weight = 1) {
        if (anchor != YAML::NullAnchor) {
            anchored[anchor] = node;
            weights[anchor] = weight;
        }
        if (open.empty()) {
            document = std::move(node);
        } else {
            open.back().items.push_back(std::move(node));
            open.back().weight = std::min(open.back().weight + weight, kMostAliasedValues + 1);
        }
    }

    std::shared_ptr<const std::string> file;
    Problems& problems;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchored;
    std::map<YAML::anchor_t, std::uint64_t> weights;
    std::uint64_t aliased = 0;  ///< What aliases have added so far.
    bool tooManyAliased = false;
    Node document;
};

struct DataFile {
    std::filesystem::path path;
    Node contents;
    Problems problems;
};

void ReportFile(Problems& problems, const std::filesystem::path& path, std::string_view message) {
    problems.Add({std::make_shared<const std::string>(path.string()), 0}, "", message);
}

void ReadFile(DataFile& file) {
    std::ifstream stream(file.path);
    if (!stream) return ReportFile(file.problems, file.path, "the file cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    file.contents = ParseYaml(text.str(), file.path.string(), file.problems);
}

}  // namespace

Node ParseYaml(const std::string& text, std::string fileName, Problems& problems) {
    // An open quote is reported at its own line, and what the parser makes of the rest is only its echo.
    Problems quotes;
    const auto file = std::make_shared<const std::string>(fileName);
    FindOpenQuotes(text, file, quotes);
    if (!quotes.Lines().empty()) {
        problems.Add(quotes);
        return {};
    }
    NodeBuilder builder(std::move(fileName), problems);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        if (parser.HandleNextDocument(builder)) parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        const Place noticed = builder.PlaceOf(error.mark);
        const auto bracket = builder.OpenBracket();
        if (bracket && bracket->place.line != noticed.line && error.msg.find("flow") != std::string::npos) {
            problems.Add(bracket->place, bracket->field,
                         fmt::format("this '{}' is not closed (the parser gave up at line {})",
                                     bracket->opening, noticed.line));
        } else {
            problems.Add(noticed, "", error.msg);
        }
        return {};
    }
    return builder.Document();
}

void AddYamlFolder(Library& library, const std::filesystem::path& folder) {
    library.folder = folder;
    std::vector<DataFile> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".yaml") files.push_back({entry->path(), {}, {}});
    }
    if (error)
        return ReportFile(library.problems, folder, "the data folder cannot be read: " + error.message());
    if (files.empty()) return ReportFile(library.problems, folder, "the folder holds no game data");
    std::ranges::sort(files, {}, &DataFile::path);

    // Parsing is most of the start-up time, and the files are independent.
    ForEachInParallel(files.size(), [&](size_t i) { ReadFile(files[i]); });

    for (const DataFile& file : files) {
        library.problems.Add(file.problems);
        library.Add(file.contents);
    }
}

}  // namespace hm
