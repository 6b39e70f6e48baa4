/*
 * Declares the interaction ability with its settings and the state of the current use. The
 * settings say which interactables count and when the interaction and its completion happen. The
 * held interactable is chosen during detection and outlives a single check, while the flags, the
 * IK releases and the delayed calls belong to one activation.
 */
#pragma once

#include "platform/character/abilities/AnimationEventTrigger.h"
#include "platform/character/abilities/DetectObjectAbility.h"
#include "platform/character/interaction/Interactable.h"
#include "platform/core/Scheduler.h"

namespace hm {

/// The player's ability to use the object in sight. A child with a prompt of its own is not taken for a part
/// of the larger thing that it belongs to.
class MyInteract final : public DetectObjectAbility {
public:
    // Lets an interactable with any ID pass; another value must equal the ID of the thing found.
    static constexpr int kAnyID = -1;

    MyInteract() : DetectObjectAbility("Interact", "Action", Control::Press) {}
    static void Describe(Type<MyInteract>& type);

    int InteractableID() const { return m_InteractableID; }
    void SetInteractableID(int id) { m_InteractableID = id; }
    bool AllowActiveHeightChange() const { return m_AllowActiveHeightChange; }
    void SetAllowActiveHeightChange(bool allow) { m_AllowActiveHeightChange = allow; }
    int AbilityIntDataValue() const { return m_AbilityIntDataValue; }
    void SetAbilityIntDataValue(int value) { m_AbilityIntDataValue = value; }
    AnimationEventTrigger InteractEvent() const { return m_InteractEvent; }
    void SetInteractEvent(AnimationEventTrigger trigger) { m_InteractEvent = trigger; }
    AnimationEventTrigger InteractCompleteEvent() const { return m_InteractCompleteEvent; }
    void SetInteractCompleteEvent(AnimationEventTrigger trigger) { m_InteractCompleteEvent = trigger; }
    hm::Interactable* Interactable() const { return m_Interactable; }
    void SetInteractable(hm::Interactable* interactable) { m_Interactable = interactable; }

    std::string AbilityMessageText() const override;
    int AbilityIntData() const override { return m_AbilityIntDataValue; }
    void OnCreate() override;
    bool CanStartAbility() override;
    std::vector<MoveTowardsLocation*> GetMoveTowardsLocations() const override;
    bool ShouldBlockAbilityStart(const Ability& starting) const override;
    bool ShouldStopActiveAbility(const Ability& other) const override;

private:
    // Pairs an IK target with the delayed call that lets it go, so that an early stop can tell
    // which targets still need releasing.
    struct IKRelease {
        IKTarget target;
        DelayedCall call;
    };

    void AbilityStarted() override;
    void AbilityStopped(bool forced) override;
    bool TriggerExit(SceneObject& object) override;
    bool ValidateObject(SceneObject& object, const CastHit* hit) override;

    void SetIKTarget(const IKTarget& ikTarget, SceneObject* target);
    void DoInteract();
    void InteractComplete();

    int m_InteractableID = kAnyID;
    // While false, an active Crouch is reported as one to stop.
    bool m_AllowActiveHeightChange = false;
    int m_AbilityIntDataValue = 0;
    // Its delay counts from the start of the ability.
    AnimationEventTrigger m_InteractEvent;
    // Its delay counts from the interaction, not from the start: 0.2 here after 0.5 for the
    // interaction ends the ability 0.7 after it began.
    AnimationEventTrigger m_InteractCompleteEvent;

    Ref<CharacterIK> m_CharacterIK;
    Ref<hm::Interactable> m_Interactable;
    std::vector<IKRelease> m_DisableIKInteractionEvents;
    // Reset at each start; holds the use to one interaction.
    bool m_HasInteracted = false;
    // Set if the trigger was left during the use; AbilityStopped then drops the thing.
    bool m_ExitedTrigger = false;
    /// Owns the delayed calls, so that those of a use that was cut short cannot act in the next.
    Lifetime activation;
};

}  // namespace hm
