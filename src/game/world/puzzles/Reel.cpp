/*
 * Runs handle, rope and hook side by side for one shared duration, then frees the key that hangs
 * at the end. StartMove needs the handle flag from SetHasHandle and works once; the end of the
 * hook's path leads to EndMove, which stops the sound and makes the key's colliders active. The
 * saved startMove flag stands for a finished run on loading, so OnLoad skips the motion and sets
 * the hook and the key to their final state.
 */
#include "game/Save/BaseSaver.h"
#include "game/core/ItemInfo.h"
#include "game/core/sound/OwnSound.h"
#include "platform/geometry/Material.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {

/// The winch. With its handle fitted it winds up a hook with a key, which can be taken at the end of the way.
/// A winch that is saved while it runs loads as finished.
class Reel final : public BaseSaver {
public:
    static void Describe(Type<Reel>& type) {
        type.Base<BaseSaver>()
            .Field("handleInside", &Reel::handleInside)
            .Field("handleMoveSound", &Reel::handleMoveSound)
            .Field("handleEndMoveSound", &Reel::handleEndMoveSound)
            .Field("ropeMaterial", &Reel::ropeMaterial)
            .Field("keyPathWaypoints", &Reel::keyPathWaypoints)
            .Field("hookObject", &Reel::hookObject)
            .Field("keyObject", &Reel::keyObject)
            .Field("keyQuestCollider", &Reel::keyQuestCollider)
            .Field("reelIsStarting", &Reel::reelIsStarting)
            .Field("moveDuration", &Reel::moveDuration, Positive)
            .Operation("HasHandle", &Reel::SetHasHandle)
            .Operation("StartMove", &Reel::StartMove);
    }

    void SetHasHandle(bool has) { HasHandle = has; }

    void StartMove() {
        // A start without a hook is refused before startMove is set, so it is not recorded as a
        // run.
        if (!HasHandle || startMove || !hookObject) return;
        reelIsStarting.Fire();
        MarkStarted();
        if (handleInside) {
            // With the default 20 seconds this adds -60 * 20 = -1200 degrees, three and a third
            // turns. Turning the short way to the same angle would cover only 120 degrees, hence
            // Turn::Whole.
            const Vec3 turned = handleInside->LocalEuler() + kRight * (kHandleSpeed * moveDuration);
            tween::LocalRotate(*handleInside, turned, moveDuration, tween::Turn::Whole).Ease(Easing::Linear);
        }
        // Rope, handle and hook share moveDuration and linear easing, which keeps them in step.
        // From an offset of zero, -50 over 20 seconds scrolls the rope by 2.5 a second.
        tween::Value(
            WhileEnabled(), "rope", [this] { return ropeMaterial.TextureOffset(); },
            [this](Vec2 offset) { ropeMaterial.SetTextureOffset(offset); }, kRopeScroll, moveDuration)
            .Ease(Easing::Linear);
        tween::Path(*hookObject, keyPathWaypointsPosition, moveDuration, {.curved = false})
            .Ease(Easing::Linear)
            .OnComplete(*this, [this] { EndMove(); });
        if (AudioSource* source = HandleSource()) {
            source->SetClip(handleMoveSound);
            source->Play();
        }
    }

    void OnCreate() override {
        // World positions are copied once, so the path stays put even if a waypoint moves later.
        // Unset waypoints are left out, which shortens the path instead of breaking it.
        for (const SceneObject* waypoint : keyPathWaypoints) {
            if (waypoint) keyPathWaypointsPosition.push_back(waypoint->Position());
        }
        // The key cannot be touched until EndMove, or the loading of a started winch, switches its
        // colliders on again.
        SetKeyFree(false);
    }

    void OnDisable() override {
        BaseSaver::OnDisable();
        // The scroll is written to the material itself, so it would otherwise keep the offset at
        // which the run left it.
        ropeMaterial.SetTextureOffset(Vec2(0));
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        BaseSaver::OnLoad(fileName, settings);
        if (!startMove) return;
        // Relies on OnCreate having filled the positions; the last of them is where the path tween
        // would have left the hook.
        if (hookObject && !keyPathWaypointsPosition.empty())
            hookObject->SetPosition(keyPathWaypointsPosition.back());
        MarkStarted();
        SetKeyFree(true);
    }

private:
    static constexpr float kHandleSpeed = -60;  ///< Degrees a second.
    static constexpr Vec2 kRopeScroll{0, -50};

    void ListSaved(const SavedValues& values) override {
        values.Keep("HasHandle", HasHandle);
        values.Keep("startMove", startMove);
    }

    AudioSource* HandleSource() const { return handleInside ? handleInside->Get<AudioSource>() : nullptr; }

    // Shared by a live start and a loaded one. The flag is set as the run begins, not as it ends,
    // which also blocks a second StartMove during the run.
    void MarkStarted() {
        startMove = true;
        SetActive(keyQuestCollider, false);
        if (auto* itemInfo = Object().Get<ItemInfo>()) itemInfo->CanInteractBool = false;
    }

    void EndMove() {
        if (AudioSource* source = HandleSource()) source->Stop();
        PlayOnceOn(handleInside, handleEndMoveSound);
        SetKeyFree(true);
    }

    void SetKeyFree(bool free) const {
        if (!keyObject) return;
        // Takes in colliders on child objects too. Only the colliders change, so the key stays
        // visible while it is out of reach.
        for (Collider* collider : keyObject->GetAllInChildren<Collider>()) collider->SetEnabled(free);
    }

    Ref<SceneObject> handleInside;
    const AudioClip* handleMoveSound = nullptr;
    const AudioClip* handleEndMoveSound = nullptr;
    Material ropeMaterial;
    std::vector<Ref<SceneObject>> keyPathWaypoints;
    Ref<SceneObject> hookObject;
    Ref<SceneObject> keyObject;
    Ref<SceneObject> keyQuestCollider;
    SceneEvent reelIsStarting;
    float moveDuration = 20;

    std::vector<Vec3> keyPathWaypointsPosition;
    bool HasHandle = false;
    bool startMove = false;
};

HM_COMPONENT(Reel);

}  // namespace hm
