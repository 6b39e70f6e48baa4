#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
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

private:
    template <void (HUDManager::*Operation)() const>
    void Pass() const {
        if (const HUDManager* hud = GlobalHUD::HUDManager()) (hud->*Operation)();
    }

    bool MaySend() { return !(std::exchange(textSended, true) && onceSendText); }

    bool onceSendText = false;
    bool textSended = false;
};

HM_COMPONENT(HUDHelper);

}  // namespace hm
