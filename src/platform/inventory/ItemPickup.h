#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AudioClip;

/// Items lying in the world: hands what the `Inventory` on its object holds to whoever takes it.
class ItemPickup final : public Component {
public:
    static void Describe(Type<ItemPickup>& type);

    /// Whether the character's inventory accepts all that lies here.
    bool CanBeTakenBy(const SceneObject& character) const;
    /// Gives the items, if they can be taken. The object then goes back to the pool; one that the pool did
    /// not make is deactivated, which a saver can record.
    void GiveTo(SceneObject& character);

private:
    bool equip = true;  ///< An equippable item goes straight into the hand.
    const AudioClip* sound = nullptr;
    SceneEvent onTaken;
};

}  // namespace hm
