#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class Image;

/// Shows the logo of the platform that the game runs on.
class LogoPlatform final : public Component {
public:
    static void Describe(Type<LogoPlatform>& type);

    void OnCreate() override;

private:
    Sprite androidLogo;
    Sprite iosLogo;
    Ref<Image> logoImage;
};

}  // namespace hm
