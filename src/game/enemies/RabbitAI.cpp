/*
 * Steers a rabbit's behaviour tree through its variables: the waypoints at creation, the speed
 * whenever it walks or runs, and an "Idle" flag that an endless routine raises and lowers. The
 * animator is set apart from these, by ShowGait.
 */
#include "game/enemies/RabbitAI.h"

#include "game/enemies/AIManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(RabbitAI);

void RabbitAI::Describe(Type<RabbitAI>& type) {
    type.Field("m_SpeedWalk", &RabbitAI::m_SpeedWalk, Positive)
        .Field("m_SpeedRun", &RabbitAI::m_SpeedRun, Positive)
        .Field("m_IdleStartTimerMin", &RabbitAI::m_IdleStartTimerMin, NotNegative)
        .Field("m_IdleStartTimerMax", &RabbitAI::m_IdleStartTimerMax, NotNegative)
        .Field("m_IdleDurationTime", &RabbitAI::m_IdleDurationTime, NotNegative)
        .Operation("Idle", &RabbitAI::Idle)
        .Operation("Walk", &RabbitAI::Walk)
        .Operation("Run", &RabbitAI::Run);
}

void RabbitAI::OnCreate() {
    if (const AIManager* manager = AIManager::Instance())
        behaviorTree->Variables().Set("PatrolWaypoints", manager->GetPatrolRabbitWaypointsList());
}

void RabbitAI::Walk() {
    ShowGait(1);
    behaviorTree->Variables().Set("Speed", m_SpeedWalk);
}

void RabbitAI::Run() {
    ShowGait(2);
    behaviorTree->Variables().Set("Speed", m_SpeedRun);
}

// Idle passes 0, which clears "Move"; Walk's 1 and Run's 2 set it.
void RabbitAI::ShowGait(float gait) const {
    animator->SetBool("Move", gait > 0);
    animator->SetFloat("MoveSpeed", gait);
}

Routine RabbitAI::TakeRests() {
    while (true) {
        // With the default times a rest begins 30 to 150 seconds after the last one ended and
        // lasts 30 seconds more.
        co_await Seconds(Random::Range(m_IdleStartTimerMin, m_IdleStartTimerMax));
        behaviorTree->Variables().Set("Idle", true);
        co_await Seconds(m_IdleDurationTime);
        behaviorTree->Variables().Set("Idle", false);
    }
}

}  // namespace hm
