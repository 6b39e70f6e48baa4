#pragma once

#include "platform/widgets/WidgetPart.h"

namespace hm {

/// Fades and switches off its widget and everything below it. What has faded to nothing takes no touches.
class CanvasGroup final : public WidgetPart {
public:
    static void Describe(Type<CanvasGroup>& type);

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksTouches(bool on) { blocksTouches = on; }

    void Adjust(Placement& placement) override;

    float alpha = 1;
    bool interactable = true;   ///< Otherwise its controls stop a finger but do nothing.
    bool blocksTouches = true;  ///< Otherwise a finger passes through.
    bool ignoreParentGroups = false;
};

}  // namespace hm
