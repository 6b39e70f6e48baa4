/*
 * Sets the text once, at creation, to the build version with a v before it; an object without a
 * text is left alone.
 */
#include "game/core/menu/Version.h"

#include "platform/core/Build.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(Version);

void Version::OnCreate() {
    if (Text* text = Object().Get<Text>()) text->SetText(fmt::format("v{}", BuildVersion()));
}

}  // namespace hm
