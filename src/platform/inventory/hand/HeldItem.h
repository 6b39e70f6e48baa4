#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"
#include "platform/store/StoredValue.h"

namespace hm {

class AudioClip;
class InventoryBridge;
class ItemDefinition;

/// A component of a held item's object that has something to save, such as the rounds in a magazine.
class HeldItemState {
public:
    virtual StoredValue Record() const = 0;
    virtual void Restore(const StoredValue& record) = 0;

protected:
    ~HeldItemState() = default;
};

/// The root of the object that stands for an equippable item on a body: an instance of the item's
/// "HeldPrefab", which exists and is active for as long as the body carries the item. Only its `view` is
/// hidden while the item is put away. What the item can do is up to further components on the same object;
/// `Item` and `Holder` are known to them from their creation step on.
class HeldItem final : public Component {
public:
    static constexpr bool kGoesFirst = true;
    static void Describe(Type<HeldItem>& type);

    const ItemDefinition* Item() const { return item; }
    /// Null on an instance that no bridge made.
    InventoryBridge* Holder() const;
    /// From the start of raising it to the end of lowering it.
    bool IsInHand() const { return inHand; }
    /// In the hand, fully raised and not about to be put away: it may be used.
    bool IsReady() const;
    /// What the player sees of it. The hand moves the root, so recoil and swings are free to move this.
    SceneObject* View() const { return view; }

    void OnCreate() override;

    /// These fire together with the scene events of the same names.
    Event<> onEquip;
    Event<> onUnequip;
    /// Fires the scene event `onEquip` alone.
    void FireEquipEvent() const { equipEvent.Fire(); }

    int monitorId = 0;  ///< The slot monitor that shows the item.

private:
    friend class InventoryBridge;

    void SetInHand(bool held);

    Ref<SceneObject> view;
    Ref<SceneObject> firstPersonOnly;  ///< Such as the human's arm.
    const AudioClip* equipSound = nullptr;
    SceneEvent equipEvent;
    SceneEvent unequipEvent;
    const ItemDefinition* item = nullptr;
    bool inHand = false;
};

}  // namespace hm
