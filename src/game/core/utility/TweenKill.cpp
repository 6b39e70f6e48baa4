/*
 * Ends tweens on other objects too, since KillAll takes no target.
 */
#include "game/core/utility/TweenKill.h"

#include "platform/scene/Type.h"
#include "platform/tween/Tween.h"

namespace hm {

HM_COMPONENT(TweenKill);

void TweenKill::OnDestroy() {
    tween::KillAll();
}

}  // namespace hm
