/*
 * Picks a sprite each late frame from the state of the touch button on the same object and hands
 * it to the image.
 */
#include "platform/widgets/touch/TouchButtonSprites.h"

#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/touch/TouchButton.h"

namespace hm {

void TouchButtonSprites::Describe(Type<TouchButtonSprites>& type) {
    type.Field("image", &TouchButtonSprites::image)
        .Field("neutral", &TouchButtonSprites::neutral)
        .Field("pressed", &TouchButtonSprites::pressed)
        .Operation("SetNeutralSprite", &TouchButtonSprites::SetNeutralSprite);
}
HM_COMPONENT(TouchButtonSprites);

void TouchButtonSprites::OnCreate() {
    button = Object().Get<TouchButton>();
}

void TouchButtonSprites::OnLateFrame() {
    // Falls back to the neutral sprite without a button or a pressed sprite; if that is empty too,
    // the image keeps what it has.
    const Sprite& wanted = pressed && button && button->Pressed() ? pressed : neutral;
    if (image && wanted) image->sprite = wanted;
}

}  // namespace hm
