/*
 * Follows the attached character's equip, unequip and ammunition events and shows a matching item
 * in this slot. OnEquipItem filters by id, sets the icon and picks the component that uses
 * ammunition as `consumer`. ShowCounts then rewrites the numbers whenever the magazine or
 * inventory changes, and does nothing while `consumer` is null. ResetMonitor returns the slot to
 * its default icon.
 */
#include "platform/character/camera/CharacterMonitor.h"
#include "platform/core/Engine.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/items/ItemIcons.h"
#include "platform/scene/Type.h"
#include "platform/weapons/UsableItem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

/// One of the HUD's weapon slots: while an item of its id is in the hand, that item's icon and ammunition.
class MySlotItemMonitor final : public CharacterMonitor {
public:
    static void Describe(Type<MySlotItemMonitor>& type) {
        type.Base<CharacterMonitor>()
            .Field("m_ID", &MySlotItemMonitor::m_ID)
            .Field("m_ItemIcon", &MySlotItemMonitor::m_ItemIcon)
            .Field("m_DefaultSpriteIcon", &MySlotItemMonitor::m_DefaultSpriteIcon)
            .Field("m_ItemActionID", &MySlotItemMonitor::m_ItemActionID, NotNegative)
            .Field("m_CountParent", &MySlotItemMonitor::m_CountParent)
            .Field("m_PrimaryCount", &MySlotItemMonitor::m_PrimaryCount)
            .Field("m_LoadedCount", &MySlotItemMonitor::m_LoadedCount)
            .Field("m_UnloadedCount", &MySlotItemMonitor::m_UnloadedCount)
            .Field("highlight", &MySlotItemMonitor::highlight);
    }

    void OnCreate() override {
        // An icon set in the data wins; otherwise the image on this same object is used.
        if (!m_ItemIcon) m_ItemIcon = Object().Get<Image>();
        CharacterMonitor::OnCreate();
    }

private:
    void OnAttachCharacter(SceneObject* character) override {
        // Runs before the new character is looked at, so the last one's item is dropped even if
        // the new one is null or has no inventory.
        ResetMonitor();
        DisableCountText();
        CharacterMonitor::OnAttachCharacter(character);
        m_CharacterInventory = character ? character->Get<Inventory>() : nullptr;
        if (!m_CharacterInventory) return;
        Object().SetActive(true);

        const Lifetime& attached = WhileAttached();
        character->Bus(kOnAbilityWillEquipItem).Subscribe(attached, [this](HeldItem& item, int) {
            OnEquipItem(item);
        });
        // An item can leave the inventory as well as the hand, so both events lead to the same
        // handler.
        for (const auto& event : {kOnAbilityUnequipItemComplete, kOnInventoryRemoveItem})
            character->Bus(event).Subscribe(attached, [this](HeldItem& item, int) { OnUnequipItem(item); });
        character->Bus(kOnItemLoadedChange).Subscribe(attached, [this](UsableItem&) { ShowCounts(); });
        character->Bus(kInventoryOnUpdate).Subscribe(attached, [this] { ShowCounts(); });

        const auto* bridge = character->Get<InventoryBridge>();
        // An item already in hand was equipped before these subscriptions existed, so it is shown
        // from here.
        if (bridge && bridge->ActiveHeldItem()) OnEquipItem(*bridge->ActiveHeldItem());
    }

    void OnEquipItem(HeldItem& item) {
        // Every slot hears of every equipped item; the id decides which of them shows it.
        if (item.monitorId != m_ID) return;
        m_EquippedItem = item;
        if (m_ItemIcon) m_ItemIcon->SetSprite(Use<ItemIcons>().Of(item.Item()));
        if (highlight) highlight->SetActive(true);
        Object().SetActive(true);

        const std::vector<UsableItem*> actions = item.Object().GetAll<UsableItem>();
        // With two usable components, an id of 1 picks the second and an id of 2 picks none. The
        // field is declared NotNegative, so only the upper end is tested.
        consumer = m_ItemActionID < std::ssize(actions) ? actions[m_ItemActionID] : nullptr;
        // From here on, a consumer that is set has ammunition, which ShowCounts relies on.
        if (consumer && !consumer->Ammunition()) consumer = nullptr;
        if (!consumer) return DisableCountText();
        // Without a magazine one total is shown; with one, the loaded and carried amounts appear
        // separately.
        const bool hasMagazine = consumer->Loaded() != UsableItem::kNoMagazine;
        EnableCounts(!hasMagazine, hasMagazine);
        ShowCounts();
    }

    void OnUnequipItem(const HeldItem& item) {
        DisableCountText();
        if (&item == m_EquippedItem) ResetMonitor();
    }

    void ResetMonitor() {
        m_EquippedItem = nullptr;
        consumer = nullptr;
        if (m_ItemIcon) m_ItemIcon->SetSprite(m_DefaultSpriteIcon);
        if (highlight) highlight->SetActive(false);
    }

    void DisableCountText() const { EnableCounts(false, false); }

    void EnableCounts(bool total, bool split) const {
        // The parent is needed by either layout, so it is off only when both are.
        if (m_CountParent) m_CountParent->SetActive(total || split);
        if (m_PrimaryCount) m_PrimaryCount->SetEnabled(total);
        if (m_LoadedCount) m_LoadedCount->SetEnabled(split);
        if (m_UnloadedCount) m_UnloadedCount->SetEnabled(split);
    }

    void ShowCounts() const {
        if (!consumer) return;
        // A consumer is set only after an inventory was found, and cleared before the inventory is
        // replaced, so the test above covers a character without one.
        const std::string carried = std::to_string(m_CharacterInventory->Amount(consumer->Ammunition()));
        if (m_PrimaryCount) m_PrimaryCount->SetText(carried);
        if (m_UnloadedCount) m_UnloadedCount->SetText(carried);
        // All the texts are written, whichever are enabled. With 12 loaded and 30 carried, this
        // one reads 12 and the other two 30, while EnableCounts has decided which are seen.
        if (m_LoadedCount) m_LoadedCount->SetText(std::to_string(consumer->Loaded()));
    }

    int m_ID = 0;
    Ref<Image> m_ItemIcon;
    Sprite m_DefaultSpriteIcon;
    int m_ItemActionID = 0;  ///< Which of the item's usable components consumes the ammunition.
    Ref<SceneObject> m_CountParent;
    Ref<Text> m_PrimaryCount;  ///< All that is carried, for a weapon without a magazine.
    Ref<Text> m_LoadedCount;
    Ref<Text> m_UnloadedCount;
    Ref<SceneObject> highlight;  ///< Active while an item is shown.

    Ref<Inventory> m_CharacterInventory;
    Ref<HeldItem> m_EquippedItem;
    Ref<UsableItem> consumer;
};

}  // namespace

HM_COMPONENT(MySlotItemMonitor);

}  // namespace hm
