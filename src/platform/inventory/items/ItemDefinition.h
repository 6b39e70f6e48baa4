#pragma once

#include <cstdint>

#include "platform/inventory/items/ItemCategory.h"

namespace hm {

/// The attributes that the kit itself reads.
inline constexpr std::string_view kDropPrefabAttribute = "DropPrefab";
inline constexpr std::string_view kDroppableAttribute = "Droppable";
inline constexpr std::string_view kHeldPrefabAttribute = "HeldPrefab";
inline constexpr std::string_view kModelAttribute = "Model";

/// One sort of item (`item Crowbar:`). All items of a definition are alike, so a `const ItemDefinition*`
/// stands for the item itself. Its name is also the term under which the player reads it.
class ItemDefinition final : public Asset {
public:
    static void Describe(Fields<ItemDefinition>& fields);
    void OnRead(Reader& reader, const Node& node);

    /// The item that saved data means by `id`, or null.
    static const ItemDefinition* FromId(std::uint32_t id);
    /// Follows from the name, so it is the same in every run.
    std::uint32_t Id() const;

    /// The category that the item names itself.
    const ItemCategory& Category() const { return *category; }
    /// Whether it belongs to `other` or to one of its descendants; false for null.
    bool IsIn(const ItemCategory* other) const { return category && category->IsWithin(other); }

    /// The item's own value, else its category's; or null.
    const ItemAttributeValue* FindAttribute(std::string_view name) const;
    /// Null when the attribute is missing or of another type.
    template <class T>
    const T* Attribute(std::string_view name) const {
        return std::get_if<T>(FindAttribute(name));
    }
    template <class T>
    T AttributeOr(std::string_view name, T fallback) const {
        const T* value = Attribute<T>(name);
        return value ? *value : fallback;
    }
    /// What the item becomes when it lies in the world; may be unset.
    Template DropPrefab() const { return AttributeOr(kDropPrefabAttribute, Template()); }

    /// May be null.
    const Model* GetModel() const { return AttributeOr<const Model*>(kModelAttribute, nullptr); }

    /// Its own actions and then its category's.
    std::vector<ItemAction*> Actions() const;

private:
    const ItemCategory* category = nullptr;
    ItemAttributes attributes;
    std::vector<std::unique_ptr<ItemAction>> actions;
};

}  // namespace hm
