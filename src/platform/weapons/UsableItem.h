#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Animator;
class AudioClip;
class CharacterLocomotion;
class HeldItem;
class ItemDefinition;
class UsableItem;

/// On the body: true as each shot, blow or other use begins, and false once it is over.
inline constexpr BusEvent<UsableItem&, bool> kOnItemStartUse{"OnItemStartUse"};
/// On the body: the item's `Loaded` has changed.
inline constexpr BusEvent<UsableItem&> kOnItemLoadedChange{"OnItemLoadedChange"};

/// What the fire button does with the `HeldItem` on the same object. An `Animator` there plays its state
/// "Use" with each use.
class UsableItem : public Component {
public:
    static constexpr int kNoMagazine = -1;

    static void Describe(Type<UsableItem>& type);

    /// That of the item in the body's hand, or null.
    static UsableItem* InHandOf(const SceneObject& body);

    HeldItem* Item() const { return item; }
    /// What a use consumes, or null.
    virtual const ItemDefinition* Ammunition() const { return nullptr; }
    virtual int Loaded() const { return kNoMagazine; }

    /// Whether holding the button uses it again and again.
    bool Repeats() const { return repeats; }
    bool IsInUse() const { return inUse; }
    /// Answers a pull of the trigger. False if it must wait: the item is not raised yet, or still busy.
    virtual bool TryUse();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Interrupt(); }

protected:
    virtual void UseBegan() = 0;
    virtual void UseEnded() {}
    /// The item has left the hand, or its body the scene.
    virtual void Interrupt();

    /// Raised, in the hand of a living body, and not in use.
    bool IsIdle() const;
    void PlaySound(const AudioClip* clip) const;

    Ref<CharacterLocomotion> user;
    Ref<Animator> animator;

private:
    void EndUse();

    float useSeconds = 0.5f;
    bool repeats = false;
    const AudioClip* useSound = nullptr;

    Ref<HeldItem> item;
    bool inUse = false;
    double useEndsAt = 0;
};

}  // namespace hm
