/*
 * Keeps a template as raw data and turns it into blueprints on demand. Reading only splits the
 * data into parameters and body; `Expand` then fills in arguments and parses the result. `Nest`
 * expands anew for each use, while `Standalone` and `Prototype` work once with the defaults and
 * cache what they get.
 */
#include "platform/scene/TemplateAsset.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/Library.h"
#include "platform/core/Engine.h"
#include "platform/scene/ObjectBuilder.h"

namespace hm {
namespace {

const Node* FindEntry(const Node& map, std::string_view key) {
    const auto entry =
        std::ranges::find_if(map.Entries(), [&](const NodeEntry& e) { return e.key.Text() == key; });
    return entry == map.Entries().end() ? nullptr : &entry->value;
}

/// Puts a template's arguments into its body: `$name` stands for a whole value, `$(name)` for part of a text.
/// What holds no parameter is shared, not copied.
struct Substitution {
    Reader& reader;
    const Node& parameters;
    const Node& arguments;

    // An argument wins over the default, even one that is explicitly null. A name found in neither
    // is reported and becomes null, so that expansion can go on.
    Node ValueOf(const Node& use, std::string_view name) const {
        if (const Node* argument = FindEntry(arguments, name)) return *argument;
        if (const Node* fallback = FindEntry(parameters, name)) return *fallback;
        reader.Error(use, fmt::format("unknown parameter '{}'", name));
        return Node::Null(use.Where());
    }

    Node InScalar(const Node& node) const {
        if (node.Text().find('$') == std::string::npos) return node;
        std::string text = node.Text();
        // The rest of the text is the name, and the result is the node itself, so `$name` can
        // bring in a list or a map.
        if (text[0] == '$' && !text.starts_with("$(")) return ValueOf(node, text.substr(1));
        for (size_t open = 0; (open = text.find("$(", open)) != std::string::npos;) {
            const size_t close = text.find(')', open);
            if (!reader.Expect(close != std::string::npos, node, "a closing bracket")) break;
            const std::string value = ValueOf(node, text.substr(open + 2, close - open - 2)).Text();
            text.replace(open, close + 1 - open, value);
            // With n = 12, "door_$(n)_x" has `open` 5 and `close` 8; four characters give way to
            // two, and the search resumes at 7. Skipping the value means that a "$(" inside it is
            // not expanded again.
            open += value.size();
        }
        return Node::Scalar(node.Where(), std::move(text));
    }

    Node In(const Node& node) const {
        if (node.IsScalar()) return InScalar(node);
        bool changed = false;
        // A changed identity shows that something below was replaced; only then is this node
        // rebuilt. Keys of a map are left as written.
        const auto substitute = [&](Node& part) {
            const void* before = part.Identity();
            part = In(part);
            changed |= part.Identity() != before;
        };
        std::vector<Node> items(node.Items().begin(), node.Items().end());
        std::vector<NodeEntry> entries(node.Entries().begin(), node.Entries().end());
        for (Node& item : items) substitute(item);
        for (NodeEntry& entry : entries) substitute(entry.value);
        if (!changed) return node;
        return node.IsList() ? Node::List(node.Where(), std::move(items))
                             : Node::Map(node.Where(), std::move(entries));
    }
};

}  // namespace

HM_ASSET(TemplateAsset, "template");

void ReadValue(Reader& reader, const Node& node, TemplateAsset& asset) {
    reader.Expect(node.IsMap(), node, "an object");
    asset.parameters = node["params"];
    reader.Expect(asset.parameters.IsMap() || asset.parameters.IsNull(), asset.parameters,
                  "parameters with defaults");
    std::vector<NodeEntry> entries(node.Entries().begin(), node.Entries().end());
    std::erase_if(entries, [](const NodeEntry& entry) { return entry.key.Text() == "params"; });
    asset.body = Node::Map(node.Where(), std::move(entries));
}

Blueprint TemplateAsset::Nest(Reader& reader, const Node& use, const Node& arguments) const {
    nested = true;
    const Reader::InField inField(reader, "with");
    reader.Expect(arguments.IsMap() || arguments.IsNull(), arguments, "a map of arguments");
    for (const auto& [name, value] : arguments.Entries()) {
        if (!FindEntry(parameters, name.Text())) {
            reader.Error(name, fmt::format("'{}' has no parameter '{}'", Name(), name.Text()));
        }
    }
    // The body gets its own reader, since the caller's is inside the `with` field here.
    Reader bodyReader(Use<Library>().problems);
    return Expand(bodyReader, use, arguments);
}

Blueprint TemplateAsset::Expand(Reader& reader, const Node& use, const Node& arguments) const {
    // Set while the body is parsed, so a chain of nested uses that leads back here ends with an
    // error and an empty blueprint instead of endless recursion.
    if (expanding) {
        const Reader::InField inField(reader, "template");
        reader.Error(use, fmt::format("'{}' contains itself", Name()));
        return {};
    }
    const Node filled = parameters.IsNull() ? body : Substitution{reader, parameters, arguments}.In(body);
    expanding = true;
    Blueprint blueprint = Blueprint::From(reader, filled);
    expanding = false;
    if (filled["name"].IsNull() && !Name().empty()) blueprint.name = Name();
    return blueprint;
}

const Blueprint& TemplateAsset::Standalone() const {
    if (!standalone) {
        Reader reader(Use<Library>().problems);
        standalone = Expand(reader, body, {});
    }
    return *standalone;
}

const SceneObject& TemplateAsset::Prototype() const {
    if (!prototype) {
        ObjectBuilder builder;
        builder.prototypeOf = Name();
        // Stored before the fields are read, so a call that comes back here meanwhile gets this
        // object and does not build another.
        prototype = builder.Create(Standalone());
        builder.ReadFields();
    }
    return *prototype;
}

bool TemplateAsset::CheckIfDue() const {
    // A template that is only nested may make sense only with its arguments, so it is not tried
    // alone. One that is neither nested nor marked is checked.
    if (prototype || (nested && !instantiated)) return false;
    Prototype();
    return true;
}

}  // namespace hm
