/*
 * Chooses between two sprites once, at creation: the Android logo on Android, and the iOS logo on
 * every other platform.
 */
#include "game/core/menu/LogoPlatform.h"

#include "platform/core/Build.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"

namespace hm {

void LogoPlatform::Describe(Type<LogoPlatform>& type) {
    type.Field("androidLogo", &LogoPlatform::androidLogo)
        .Field("iosLogo", &LogoPlatform::iosLogo)
        .Field("logoImage", &LogoPlatform::logoImage);
}
HM_COMPONENT(LogoPlatform);

void LogoPlatform::OnCreate() {
    if (logoImage) logoImage->sprite = kOnAndroid ? androidLogo : iosLogo;
}

}  // namespace hm
