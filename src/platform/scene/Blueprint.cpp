/*
 * Turns a data node into a `Blueprint`. `From` starts with the named template, if there is one,
 * and `Apply` then lays the node's own entries over it in the order they are written. Keys that
 * begin with a capital are components, which merge with those already there; the rest set
 * properties, append children or change existing children through `overrides`. Mistakes go to the
 * reader, and the work carries on with what remains.
 */
#include "platform/scene/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Layer.h"
#include "platform/scene/TemplateAsset.h"

namespace hm {
namespace {

// Searches breadth first, so the first name of the path may lie at any depth and the shallowest
// match wins. The rest of the path is then sought below that match alone: for "Arm/Hand", an "Arm"
// without a "Hand" gives null even if another "Arm" has one. The queue points into the `children`
// vectors, which must not change meanwhile.
Blueprint* FindChild(Blueprint& parent, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Blueprint*> queue{&parent};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (Blueprint& child : queue[i]->children) {
            if (child.name == path.substr(0, slash)) {
                return slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void ApplyComponent(Reader& reader, const NodeEntry& entry, Blueprint& blueprint) {
    const std::string& key = entry.key.Text();
    // "Light#2" looks up the type "Light". Without a '#', `find` gives `npos` and the whole key is
    // taken.
    const ComponentType* type = ComponentType::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type) return reader.Error(entry.key, "unknown component type");
    if (!reader.Expect(entry.value.IsMap() || entry.value.IsNull(), entry.value, "a map of fields")) return;

    // The whole key identifies the part, number included, so a key that a template has used
    // changes that part instead of adding another.
    auto part = std::ranges::find(blueprint.components, key, &Blueprint::Part::key);
    if (part == blueprint.components.end()) part = blueprint.components.insert(part, {type, key, {}});
    std::vector<NodeEntry> fields(part->fields.Entries().begin(), part->fields.Entries().end());
    for (const NodeEntry& field : entry.value.Entries()) {
        if (field.key.Text() == "enabled") {
            // The switch belongs to the part and stays out of the fields that the component will
            // read.
            const Reader::InField inField(reader, "enabled");
            ReadValue(reader, field.value, part->enabled);
        } else {
            // A field is replaced whole, with no merging inside it: {range: 5, size: 2} changed by
            // {range: 8} becomes {size: 2, range: 8}.
            std::erase_if(fields, [&](const NodeEntry& old) { return old.key.Text() == field.key.Text(); });
            fields.push_back(field);
        }
    }
    part->fields = Node::Map(entry.key.Where(), std::move(fields));
}

void Apply(Reader& reader, const Node& node, Blueprint& blueprint);

void ApplyOverrides(Reader& reader, const Node& node, Blueprint& blueprint) {
    reader.Expect(node.IsMap(), node, "a map from the names of children to their changes");
    for (const auto& [path, changes] : node.Entries()) {
        const Reader::InField inField(reader, path.Text());
        Blueprint* child = FindChild(blueprint, path.Text());
        if (!child) {
            reader.Error(path, fmt::format("'{}' has no such child", blueprint.name));
        } else if (!changes["template"].IsNull()) {
            reader.Error(changes["template"], "an override cannot change a child's template");
        } else {
            // `Apply` and not `From`, so that whatever the changes leave out keeps the value the
            // child already has.
            Apply(reader, changes, *child);
        }
    }
}

// Appends to the children a template brought, and flattens nested lists in order: [a, [b, c],
// null] adds a, b and c.
void AddChildren(Reader& reader, const Node& node, Blueprint& blueprint) {
    if (!node.IsNull()) reader.Expect(node.IsList(), node, "a list of children");
    for (const Node& child : node.Items()) {
        // A template's parameter may stand for a list of children, or for none.
        if (child.IsList() || child.IsNull()) {
            AddChildren(reader, child, blueprint);
        } else {
            blueprint.children.push_back(Blueprint::From(reader, child));
        }
    }
}

void ApplyProperty(Reader& reader, const NodeEntry& entry, Blueprint& blueprint) {
    const std::string& key = entry.key.Text();
    if (key == "name") return ReadValue(reader, entry.value, blueprint.name);
    if (key == "tag") return ReadValue(reader, entry.value, blueprint.tag);
    if (key == "active") return ReadValue(reader, entry.value, blueprint.active);
    if (key == "position") return ReadValue(reader, entry.value, blueprint.position);
    if (key == "rotation") return ReadValue(reader, entry.value, blueprint.rotation);
    if (key == "scale") return ReadValue(reader, entry.value, blueprint.scale);
    if (key == "overrides") return ApplyOverrides(reader, entry.value, blueprint);
    if (key == "layer") {
        blueprint.layer = ReadLayer(reader, entry.value);
    } else if (key != "template" && key != "with") {
        // `template` and `with` get past this, as `From` reads them before the properties are
        // applied.
        reader.Error(entry.key, "unknown field");
    }
}

void Apply(Reader& reader, const Node& node, Blueprint& blueprint) {
    if (!reader.Expect(node.IsMap(), node, "an object")) return;
    for (const NodeEntry& entry : node.Entries()) {
        const std::string& key = entry.key.Text();
        if (key == "children") {
            AddChildren(reader, entry.value, blueprint);
            continue;
        }
        const Reader::InField inField(reader, key);
        // The cast is needed because `isupper` is undefined for negative values. An empty key
        // yields the terminating zero and so ends up as an unknown field.
        if (std::isupper(static_cast<unsigned char>(key.c_str()[0]))) {
            ApplyComponent(reader, entry, blueprint);
        } else if (!entry.value.IsNull()) {
            // A null property is skipped and leaves the value from the template or the default.
            ApplyProperty(reader, entry, blueprint);
        }
    }
}

}  // namespace

Blueprint Blueprint::From(Reader& reader, const Node& node) {
    Blueprint blueprint;
    if (const Node& name = node["template"]; !name.IsNull()) {
        const TemplateAsset* base = nullptr;
        if (const Reader::InField inField(reader, "template");
            reader.Expect(name.IsScalar(), name, "a name")) {
            ReadValue(reader, name, base);
        }
        // If no template was found, the node's own entries are still applied to an empty
        // blueprint, so their mistakes are reported too.
        if (base) blueprint = base->Nest(reader, name, node["with"]);
    } else if (!node["with"].IsNull()) {
        reader.Error(node["with"], "'with' needs a template");
    }
    Apply(reader, node, blueprint);
    return blueprint;
}

}  // namespace hm
