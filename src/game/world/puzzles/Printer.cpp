/*
 * Works in two stages: SwitchOn gives the printer power, and only then does Interact feed out the
 * sheet. Each stage sets a saved flag as it begins, and OnLoad uses the flags to put switch and
 * paper directly into the poses where their tweens would have ended, without sound.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/Save/ItemInfoSaver.h"
#include "game/core/sound/OwnSound.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {

/// Prints one sheet, once its power switch has been turned on.
class Printer final : public ItemInfoSaver {
public:
    static void Describe(Type<Printer>& type) {
        type.Base<ItemInfoSaver>()
            .Field("paper", &Printer::paper)
            .Field("paperMoveSound", &Printer::paperMoveSound)
            .Field("switchObject", &Printer::switchObject)
            .Field("switchSound", &Printer::switchSound)
            .Field("switchItemInfo", &Printer::switchItemInfo)
            .Field("endPositionZ", &Printer::endPositionZ)
            .Field("switchObjectOnAxis", &Printer::switchObjectOnAxis)
            .Operation("SwitchOn", &Printer::SwitchOn);
    }

    void Interact(SceneObject&) override {
        // The refusal leaves CanInteractBool alone, so the printer can be tried again after the
        // switch is on.
        if (!isEnabled) return GlobalHUD::Notification("Does Not Work");
        CanInteractBool = false;
        // Set before the paper moves, so a save made during the feed loads with the sheet fully
        // out.
        printed = true;
        PlayOnceOn(&Object(), paperMoveSound);
        // Axis 2 is z. The sound starts at once but the sheet waits 1.3 seconds and then moves for
        // 3.3, so it comes to rest 4.6 seconds after the interaction.
        if (paper) tween::LocalMoveAxis(*paper, 2, endPositionZ, kFeedSeconds).Delay(kWarmUpSeconds);
    }

    void SwitchOn() {
        isEnabled = true;
        if (switchItemInfo) switchItemInfo->CanInteractBool = false;
        if (switchObject) tween::LocalRotate(*switchObject, SwitchAngles(), kSwitchSeconds);
        PlayOnceOn(&Object(), switchSound);
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        ItemInfoSaver::OnLoad(fileName, settings);
        if (isEnabled && switchItemInfo) switchItemInfo->CanInteractBool = false;
        if (isEnabled && switchObject) switchObject->SetLocalEuler(SwitchAngles());
        if (printed) CanInteractBool = false;
        // Keeps the sheet's own x and y and replaces only z, the one axis that the tween in
        // Interact moves.
        if (printed && paper) paper->SetLocalPosition({Vec2(paper->LocalPosition()), endPositionZ});
    }

private:
    static constexpr float kSwitchSeconds = 0.2f;
    static constexpr float kWarmUpSeconds = 1.3f;
    static constexpr float kFeedSeconds = 3.3f;

    void ListSaved(const SavedValues& values) override {
        values.Keep("isEnabled", isEnabled);
        values.Keep("printed", printed);
    }

    // Keeps the switch's present y and z angles and replaces x. It dereferences switchObject, so
    // callers must test that first, as SwitchOn and OnLoad do.
    Vec3 SwitchAngles() const {
        return {switchObjectOnAxis, switchObject->LocalEuler().y, switchObject->LocalEuler().z};
    }

    Ref<SceneObject> paper;
    const AudioClip* paperMoveSound = nullptr;
    Ref<SceneObject> switchObject;
    const AudioClip* switchSound = nullptr;
    Ref<ItemInfo> switchItemInfo;
    float endPositionZ = 0.244f;      ///< Local depth of the printed sheet, in metres.
    float switchObjectOnAxis = 8.5f;  ///< The switch's local angle about x when it is on.
    bool isEnabled = false;
    bool printed = false;
};

HM_COMPONENT(Printer);

}  // namespace hm
