#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// Fires a scene event after a while. With both flags set, the first activation fires it twice.
class Timer final : public Component {
public:
    static void Describe(Type<Timer>& type);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { running.Stop(); }

private:
    Routine StartTimer();

    float duration = 0;  ///< Seconds.
    bool activateOnStart = false;
    bool activateOnEnable = false;
    bool ignoreTimeScale = false;
    SceneEvent onTime;
    RoutineHandle running;  ///< The one started last.
};

}  // namespace hm
