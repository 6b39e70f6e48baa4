/*
 * Offers the HUD's presets and texts as named operations, and looks the HUD up at each call, so
 * that a scene without one ignores them. Both kinds of text pass through MaySend, which can limit
 * them to one. On an object with a HeldItem it also repeats the equip event after a change of
 * body.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "platform/inventory/hand/HeldItem.h"
#include "platform/localisation/Term.h"
#include "platform/scene/Type.h"

namespace hm {

/// Lets scene events, mostly those of an item in the hand, reach the heads-up display.
class HUDHelper final : public Component {
public:
    static void Describe(Type<HUDHelper>& type) {
        type.Field("onceSendText", &HUDHelper::onceSendText)
            .Operation("DisableAllButtons", &HUDHelper::Pass<&HUDManager::DisableAllButtons>)
            .Operation("PresetWeapon", &HUDHelper::Pass<&HUDManager::PresetWeapon>)
            .Operation("PresetMeleeWeapon", &HUDHelper::Pass<&HUDManager::PresetMeleeWeapon>)
            .Operation("PresetWeaponWithZoom", &HUDHelper::Pass<&HUDManager::PresetWeaponWithZoom>)
            .Operation("PresetItem", &HUDHelper::Pass<&HUDManager::PresetItem>)
            .Operation("PresetWalkie", &HUDHelper::Pass<&HUDManager::PresetWalkie>)
            .Operation("SetCustomFireIcon", &HUDHelper::SetCustomFireIcon)
            .Operation("TextDialog", &HUDHelper::TextDialog)
            .Operation("TextNotification", &HUDHelper::TextNotification);
    }

    void SetCustomFireIcon(const Sprite& icon) const {
        if (const HUDManager* hud = GlobalHUD::HUDManager()) hud->SetCustomFireIcon(icon);
    }

    void TextDialog(const Term& term) {
        if (MaySend()) GlobalHUD::Dialog(term.name);
    }

    void TextNotification(const Term& term) {
        if (MaySend()) GlobalHUD::Notification(term.name);
    }

    void OnCreate() override {
        item = Object().Get<HeldItem>();
        // An object that is no held item still serves the operations; it only has no equip event
        // to repeat.
        if (!item) return;
        SwitchCharacter::onSwitchCharacter.Subscribe(
            *this, [this](auto, SceneObject& body) { OnSwitchCharacter(body); });
    }

private:
    /// A change of body hides the item buttons, but the item is still in that body's hand.
    void OnSwitchCharacter(const SceneObject& body) const {
        // The test against the new body keeps items in the hands of other bodies from firing too.
        if (item && item->IsInHand() && Object().IsWithin(body)) item->FireEquipEvent();
    }

    // The HUD method is a template argument, so one body serves all the operations without
    // parameters. A method that takes an argument needs its own wrapper, like SetCustomFireIcon.
    template <void (HUDManager::*Operation)() const>
    void Pass() const {
        if (const HUDManager* hud = GlobalHUD::HUDManager()) (hud->*Operation)();
    }

    // Marks a text as sent and refuses only if one was sent before and onceSendText is set. With
    // it set, the first call gives !(false && true), so true, and the second !(true && true), so
    // false. Dialogs and notifications share the mark, so either uses up the other's turn.
    bool MaySend() { return !(std::exchange(textSended, true) && onceSendText); }

    Ref<HeldItem> item;
    bool onceSendText = false;
    bool textSended = false;
};

HM_COMPONENT(HUDHelper);

}  // namespace hm
