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

/// Deactivates its object a second into the scene if the snowmen are switched off.
class SnowmenEnableDisableListener final : public Component {
public:
    void OnStart() override { Start(Obey()); }

private:
    Routine Obey();
};

}  // namespace hm
