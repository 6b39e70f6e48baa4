#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// The town's wall clock. Once a second of game time it reads the device's local time.
class GlobalClock final : public Component {
public:
    static inline Ref<GlobalClock> Instance;
    static inline Event<> onTick;

    /// Degrees clockwise from twelve; the hour's goes on past 360 in the afternoon.
    int MinuteAngle() const { return minuteAngle; }
    int HourAngle() const { return hourAngle; }
    /// As "07:05".
    std::string CurrentTime() const;

    void Tick();

    void OnCreate() override;
    void OnStart() override { Tick(); }
    void OnFrame() override;

private:
    float timer = 1;
    int minuteAngle = 0;
    int hourAngle = 0;
};

}  // namespace hm
