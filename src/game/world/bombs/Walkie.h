#pragma once

#include "game/HUDManager/GlobalHUD.h"
#include "game/core/END.h"
#include "game/ui/popup/CreateButtonsListener.h"
#include "platform/inventory/hand/HeldItem.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

/// The zone around the laboratory in which the detonator refuses to fire. Scene events set and clear its
/// flag.
class TriggerBoom final : public Component {
public:
    static void Describe(Type<TriggerBoom>& type) {
        type.Operation("SetInTrigger", &TriggerBoom::SetInTrigger)
            .Operation("TriggerExit", &TriggerBoom::TriggerExit);
    }

    static TriggerBoom* Instance() { return Single<TriggerBoom>(); }

    void SetInTrigger(bool inside) { InTrigger = inside; }
    void TriggerExit() const { GlobalHUD::Dialog("Can Be Activated"); }

    bool InTrigger = false;
};

/// The detonator in the player's hand.
class Walkie final : public Component {
public:
    static void Describe(Type<Walkie>& type) { type.Operation("MagicAction", &Walkie::MagicAction); }

    void MagicAction(const HeldItem&, bool bool1, bool bool2) const {
        CreateButtonsListener* popUp = CreateButtonsListener::Instance();
        if (!bool1 || !bool2 || !popUp || popUp->IsOpen() || !MayFire()) return;
        popUp->CreateButton(*this, &Walkie::Boom, "Activate Explosive Device");
        popUp->CreateCancelButton(*this, {}, "Cancel");
    }

private:
    /// Tells the player when it may not.
    static bool MayFire() {
        const bool tooNear = TriggerBoom::Instance() && TriggerBoom::Instance()->InTrigger;
        if (tooNear) GlobalHUD::Dialog("Can Not Activated");
        return !tooNear;
    }

    // The player can walk while the pop-up is open, so the zone is tested again.
    static void Boom() {
        if (END* ending = END::Instance(); ending && MayFire()) ending->StartBoom();
    }
};

}  // namespace hm
