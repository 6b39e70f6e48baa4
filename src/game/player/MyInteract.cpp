/*
 * Carries the use of an object from its detection to the end of the ability. ValidateObject picks
 * the interactable, AbilityStarted schedules the interaction and the IK targets, DoInteract uses
 * the thing, and InteractComplete stops the ability. Both the interaction and its completion come
 * from an animation event or a delay, as their triggers say. AbilityStopped then cancels whatever
 * is still scheduled.
 */
#include "game/player/MyInteract.h"

#include "platform/character/CharacterEvents.h"
#include "platform/character/abilities/Gaits.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"

namespace hm {

void MyInteract::Describe(Type<MyInteract>& type) {
    type.Base<DetectObjectAbility>()
        .Field("m_InteractableID", &MyInteract::m_InteractableID)
        .Field("m_AllowActiveHeightChange", &MyInteract::m_AllowActiveHeightChange)
        .Field("m_AbilityIntDataValue", &MyInteract::m_AbilityIntDataValue)
        .Field("m_InteractEvent", &MyInteract::m_InteractEvent)
        .Field("m_InteractCompleteEvent", &MyInteract::m_InteractCompleteEvent);
}
HM_COMPONENT(MyInteract);

std::string MyInteract::AbilityMessageText() const {
    std::string format = DetectObjectAbility::AbilityMessageText();
    if (!m_Interactable) return format;
    const std::string prompt[] = {m_Interactable->AbilityMessage()};
    return Localisation::Fill(format, prompt);
}

void MyInteract::OnCreate() {
    DetectObjectAbility::OnCreate();
    m_CharacterIK = Object().Get<CharacterIK>();
    Object().Bus(kOnAnimatorInteract).Subscribe(*this, [this] { DoInteract(); });
    Object().Bus(kOnAnimatorInteractComplete).Subscribe(*this, [this] { InteractComplete(); });
}

bool MyInteract::CanStartAbility() {
    // Forgetting the thing here lets the next ValidateObject choose another, since it keeps one
    // that is already held.
    if (!DetectObjectAbility::CanStartAbility()) m_Interactable = nullptr;
    return m_Interactable && m_Interactable->CanInteract(Object());
}

std::vector<MoveTowardsLocation*> MyInteract::GetMoveTowardsLocations() const {
    if (!m_Interactable) return {};
    return m_Interactable->Object().GetAllInChildren<MoveTowardsLocation>();
}

bool MyInteract::ShouldBlockAbilityStart(const Ability& starting) const {
    return starting.IsItemAbility() || starting.Index() > Index();
}

bool MyInteract::ShouldStopActiveAbility(const Ability& other) const {
    return !m_AllowActiveHeightChange && dynamic_cast<const Crouch*>(&other);
}

void MyInteract::AbilityStarted() {
    m_HasInteracted = false;
    m_ExitedTrigger = false;
    // If the trigger waits for the animation, DoInteract comes from the bus subscription made in
    // OnCreate.
    if (!m_InteractEvent.waitForAnimationEvent) {
        Delay(
            activation, m_InteractEvent.duration, [this] { DoInteract(); }, Timeline::Physics);
    }
    if (!m_CharacterIK || !m_Interactable) return;
    for (const IKTarget& ikTarget : m_Interactable->IKTargets()) {
        if (ikTarget.goal == IKGoal::None) continue;
        Delay(
            activation, ikTarget.delay, [this, ikTarget] { SetIKTarget(ikTarget, ikTarget.target); },
            Timeline::Physics);
    }
}

void MyInteract::AbilityStopped(bool) {
    // Applies the trigger exit that TriggerExit put off while the ability was active.
    if (std::exchange(m_ExitedTrigger, false)) {
        m_Interactable = nullptr;
        ForgetDetectedObjects();
    }
    // Pending releases mark the limbs still held by a target. They must be checked before EndTies
    // drops the calls. Passing null makes SetIKTarget return before it adds to this list, so the
    // loop stays valid.
    for (const IKRelease& release : m_DisableIKInteractionEvents) {
        if (release.call.IsPending()) SetIKTarget(release.target, nullptr);
    }
    m_DisableIKInteractionEvents.clear();
    activation.EndTies();
}

bool MyInteract::TriggerExit(SceneObject& object) {
    // Leaving the trigger during a use must not take the thing away halfway; the exit is noted and
    // handled when the ability stops.
    if (IsActive()) {
        m_ExitedTrigger = true;
        return false;
    }
    if (!DetectObjectAbility::TriggerExit(object)) return false;
    m_Interactable = DetectedObject() ? DetectedObject()->GetInParents<hm::Interactable>() : nullptr;
    return true;
}

bool MyInteract::ValidateObject(SceneObject& object, const CastHit* hit) {
    if (!DetectObjectAbility::ValidateObject(object, hit)) return false;
    const bool hasOwnPrompt = object.Get<InteractableMessage>() != nullptr;
    // Once a thing is held, a cast accepts just that object or a part of it without a prompt of
    // its own.
    if (m_Interactable && hit) {
        const SceneObject& held = m_Interactable->Object();
        return &object == &held || (object.IsWithin(held) && !hasOwnPrompt);
    }

    // A handle without a prompt under a door that has one leads to the door's interactable. A
    // drawer with its own prompt must carry its own interactable, or it is refused.
    const bool isPart = !hasOwnPrompt && object.GetInParents<InteractableMessage>();
    auto* found = isPart ? object.GetInParents<hm::Interactable>() : object.Get<hm::Interactable>();
    if (!found || (m_InteractableID != kAnyID && found->ID() != m_InteractableID)) return false;
    if (!m_Interactable) m_Interactable = found;
    return true;
}

void MyInteract::SetIKTarget(const IKTarget& ikTarget, SceneObject* target) {
    if (m_CharacterIK)
        m_CharacterIK->SetAbilityIKTarget(ikTarget.goal, target, ikTarget.interpolationDuration);
    if (!target) return;
    // Copies the target, because the call runs long after the caller's reference may be gone. It
    // passes null, so no further release is booked.
    const auto release = [this, ikTarget] { SetIKTarget(ikTarget, nullptr); };
    m_DisableIKInteractionEvents.push_back(
        {ikTarget, Delay(activation, ikTarget.duration, release, Timeline::Physics)});
}

void MyInteract::DoInteract() {
    // The flag is set only while active, so an event and a delay that both arrive in one use
    // interact once.
    if (!IsActive() || std::exchange(m_HasInteracted, true)) return;
    if (m_Interactable && m_Interactable->IsLive()) m_Interactable->Interact(Object());
    // Using a thing may have stopped the ability, as a document does.
    if (IsActive() && !m_InteractCompleteEvent.waitForAnimationEvent) {
        Delay(
            activation, m_InteractCompleteEvent.duration, [this] { InteractComplete(); }, Timeline::Physics);
    }
}

void MyInteract::InteractComplete() {
    // The animation event can arrive when this ability is not running, and is then ignored.
    if (IsActive()) StopAbility();
}

}  // namespace hm
