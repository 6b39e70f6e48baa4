/*
 * Declares a door whose state is two flags and a lock. Interaction enters through TryOpenDoor,
 * while scene operations call the start methods directly. Both the motion code and the lock code
 * work on the fields below, and the once-only events are saved along with the flags.
 */
#pragma once

#include "game/Save/ItemInfoSaver.h"
#include "game/Save/OnceEvent.h"
#include "game/world/doors/DoorLeaf.h"
#include "platform/localisation/Term.h"

namespace hm {

class AudioClip;
class AudioSource;
class DoorHandle;
class ItemDefinition;

/// Every door, gate and flap: it turns or slides one leaf or several, and may be locked. Motion, sounds and
/// saving are in Door.cpp, the lock in DoorLock.cpp.
class Door final : public ItemInfoSaver, public DoorLeaf {
public:
    // With one, the door object itself is the leaf; with multiple, doorObjects are moved and the
    // door itself is not.
    enum class NumberOfDoorObjects { one, multiple };
    enum class KeyUnlockRotationDirection { left, right };
    enum class TextPlace { notification, dialog };
    enum class DelayTextLocked { none, afterLockedSoundLength, customValue };

    static void Describe(Type<Door>& type);

    // Goes through the lock code with the character, unlike TryOpenDoorStart, which needs no
    // character and stays silent when refused.
    void Interact(SceneObject& character) override { TryOpenDoor(character); }
    /// Opens it unless it is locked or moving.
    void TryOpenDoorStart();
    /// These two do not look at the lock.
    void OpenDoorStart();
    void CloseDoorStart();

    /// Open or opening.
    bool DoorIsOpen() const { return doorIsOpen; }
    bool IsLocked() const { return isLocked; }
    // Changes the flag alone: no sound, no event, and an open door stays open.
    void SetIsLocked(bool locked) { isLocked = locked; }
    float OpenTime() const { return openCloseTime; }
    // Read when a movement starts, so a change applies from the next movement on.
    void SetOpenTime(float seconds) { openCloseTime = seconds; }
    // Keeps the term's name, not its translated text.
    void ChangeLockedText(const Term& term) { lockedText = term.name; }
    void ChangeTextPlaceToNotification() { textPlace = TextPlace::notification; }
    void ChangeTextPlaceToDialog() { textPlace = TextPlace::dialog; }

    void OnCreate() override;
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    static void DescribeLock(Type<Door>& type);

    SaveList List() const override { return SaveList::Doors; }
    void ListSaved(const SavedValues& values) override;

    std::vector<const DoorLeaf*> Leaves() const;
    // Sends all leaves to the state and calls the end method once afterwards.
    void MoveLeaves(State state, void (Door::*end)());
    void OpenDoorEnd();
    void CloseDoorEnd();
    void SilentForceOpen();
    void SilentForceClose();
    void PlayDoorSound(const AudioClip* clip);
    void FadeDoorSound(float seconds) const;
    static void Replay(AudioSource& source, const AudioClip* clip, float volume);

    void PrepareLock();
    void TryOpenDoor(SceneObject& character);
    void OpenStartLockedDoor(SceneObject& key);
    void KeyToLockTransformEnd() const;
    void UnlockEnd();
    void LockedDoor(bool currentItemIsKey);
    void ShowLockedText(const std::string& term) const;

    float openCloseTime = 0.5f;
    NumberOfDoorObjects numberOfDoorObjects = NumberOfDoorObjects::one;
    Ref<DoorHandle> doorHandleObject;
    // Used only with multiple; empty entries are allowed.
    std::vector<Ref<DoorObject>> doorObjects;

    const AudioClip* openStartSound = nullptr;
    // When set, the start sound fades out over the seconds below once the door is open.
    bool disableSoundWhenOpenEnd = false;
    float disableSoundFadeWhenOpenEnd = 0.15f;
    const AudioClip* openEndSound = nullptr;
    const AudioClip* closeStartSound = nullptr;
    bool disableSoundWhenCloseEnd = false;
    float disableSoundFadeWhenCloseEnd = 0.15f;
    const AudioClip* closeEndSound = nullptr;
    // Applies to pooled sources. A custom source plays at the volume it had on creation.
    float volume = 1;
    bool useCustomAudioSource = false;
    Ref<AudioSource> customAudioSource;
    // Each sound gets a random pitch between these two, where 1 is the clip's own pitch.
    float audioSourceRandomPitchMin = 0.85f;
    float audioSourceRandomPitchMax = 1.15f;

    bool isLocked = false;
    std::string lockedText = "NeedKey";
    TextPlace textPlace = TextPlace::notification;
    const AudioClip* lockedSound = nullptr;
    DelayTextLocked delayTextLocked = DelayTextLocked::none;
    float lockedTextDelayValue = 0;
    bool useKeyObject = false;
    const ItemDefinition* itemKeyID = nullptr;
    std::string lockedTextIncorrectKey = "IncorrectKey";
    const AudioClip* lockOpenSound = nullptr;
    bool disableSoundWhenUnlockEnd = false;
    float disableSoundFadeWhenUnlockEnd = 0.2f;
    Ref<SceneObject> lockPosition;  ///< The keyhole; the key goes in along its z.
    Vec3 lockPositionOffset{0, 0, -0.05f};
    float keyToLockPositionOffsetMoveDuration = 0.5f;
    KeyUnlockRotationDirection keyUnlockRotationDirection = KeyUnlockRotationDirection::right;
    float keyToLockPositionInsideMoveDuration = 0.5f;

    // Each one's wasInvoked flag is saved, and loading uses it for the replay.
    OnceEvent openStartEvent;
    OnceEvent openEndEvent;
    OnceEvent closeStartEvent;
    OnceEvent closeEndEvent;
    OnceEvent lockedEvent;
    OnceEvent unlockStartEvent;
    OnceEvent unlockEndEvent;

    // Together with doorIsMoving this gives four states: true and true is opening, true and false
    // is open, false and true is closing, false and false is closed.
    bool doorIsOpen = false;
    bool doorIsMoving = false;
    // The pooled source of the latest door sound, or null if none was lent.
    Ref<AudioSource> currentTAudioSource;
    Ref<AudioSource> audioSourceLockPosition;
    // The custom source's volume before any fade.
    float startAudioSourceVolume = 1;
    float startAudioSourceLockPositionVolume = 1;
};

}  // namespace hm
