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

/// Deactivates its object a second into the scene if the snowmen are switched off. The switch is read when
/// the scene starts, so that a snowman on its way out is known to be leaving from the first frame.
class SnowmenEnableDisableListener final : public Component {
public:
    void OnStart() override;

    /// Whether the switch takes this object out of the scene: a save made in its last second must not keep
    /// it.
    bool IsLeaving() const { return leaving; }

private:
    Routine Obey();

    bool leaving = false;
};

}  // namespace hm
