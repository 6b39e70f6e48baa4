#pragma once

#include "platform/widgets/Control.h"

namespace hm {

/// Drives two axes by how far a finger has moved in the frame. Beside a `TouchButton` it lets the thumb that
/// presses also look around.
class TouchPad final : public Control {
public:
    static void Describe(Type<TouchPad>& type);

    /// What a movement of one pixel adds to an axis.
    float AmountPerPixel() const;

    bool IsBackground() const override { return true; }

private:
    void OnPress(const Finger& touching) override;
    void OnMove(const Finger& touching) override;

    std::string axisX = "Mouse X";
    std::string axisY = "Mouse Y";
    float sensitivity = 0.055f;  ///< For a movement of one canvas unit.
};

}  // namespace hm
