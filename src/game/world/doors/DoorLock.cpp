/*
 * Decides what a try at the door does: it toggles an unlocked door, refuses a locked one with a
 * shake, a sound and a text, or takes the right key from the hand and opens. TryOpenDoor withdraws
 * interaction before anything else, and LockedDoor returns it once the shake is over. The key's
 * path is a chain of delayed tweens set up by OpenStartLockedDoor, whose last completion opens the
 * door, destroys the key and calls UnlockEnd. The sounds at the lock need PrepareLock to have run
 * first.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/Save/SaveManager.h"
#include "game/player/inventory/DroppedObject.h"
#include "game/world/doors/Door.h"
#include "game/world/doors/DoorHandle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr float kKeyTurnSeconds = 1;
constexpr std::string_view kKeyCategory = "Key";

}  // namespace

void Door::DescribeLock(Type<Door>& type) {
    type.Field("isLocked", &Door::isLocked)
        .Field("lockedText", &Door::lockedText, IsTerm)
        .Field("textPlace", &Door::textPlace)
        .Field("lockedSound", &Door::lockedSound)
        .Field("delayTextLocked", &Door::delayTextLocked)
        .Field("lockedTextDelayValue", &Door::lockedTextDelayValue)
        .Field("useKeyObject", &Door::useKeyObject)
        .Field("itemKeyID", &Door::itemKeyID)
        .Field("lockedTextIncorrectKey", &Door::lockedTextIncorrectKey, IsTerm)
        .Field("lockOpenSound", &Door::lockOpenSound)
        .Field("disableSoundWhenUnlockEnd", &Door::disableSoundWhenUnlockEnd)
        .Field("disableSoundFadeWhenUnlockEnd", &Door::disableSoundFadeWhenUnlockEnd)
        .Field("lockPosition", &Door::lockPosition)
        .Field("lockPositionOffset", &Door::lockPositionOffset)
        .Field("keyToLockPositionOffsetMoveDuration", &Door::keyToLockPositionOffsetMoveDuration, NotNegative)
        .Field("keyUnlockRotationDirection", &Door::keyUnlockRotationDirection)
        .Field("keyToLockPositionInsideMoveDuration", &Door::keyToLockPositionInsideMoveDuration, NotNegative)
        .Operation("SetIsLocked", &Door::SetIsLocked)
        .Operation("ChangeLockedText", &Door::ChangeLockedText)
        .Operation("ChangeTextPlaceToNotification", &Door::ChangeTextPlaceToNotification)
        .Operation("ChangeTextPlaceToDialog", &Door::ChangeTextPlaceToDialog);
    OnceEvent::AddFields(type, "lockedEvent", "lockedEventOnce", &Door::lockedEvent);
    OnceEvent::AddFields(type, "unlockStartEvent", "unlockStartEventOnce", &Door::unlockStartEvent);
    OnceEvent::AddFields(type, "unlockEndEvent", "unlockEndEventOnce", &Door::unlockEndEvent);
}

void Door::PrepareLock() {
    if (!useKeyObject || !lockPosition) return;
    audioSourceLockPosition = lockPosition->Get<AudioSource>();
    if (!audioSourceLockPosition) audioSourceLockPosition = lockPosition->Add<AudioSource>();
    // Kept because UnlockEnd may fade this source to zero; Replay is handed this volume for each
    // later sound.
    startAudioSourceLockPositionVolume = audioSourceLockPosition->Volume();
}

void Door::TryOpenDoor(SceneObject& character) {
    CanInteractBool = false;
    if (!isLocked) return doorIsOpen ? CloseDoorStart() : OpenDoorStart();
    if (!useKeyObject) return LockedDoor(false);
    if (!itemKeyID) return log::Error("При использовании Key Object, Item Key ID не может быть null.");

    auto* bridge = character.Get<InventoryBridge>();
    const ItemDefinition* inHand = bridge ? bridge->ActiveItem() : nullptr;
    // Only an item of the key category earns the text about an incorrect key; empty hands or any
    // other item get the plain one. Since itemKeyID is not null here, getting past this line also
    // proves that bridge exists for the Drop below.
    if (inHand != itemKeyID) return LockedDoor(inHand && inHand->Category().Name() == kKeyCategory);
    SceneObject* key = bridge->Drop(inHand, InventoryBridge::Force::Yes);
    // A key that stays in the hand must not open anything, so the door remains locked and reacts
    // as to a wrong item.
    if (!key) {
        log::Error("{}: its key cannot be dropped", Object().Name());
        return LockedDoor(false);
    }
    OpenStartLockedDoor(*key);
    // Cleared as soon as the key is on its way, not when it has turned, so the door counts as
    // unlocked during the whole animation.
    isLocked = false;
}

void Door::OpenStartLockedDoor(SceneObject& key) {
    // UnlockEnd switches the save button on again, after the key's last tween.
    SaveManager::SetStateSaveButton(false);
    unlockStartEvent.Fire();
    if (auto* dropped = key.Get<DroppedObject>()) {
        dropped->SetFrozen(true);
        if (SceneObject* flare = dropped->FlareObject()) flare->SetActive(false);
    }

    // In the keyhole's own space, so that the key keeps to a door that is opened meanwhile.
    key.SetParent(lockPosition ? lockPosition.Get() : &Object());
    // Each stage waits out the ones before it. With 0.5 and 0.3 the key is in front of the lock at
    // 0.5 s, inside at 0.8 s and fully turned at 1.8 s.
    const float toFront = keyToLockPositionOffsetMoveDuration;
    const float toInside = keyToLockPositionInsideMoveDuration;
    tween::LocalMove(key, lockPositionOffset, toFront);
    tween::LocalRotate(key, kNoRotation, toFront);
    tween::LocalMove(key, Vec3(0), toInside).Delay(toFront).OnComplete(*this, [this] {
        KeyToLockTransformEnd();
    });
    // Half a turn about the key's forward axis; only the sign depends on the chosen side.
    const float turn = keyUnlockRotationDirection == KeyUnlockRotationDirection::left ? 180 : -180;
    tween::LocalRotate(key, kForward * turn, kKeyTurnSeconds, tween::Turn::Whole)
        .Delay(toFront + toInside)
        .OnComplete(*this, [this, &key] {
            // A snowman may have opened it already, and then no opening is left to make it usable again.
            if (doorIsOpen) CanInteractBool = true;
            OpenDoorStart();
            Destroy(key);
            UnlockEnd();
        });
}

void Door::KeyToLockTransformEnd() const {
    if (audioSourceLockPosition)
        Replay(*audioSourceLockPosition, lockOpenSound, startAudioSourceLockPositionVolume);
}

void Door::UnlockEnd() {
    if (disableSoundWhenUnlockEnd && audioSourceLockPosition) {
        tween::Volume(*audioSourceLockPosition, 0, disableSoundFadeWhenUnlockEnd);
    }
    unlockEndEvent.Fire();
    SaveManager::SetStateSaveButton(true);
}

void Door::LockedDoor(bool currentItemIsKey) {
    lockedEvent.Fire();
    Tween shake;
    // A door that both turns and slides is not shaken: shake stays empty, and the check after the
    // loop returns interaction at once.
    if (direction != Direction::rotationAndPosition) {
        // Only the last leaf's tween is kept. The shakes start together and have equal lengths, so
        // one completion can stand for them all.
        for (const DoorLeaf* each : Leaves()) shake = each->Shake(direction);
    }
    shake.OnComplete(*this, [this] { CanInteractBool = true; });
    // An empty tween has no completion to wait for, as when there are no leaves or the last one is
    // not set yet.
    if (!shake.IsRunning()) CanInteractBool = true;

    if (doorHandleObject) doorHandleObject->TweenLocked();
    // A door without a key object sounds through PlayDoorSound, while one with a key uses the
    // source at the lock and stays silent if PrepareLock found no lockPosition.
    if (!useKeyObject) {
        PlayDoorSound(lockedSound);
    } else if (lockedSound && audioSourceLockPosition) {
        Replay(*audioSourceLockPosition, lockedSound, startAudioSourceLockPositionVolume);
    }
    ShowLockedText(currentItemIsKey ? lockedTextIncorrectKey : lockedText);
}

void Door::ShowLockedText(const std::string& term) const {
    float delay = delayTextLocked == DelayTextLocked::customValue ? lockedTextDelayValue : 0;
    // The text waits for the sound to finish: a clip of 1.5 s gives a delay of 1.5. Without a clip
    // this setting shows no text at all.
    if (delayTextLocked == DelayTextLocked::afterLockedSoundLength) {
        if (!lockedSound) return;
        delay = lockedSound->Length();
    }
    textPlace == TextPlace::dialog ? GlobalHUD::Dialog(term, delay) : GlobalHUD::Notification(term, delay);
}

}  // namespace hm
