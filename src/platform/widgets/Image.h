#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace hm {

/// A tinted sprite or, without one, a rectangle of plain colour.
class Image final : public Graphic {
public:
    /// How a fill amount below 1 shows: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    void SetSprite(Sprite value) { sprite = std::move(value); }
    float FillAmount() const { return fillAmount; }
    /// Kept between 0 and 1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, const Rect& rect) override;
    bool Catches(const Rect& rect, Vec2 point) const override {
        return blocksTouches && rect.Contains(point);
    }

    Sprite sprite;

private:
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    bool keepAspect = false;
    bool blocksTouches = false;
};

}  // namespace hm
