/*
 * Paints a sprite or a plain rectangle, cut to the fill amount. Fitting the aspect comes first, so
 * the fill is a share of the picture, not of the widget.
 */
#include "platform/widgets/Image.h"

#include "platform/scene/Type.h"
#include "platform/widgets/paint/Painter.h"

namespace hm {

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount, NotNegative)
        .Field("keepAspect", &Image::keepAspect)
        .Field("blocksTouches", &Image::blocksTouches)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}
HM_COMPONENT(Image);

void Image::Paint(Painter& painter, const Rect& rect) {
    if (color.a <= 0) return;
    const Drawing* drawing = sprite.GetDrawing();
    Rect box = rect;
    if (drawing && keepAspect) {
        const Vec2 scale = rect.Size() / drawing->size;
        // The smaller scale fits both sides: a 100 by 50 drawing in a 200 by 200 box grows by 2,
        // not 4.
        box = Rect::Around(rect.Center(), drawing->size * std::min(scale.x, scale.y));
    }
    // The field can be loaded above 1, as only SetFillAmount clamps it.
    const float amount = Clamp01(fillAmount);
    const Rect shown{box.min, box.At(fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1))};
    if (!drawing) {
        painter.DrawRect(shown, color);
    } else if (fill == Fill::Radial) {
        painter.DrawSector(*drawing, box, amount, color);
    } else {
        painter.DrawSprite(*drawing, box, shown, color);
    }
}

}  // namespace hm
