/*
 * Replaces a weapon's icon with that of its chosen skin each time the component is enabled,
 * through a routine that does its work at the end of the frame.
 */
#include "game/Skins/Item.h"
#include "game/Skins/Skin.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/inventory/hand/HeldItem.h"
#include "platform/inventory/items/ItemIcons.h"
#include "platform/scene/Type.h"

namespace hm {

/// Gives a carried weapon's icon, in the slots and the inventory alike, the look of its chosen skin.
class SetSkinIcon final : public Component {
public:
    static void Describe(Type<SetSkinIcon>& type) { type.Field("item", &SetSkinIcon::item); }

    void OnCreate() override { characterItem = Object().Get<HeldItem>(); }
    void OnEnable() override { Start(ShowChosenSkin()); }

private:
    Routine ShowChosenSkin() {
        // The choice is read after the wait, so one saved earlier in the same frame still counts.
        co_await EndOfFrame();
        if (!item) co_return;
        const Skin* skin = item->FindSkin(item->ChosenSkinID());
        if (!skin) co_return;
        // The held item's definition wins when the object has a HeldItem; the shop item's own
        // definition serves otherwise.
        const ItemDefinition* weapon = characterItem ? characterItem->Item() : item->ItemDefinition();
        if (weapon) Use<ItemIcons>().Override(weapon, skin->GetIcon());
    }

    const Item* item = nullptr;
    Ref<HeldItem> characterItem;
};

HM_COMPONENT(SetSkinIcon);

}  // namespace hm
