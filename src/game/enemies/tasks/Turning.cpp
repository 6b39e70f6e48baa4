/*
 * Two behaviour tasks that turn something over several ticks. One rotates the tree's own object
 * step by step; the other hands the turn to a character's ability and, if asked to wait, polls
 * that ability until it is no longer active. Both report Running until the turn is over, so the
 * tree has to keep ticking them.
 */
#include "platform/behaviour/Task.h"
#include "platform/character/abilities/RotateTowardsAbility.h"
#include "platform/character/locomotion/CharacterLocomotion.h"

namespace hm {
namespace {

/// Turns the object's local rotation to `targetRotation`, by a fixed step in each tick.
class LocalRotate final : public Task {
public:
    static void Describe(Fields<LocalRotate>& fields) {
        fields.Field("rotationEpsilon", &LocalRotate::rotationEpsilon)
            .Field("maxLookAtRotationDelta", &LocalRotate::maxLookAtRotationDelta)
            .Field("targetRotation", &LocalRotate::targetRotation);
    }

private:
    TaskStatus OnUpdate() override {
        const Quat from = Object().LocalRotation();
        const Quat to = FromEuler(targetRotation.Get());
        // The comparison is strict, so an epsilon of 0 would never succeed, even at the exact
        // angle. With the defaults, an object 10 degrees off takes ten steps of 1 degree and
        // succeeds on the eleventh tick.
        if (AngleBetween(from, to) < rotationEpsilon.Get()) return TaskStatus::Success;
        Object().SetLocalRotation(RotateTowards(from, to, maxLookAtRotationDelta.Get()));
        return TaskStatus::Running;
    }

    Shared<float> rotationEpsilon = 0.5f;  ///< All three are degrees.
    Shared<float> maxLookAtRotationDelta = 1;
    Shared<Vec3> targetRotation;
};

/// Starts or stops a character's turn towards `m_Target`; a start can be waited for until the turn has ended.
class StartStopRotateTowards final : public Task {
public:
    static void Describe(Fields<StartStopRotateTowards>& fields) {
        fields.Field("m_TargetGameObject", &StartStopRotateTowards::m_TargetGameObject)
            .Field("m_Start", &StartStopRotateTowards::m_Start)
            .Field("m_WaitForAbilityComplete", &StartStopRotateTowards::m_WaitForAbilityComplete)
            .Field("m_AlwaysReturnSuccess", &StartStopRotateTowards::m_AlwaysReturnSuccess)
            .Field("m_Target", &StartStopRotateTowards::m_Target);
    }

private:
    void OnStart() override {
        SceneObject* character = m_TargetGameObject.Get() ? m_TargetGameObject.Get().Get() : &Object();
        // The components are looked up again only when the character differs from that of the
        // previous start. The first start does so too, as `m_PrevTarget` is still null.
        if (character != m_PrevTarget) {
            m_PrevTarget = character;
            m_CharacterLocomotion = character->Get<CharacterLocomotion>();
            m_RotateTowardsAbility = character->Get<RotateTowardsAbility>();
        }
        // A variable that has lost its object must not leave the ability turning to an earlier one.
        if (m_RotateTowardsAbility && (m_Target.Get() || m_Target.IsBound()))
            m_RotateTowardsAbility->SetTarget(m_Target.Get());
        m_WaitForUse = false;
    }

    TaskStatus OnUpdate() override {
        if (!m_CharacterLocomotion || !m_RotateTowardsAbility) return TaskStatus::Failure;
        Ability& ability = *m_RotateTowardsAbility;
        // Reached on the ticks after a start that is being waited for. However the ability ended,
        // its end counts as success.
        if (m_WaitForUse) return ability.IsActive() ? TaskStatus::Running : TaskStatus::Success;
        const bool done = m_Start.Get() ? m_CharacterLocomotion->TryStartAbility(ability)
                                        : m_CharacterLocomotion->TryStopAbility(ability, true);
        // A start that was refused, or a turn already over, leaves nothing to wait for, so the
        // result of the attempt decides at once.
        m_WaitForUse = m_Start.Get() && m_WaitForAbilityComplete.Get() && ability.IsActive();
        // `m_AlwaysReturnSuccess` hides a refused start or stop, but not a missing component,
        // which has already failed above.
        return m_WaitForUse ? TaskStatus::Running : SuccessIf(done || m_AlwaysReturnSuccess.Get());
    }

    void OnEnd() override {
        // Stops a turn whose wait was cut short. Without the wait, the turn goes on after the task
        // has ended.
        if (m_WaitForAbilityComplete.Get() && m_CharacterLocomotion && m_RotateTowardsAbility)
            m_CharacterLocomotion->TryStopAbility(*m_RotateTowardsAbility, true);
    }

    SharedObject m_TargetGameObject;  ///< The character; the tree's own object unless set.
    Shared<bool> m_Start = true;
    Shared<bool> m_WaitForAbilityComplete = true;
    Shared<bool> m_AlwaysReturnSuccess = false;
    SharedObject m_Target;

    Ref<RotateTowardsAbility> m_RotateTowardsAbility;
    Ref<CharacterLocomotion> m_CharacterLocomotion;
    Ref<SceneObject> m_PrevTarget;
    bool m_WaitForUse = false;
};

HM_VARIANT(Task, LocalRotate);
HM_VARIANT(Task, StartStopRotateTowards);

}  // namespace
}  // namespace hm
