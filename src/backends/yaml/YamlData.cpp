#include "backends/yaml/YamlData.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Parallel.h"

namespace hm {
namespace {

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
        Put(Node::Scalar(PlaceOf(mark), text), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchored.contains(anchor))
            problems.Add(PlaceOf(mark), "", "an alias stands inside its own anchor");
        Put(anchored[anchor], YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({PlaceOf(mark), anchor, {}});
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Put(Node::List(std::move(list.place), std::move(list.items)), list.anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({PlaceOf(mark), anchor, {}});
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
        Put(Node::Map(std::move(map.place), std::move(entries)), map.anchor);
    }

private:
    struct Collection {
        Place place;
        YAML::anchor_t anchor;
        std::vector<Node> items;  ///< For a map: keys and values in turn.
    };

    Collection Close() {
        Collection last = std::move(open.back());
        open.pop_back();
        return last;
    }

    void Put(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        if (open.empty()) {
            document = std::move(node);
        } else {
            open.back().items.push_back(std::move(node));
        }
    }

    std::shared_ptr<const std::string> file;
    Problems& problems;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchored;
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
    NodeBuilder builder(std::move(fileName), problems);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        if (parser.HandleNextDocument(builder)) parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        problems.Add(builder.PlaceOf(error.mark), "", error.msg);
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
