/*
 * Moves the door's leaves, plays its sounds and saves its state. OpenDoorStart and CloseDoorStart
 * set the flags, fire the start event and hand an end method to MoveLeaves, which runs it when the
 * movement is over. Loading takes the silent path instead: leaves jump to their pose and events
 * are replayed from their saved flags. The lock shares isLocked and the sound helpers with this
 * code.
 */
#include "game/world/doors/Door.h"

#include "game/core/sound/TAudioManager.h"
#include "game/world/doors/DoorHandle.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Type.h"

namespace hm {

void Door::Describe(Type<Door>& type) {
    type.Base<ItemInfoSaver>()
        .Base<DoorLeaf>()
        .Field("openCloseTime", &Door::openCloseTime, NotNegative)
        .Field("numberOfDoorObjects", &Door::numberOfDoorObjects)
        .Field("doorHandleObject", &Door::doorHandleObject)
        .Field("doorObjects", &Door::doorObjects)
        .Field("openStartSound", &Door::openStartSound)
        .Field("disableSoundWhenOpenEnd", &Door::disableSoundWhenOpenEnd)
        .Field("disableSoundFadeWhenOpenEnd", &Door::disableSoundFadeWhenOpenEnd)
        .Field("openEndSound", &Door::openEndSound)
        .Field("closeStartSound", &Door::closeStartSound)
        .Field("disableSoundWhenCloseEnd", &Door::disableSoundWhenCloseEnd)
        .Field("disableSoundFadeWhenCloseEnd", &Door::disableSoundFadeWhenCloseEnd)
        .Field("closeEndSound", &Door::closeEndSound)
        .Field("volume", &Door::volume)
        .Field("useCustomAudioSource", &Door::useCustomAudioSource)
        .Field("customAudioSource", &Door::customAudioSource)
        .Field("audioSourceRandomPitchMin", &Door::audioSourceRandomPitchMin)
        .Field("audioSourceRandomPitchMax", &Door::audioSourceRandomPitchMax)
        .Operation("TryOpenDoorStart", &Door::TryOpenDoorStart)
        .Operation("OpenDoorStart", &Door::OpenDoorStart)
        .Operation("CloseDoorStart", &Door::CloseDoorStart)
        .Operation("SetOpenTime", &Door::SetOpenTime);
    OnceEvent::AddFields(type, "openStartEvent", "openStartEventOnce", &Door::openStartEvent);
    OnceEvent::AddFields(type, "openEndEvent", "openEndEventOnce", &Door::openEndEvent);
    OnceEvent::AddFields(type, "closeStartEvent", "closeStartEventOnce", &Door::closeStartEvent);
    OnceEvent::AddFields(type, "closeEndEvent", "closeEndEventOnce", &Door::closeEndEvent);
    DescribeLock(type);
}

HM_COMPONENT(Door);

void Door::OnCreate() {
    ItemInfoSaver::OnCreate();
    // Not left for the start step: a door that a load activates is loaded before it starts.
    TakeClosedPose(Object());
    // Fades pull the source's volume down to 0, so the original level is kept for Replay to
    // restore.
    if (customAudioSource) startAudioSourceVolume = customAudioSource->Volume();
    PrepareLock();
}

void Door::TryOpenDoorStart() {
    if (!isLocked && !doorIsMoving) OpenDoorStart();
}

void Door::OpenDoorStart() {
    if (doorIsOpen) return;
    // Both flags are set before the event fires, so a listener that calls OpenDoorStart again
    // returns at once.
    doorIsOpen = doorIsMoving = true;
    openStartEvent.Fire();
    MoveLeaves(State::Open, &Door::OpenDoorEnd);
    if (doorHandleObject) doorHandleObject->TweenOpen();
    PlayDoorSound(openStartSound);
}

void Door::CloseDoorStart() {
    // Looks at the target state, not at the motion, so a door that is still opening can be sent
    // back.
    if (!doorIsOpen) return;
    doorIsOpen = false;
    doorIsMoving = true;
    closeStartEvent.Fire();
    MoveLeaves(State::Closed, &Door::CloseDoorEnd);
    PlayDoorSound(closeStartSound);
}

// With a single leaf the door itself is that leaf. Otherwise the list may be shorter than
// doorObjects, or empty, since null entries are skipped.
std::vector<const DoorLeaf*> Door::Leaves() const {
    if (numberOfDoorObjects == NumberOfDoorObjects::one) return {this};
    std::vector<const DoorLeaf*> leaves;
    for (const DoorObject* each : doorObjects) {
        if (each) leaves.push_back(each);
    }
    return leaves;
}

void Door::MoveLeaves(State state, void (Door::*end)()) {
    Tween last;
    for (const DoorLeaf* each : Leaves()) last = each->MoveTo(state, openCloseTime);
    const auto finish = [this, end] { (this->*end)(); };
    if (numberOfDoorObjects == NumberOfDoorObjects::one) {
        last.OnComplete(*this, finish);
    } else {
        // One delay of the same length stands for all leaves, so three leaves still give a single
        // end call, and an empty list gives one too.
        Delay(*this, openCloseTime, finish);
    }
}

void Door::OpenDoorEnd() {
    // The fade must come before the end sound: it acts on the source in use, and PlayDoorSound may
    // switch to another one.
    if (disableSoundWhenOpenEnd) FadeDoorSound(disableSoundFadeWhenOpenEnd);
    PlayDoorSound(openEndSound);
    doorIsMoving = false;
    CanInteractBool = true;
    // Fired last, when the door already counts as still, so a listener may start the next
    // movement.
    openEndEvent.Fire();
}

void Door::CloseDoorEnd() {
    // Fired first, while doorIsMoving is still true, so a listener that calls TryOpenDoorStart is
    // refused.
    closeEndEvent.Fire();
    if (disableSoundWhenCloseEnd) FadeDoorSound(disableSoundFadeWhenCloseEnd);
    if (doorHandleObject) doorHandleObject->TweenClose();
    PlayDoorSound(closeEndSound);
    doorIsMoving = false;
    CanInteractBool = true;
}

// For loading: no events, sounds, handle or tween, only the final pose and flags.
void Door::SilentForceOpen() {
    if (doorIsOpen) return;
    doorIsOpen = CanInteractBool = true;
    doorIsMoving = false;
    for (const DoorLeaf* each : Leaves()) each->JumpTo(State::Open);
}

void Door::SilentForceClose() {
    doorIsOpen = doorIsMoving = false;
    for (const DoorLeaf* each : Leaves()) each->JumpTo(State::Closed);
}

// A null clip returns early and leaves the previous sound's source as the one that FadeDoorSound
// reaches.
void Door::PlayDoorSound(const AudioClip* clip) {
    if (!clip) return;
    const float pitch = Random::Range(audioSourceRandomPitchMin, audioSourceRandomPitchMax);
    if (useCustomAudioSource) {
        if (!customAudioSource) return;
        Replay(*customAudioSource, clip, startAudioSourceVolume);
        customAudioSource->SetPitch(pitch);
        return;
    }
    TAudioManager* pool = TAudioManager::Instance();
    TAudioComponent* lent = pool ? pool->PlayOneShot(Object().Position(), clip) : nullptr;
    // Kept so that a later fade can find the lent source. It becomes null when the pool lends
    // nothing, and the fade then does nothing.
    currentTAudioSource = lent ? lent->GetAudioSource() : nullptr;
    if (!currentTAudioSource) return;
    currentTAudioSource->SetVolume(volume);
    currentTAudioSource->SetPitch(pitch);
}

void Door::FadeDoorSound(float seconds) const {
    AudioSource* source = useCustomAudioSource ? customAudioSource : currentTAudioSource;
    if (source && source->Object().IsActive()) tween::Volume(*source, 0, seconds);
}

void Door::Replay(AudioSource& source, const AudioClip* clip, float startVolume) {
    // Any earlier fade is rewound first, so that it cannot go on lowering the volume set next.
    tween::Rewind(source);
    source.SetVolume(startVolume);
    source.SetClip(clip);
    source.Play();
}

// These flags let OnLoad replay events, and a closed door is repositioned only if
// closeStartEvent's flag is set.
void Door::ListSaved(const SavedValues& values) {
    values.Keep("openStartEventWasInvoked", openStartEvent.wasInvoked);
    values.Keep("openEndEventWasInvoked", openEndEvent.wasInvoked);
    values.Keep("closeStartEventWasInvoked", closeStartEvent.wasInvoked);
    values.Keep("closeEndEventWasInvoked", closeEndEvent.wasInvoked);
    values.Keep("lockedEventWasInvoked", lockedEvent.wasInvoked);
    values.Keep("unlockStartEventWasInvoked", unlockStartEvent.wasInvoked);
    values.Keep("unlockEndEventWasInvoked", unlockEndEvent.wasInvoked);
}

void Door::OnSave(const std::string& fileName, const SaveSettings& settings) {
    // Stores the target state, so a door saved halfway through opening loads fully open. Keys join
    // the unique key and a suffix: a key of "gate" gives "gateIsOpen".
    settings.Save(uniqueKey + "IsOpen", doorIsOpen);
    settings.Save(uniqueKey + "IsLocked", isLocked);
    ItemInfoSaver::OnSave(fileName, settings);
}

void Door::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    // The base goes first because the code below relies on the restored wasInvoked flags.
    ItemInfoSaver::OnLoad(fileName, settings);
    if (bool wasOpen = false; settings.Load(uniqueKey + "IsOpen", wasOpen)) {
        if (wasOpen) {
            SilentForceOpen();
            openStartEvent.Replay();
            openEndEvent.Replay();
        } else {
            // A door that was never closed in play keeps the pose the scene gave it.
            if (closeStartEvent.wasInvoked) SilentForceClose();
            closeStartEvent.Replay();
            closeEndEvent.Replay();
        }
    }
    settings.Load(uniqueKey + "IsLocked", isLocked);
    unlockStartEvent.Replay();
    unlockEndEvent.Replay();
}

}  // namespace hm
