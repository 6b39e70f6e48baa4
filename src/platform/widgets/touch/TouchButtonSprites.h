#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class Image;
class TouchButton;

/// Changes the symbol of the touch button on its object with the button's state.
class TouchButtonSprites final : public Component {
public:
    static void Describe(Type<TouchButtonSprites>& type);

    void SetNeutralSprite(Sprite sprite) { neutral = std::move(sprite); }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Image> image;
    Sprite neutral;
    Sprite pressed;  ///< The neutral one unless given.

    Ref<TouchButton> button;
};

}  // namespace hm
