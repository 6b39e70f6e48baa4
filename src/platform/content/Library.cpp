/*
 * Keeps the written definitions of all assets and turns each into an object when it is first asked
 * for. Add files every definition under its kind and name without reading its fields; Find, All,
 * Define and LoadAll all end in Load, which makes and reads the asset once. Reading a field can
 * lead back here through ReadAssetReference, so loads nest.
 */
#include "platform/content/Library.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace hm {
namespace {

// A local static, because HM_ASSET registers kinds during static initialisation, when a global map
// in this file might not be constructed yet.
std::map<std::string_view, AssetKind>& Kinds() {
    static std::map<std::string_view, AssetKind> kinds;
    return kinds;
}

const AssetKind& KindOf(const std::type_info& type) {
    for (const auto& [name, kind] : Kinds()) {
        if (*kind.type == type) return kind;
    }
    log::Fatal(fmt::format("the asset type {} has no HM_ASSET", type.name()));
}

Node Joined(const Node& first, const Node& second) {
    std::vector<Node> items(first.Items().begin(), first.Items().end());
    items.insert(items.end(), second.Items().begin(), second.Items().end());
    return Node::List(first.Where(), std::move(items));
}

}  // namespace

void Library::Add(const Node& file) {
    Reader(problems).Expect(file.IsMap() || file.IsNull(), file, "definitions of the form 'kind Name: ...'");
    for (const NodeEntry& definition : file.Entries()) AddDefinition(definition);
}

void Library::AddDefinition(const NodeEntry& definition) {
    const std::string& heading = definition.key.Text();
    Reader reader(problems);
    const Reader::InField field(reader, heading);
    // Splits at the first space, so a name may hold spaces itself: "kind Two Words" gives the name
    // "Two Words".
    const size_t space = heading.find(' ');
    if (!reader.Expect(space != std::string::npos, definition.key, "'kind Name'")) return;
    const auto known = Kinds().find(heading.substr(0, space));
    if (known == Kinds().end()) return reader.Error(definition.key, "unknown kind of asset");

    const AssetKind& kind = known->second;
    if (kind.joinsLists && !reader.Expect(definition.value.IsList(), definition.key, "a list")) return;
    const std::string name = heading.substr(space + 1);
    // The current size is the index that a new entry is about to get. Indices stay right when the
    // vector grows and moves its entries, as pointers would not.
    const auto [slot, isNew] = entryByName.try_emplace({kind.name, name}, entries.size());
    if (isNew) {
        entries.push_back({&kind, name, definition.value, nullptr});
    } else if (Node& earlier = entries[slot->second].source; kind.joinsLists) {
        // Lists [a, b] and then [c] become [a, b, c], which keeps the place of the first.
        earlier = Joined(earlier, definition.value);
    } else {
        reader.Error(definition.key, fmt::format("already defined at {}", earlier.Where().Text()));
    }
}

void Library::LoadAll() {
    for (Entry& entry : entries) LoadNamed(entry);
}

const Asset* Library::Find(const AssetKind& kind, std::string_view name) {
    const auto slot = entryByName.find({kind.name, std::string(name)});
    return slot == entryByName.end() ? nullptr : LoadNamed(entries[slot->second]);
}

std::vector<const Asset*> Library::All(const AssetKind& kind) {
    std::vector<const Asset*> assets;
    for (Entry& entry : entries) {
        // Comparing addresses works because every kind lives in the map of Kinds, which never
        // moves its elements.
        if (entry.kind == &kind) assets.push_back(LoadNamed(entry));
    }
    return assets;
}

const Asset* Library::Define(Reader& reader, const AssetKind& kind, const Node& node) {
    // Keyed by the node's identity, so reading the same node again gives the same asset. The
    // entry's copy of the node keeps that address from being reused, and a map keeps the entry in
    // place while nested definitions are added.
    return Load(
        nameless.try_emplace({kind.name, node.Identity()}, Entry{&kind, "", node, nullptr}).first->second,
        reader);
}

const Asset* Library::LoadNamed(Entry& entry) {
    // A fresh reader starts the field path at this asset, not at whichever asset happened to refer
    // to it first.
    Reader reader(problems);
    const Reader::InField field(reader, entry.name);
    return Load(entry, reader);
}

const Asset* Library::Load(Entry& entry, Reader& reader) {
    if (!entry.asset) {
        // Stored before its fields are read: if A refers to B and B back to A, the inner request
        // gets the unfinished A instead of recursing forever.
        entry.asset = entry.kind->make();
        entry.asset->assetName = entry.name;
        entry.kind->read(reader, entry.source, *entry.asset);
        entry.asset->loaded = true;
    }
    return entry.asset.get();
}

bool detail::RegisterAssetKind(const AssetKind& kind) {
    if (!Kinds().emplace(kind.name, kind).second)
        log::Fatal(fmt::format("two asset kinds are named {}", kind.name));
    // The result only gives HM_ASSET a value to initialise its constant with.
    return true;
}

const Asset* detail::FindAsset(const std::type_info& type, std::string_view name) {
    return Use<Library>().Find(KindOf(type), name);
}

std::vector<const Asset*> detail::AllAssets(const std::type_info& type) {
    return Use<Library>().All(KindOf(type));
}

const Asset* detail::ReadAssetReference(Reader& reader, const Node& node, const std::type_info& type) {
    const AssetKind& kind = KindOf(type);
    if (!node.IsScalar()) return Use<Library>().Define(reader, kind, node);
    const Asset* asset = Use<Library>().Find(kind, node.Text());
    if (!asset) reader.Error(node, fmt::format("unknown {} '{}'", kind.name, node.Text()));
    return asset;
}

}  // namespace hm
