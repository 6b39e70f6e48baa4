#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Canvas;

/// Deactivates its object, or disables its canvas, a moment of real time after it is told to.
class TimerDisable final : public Component {
public:
    static void Describe(Type<TimerDisable>& type);

    void StartTimerDisable();

private:
    Routine DisableLater();
    /// Null unless the canvas is what gets disabled.
    Canvas* TargetCanvas() const;
    void Disable();

    float delayToDisable = 0.5f;
    bool replaceToCanvasDisable = false;
};

}  // namespace hm
