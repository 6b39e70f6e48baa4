/*
 * Runs one timed use of a held item at a time. TryUse opens the use, sets when it ends and
 * announces it on the user's bus; OnFrame closes it when the time is up, and Interrupt closes it
 * early. Both closings go through EndUse, so the bus hears one end for the start. OnCreate looks
 * up the item, animator and user that the checks depend on.
 */
#include "platform/weapons/UsableItem.h"

#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"

namespace hm {

void UsableItem::Describe(Type<UsableItem>& type) {
    type.Field("useSeconds", &UsableItem::useSeconds, Positive)
        .Field("repeats", &UsableItem::repeats)
        .Field("useSound", &UsableItem::useSound);
}

UsableItem* UsableItem::InHandOf(const SceneObject& body) {
    const auto* bridge = body.Get<InventoryBridge>();
    const HeldItem* held = bridge ? bridge->ActiveHeldItem() : nullptr;
    return held ? held->Object().Get<UsableItem>() : nullptr;
}

bool UsableItem::TryUse() {
    if (!IsIdle()) return false;
    inUse = true;
    useEndsAt = Time::Now() + useSeconds;
    PlaySound(useSound);
    if (animator) animator->Play("Use");
    // `inUse` is already set, so a listener that calls TryUse from here gets false. Listeners hear
    // of the start before UseBegan acts.
    user->Object().Bus(kOnItemStartUse).Raise(*this, true);
    UseBegan();
    return true;
}

void UsableItem::OnCreate() {
    item = Object().Get<HeldItem>();
    animator = Object().Get<Animator>();
    user = Object().GetInParents<CharacterLocomotion>();
    if (item) item->onUnequip.Subscribe(*this, [this] { Interrupt(); });
}

void UsableItem::OnFrame() {
    if (inUse && Time::Reached(Time::Now(), useEndsAt)) EndUse();
}

void UsableItem::Interrupt() {
    if (inUse) EndUse();
}

bool UsableItem::IsIdle() const {
    return IsLive() && !inUse && item && item->IsReady() && user && !user->IsDead();
}

void UsableItem::PlaySound(const AudioClip* clip) const {
    Use<Audio>().PlayAt(clip, Object().Position(), {.positional = false});
}

void UsableItem::EndUse() {
    // Cleared first, so an Interrupt during UseEnded or the event cannot end the same use twice.
    inUse = false;
    UseEnded();
    if (user) user->Object().Bus(kOnItemStartUse).Raise(*this, false);
}

}  // namespace hm
