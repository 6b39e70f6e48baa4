#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hm {

class Widget;

/// Now and then swells its logo and sweeps a line of light across it.
class LogoSteam final : public Component {
public:
    static void Describe(Type<LogoSteam>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShineNowAndThen();

    Ref<Widget> line;
    float delay = 0;             ///< Seconds added to the first wait.
    float timeToAnimation = 10;  ///< Seconds between shines.
    float duration = 0.4f;       ///< Seconds of the swelling, and again of the shrinking.

    Tween swell;
    Tween sweep;
};

}  // namespace hm
