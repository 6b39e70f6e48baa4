#pragma once

#include <concepts>
#include <typeinfo>

#include "platform/content/Fields.h"

namespace hm {

/// A named piece of game data, written `kind Name: ...` at the top level of any data file. Assets live as
/// long as the engine, so they are held by plain `const` pointers. A field of such a type takes an asset's
/// name, or a map that defines a nameless one on the spot.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return assetName; }
    /// False while its fields are being read, which another asset sees only if the two refer to each other.
    bool IsLoaded() const { return loaded; }

private:
    friend class Library;

    std::string assetName;
    bool loaded = false;
};

struct AssetKind {
    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<Asset> (*make)();
    void (*read)(Reader&, const Node&, Asset&);
    bool joinsLists;  ///< One asset may be written in several places, as lists that are joined in file order.
};

namespace detail {

bool RegisterAssetKind(const AssetKind& kind);
const Asset* FindAsset(const std::type_info& type, std::string_view name);
std::vector<const Asset*> AllAssets(const std::type_info& type);
const Asset* ReadAssetReference(Reader& reader, const Node& node, const std::type_info& type);

template <class T>
bool RegisterAsset(std::string_view kind) {
    return RegisterAssetKind(
        {kind, &typeid(T), []() -> std::unique_ptr<Asset> {
        return std::make_unique<T>(); },
         [](Reader& reader, const Node& node, Asset& asset) {
        ReadValue(reader, node, static_cast<T&>(asset)); },
         requires { T::kJoinsLists;
}
}  // namespace detail
);
}  // namespace hm

}  // namespace detail

/// The asset of that type and name, or null.
template <std::derived_from<Asset> T>
const T* FindAsset(std::string_view name) {
    return static_cast<const T*>(detail::FindAsset(typeid(T), name));
}

/// Every named asset of a type, in the order of the files and within them.
template <std::derived_from<Asset> T>
std::vector<const T*> AllAssets() {
    std::vector<const T*> assets;
    for (const Asset* asset : detail::AllAssets(typeid(T))) assets.push_back(static_cast<const T*>(asset));
    return assets;
}

template <std::derived_from<Asset> T>
void ReadValue(Reader& reader, const Node& node, const T*& value) {
    value = static_cast<const T*>(detail::ReadAssetReference(reader, node, typeid(T)));
}

}  // namespace hm

/// Makes `Class` the asset of the one-word `kind`. The class has a `Describe` or a `ReadValue`. Stands in its
/// source file.
#define HM_ASSET(Class, kind) \
    [[maybe_unused]] static const bool kRegistered##Class = ::hm::detail::RegisterAsset<Class>(kind)
