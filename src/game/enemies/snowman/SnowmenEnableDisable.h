#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hm {

class Image;
class Text;

/// The setting that takes the snowmen out of the game, on the `Toggle` beside it.
class SnowmenEnableDisable final : public Component {
public:
    static void Describe(Type<SnowmenEnableDisable>& type);

    void ToggleChange(bool value);

    void OnStart() override;

private:
    Ref<Image> imageBackground;
    Ref<Text> text;
    Color colorTrue;
    Color colorFalse;
};

/// Deactivates its object as the scene starts if the snowmen are switched off. Not a second later: after a
/// load a snowman would stand in that second where the scene puts it, in the way of whoever was saved there,
/// and a save straight after the load would keep it.
class SnowmenEnableDisableListener final : public Component {
public:
    void OnStart() override;
};

}  // namespace hm
