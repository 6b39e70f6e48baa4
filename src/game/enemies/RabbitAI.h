#pragma once

#include "game/enemies/Creature.h"

namespace hm {

/// A rabbit: it wanders the rabbits' waypoints, and now and then tells its tree to sit still for a while.
class RabbitAI final : public Creature {
public:
    static void Describe(Type<RabbitAI>& type);

    void Idle() { ShowGait(0); }
    void Walk();
    void Run();

    void OnCreate() override;
    void OnStart() override { Start(TakeRests()); }

private:
    Routine TakeRests();
    void ShowGait(float gait) const;

    float m_SpeedWalk = 3;  ///< Metres a second.
    float m_SpeedRun = 10;
    float m_IdleStartTimerMin = 30;  ///< Seconds between rests.
    float m_IdleStartTimerMax = 150;
    float m_IdleDurationTime = 30;
};

}  // namespace hm
