#pragma once

#include <filesystem>

#include "platform/content/Asset.h"

namespace hm {

/// The engine's service that holds all game data.
class Library {
public:
    /// Takes in the definitions of one parsed file. Add every file before asking for an asset.
    void Add(const Node& file);
    /// Reads every asset that nothing has asked for yet.
    void LoadAll();

    const Asset* Find(const AssetKind& kind, std::string_view name);
    std::vector<const Asset*> All(const AssetKind& kind);
    /// The nameless asset that `node` defines.
    const Asset* Define(Reader& reader, const AssetKind& kind, const Node& node);

    Problems problems;
    /// The folder that the data came from, for assets that name a file in it.
    std::filesystem::path folder;

private:
    struct Entry {
        const AssetKind* kind;
        std::string name;
        Node source;
        std::unique_ptr<Asset> asset;
    };

    void AddDefinition(const NodeEntry& definition);
    static const Asset* Load(Entry& entry, Reader& reader);
    const Asset* LoadNamed(Entry& entry);

    std::vector<Entry> entries;
    std::map<std::pair<std::string_view, std::string>, size_t> entryByName;
    std::map<std::pair<std::string_view, const void*>, Entry> nameless;
};

}  // namespace hm
