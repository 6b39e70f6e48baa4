/*
 * Moves its object to the target's position plus an offset, on each physics step and whenever the
 * followed character changes.
 */
#include "game/world/weather/Snow.h"

#include "platform/character/camera/CameraController.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(Snow);

void Snow::Describe(Type<Snow>& type) {
    type.Field("target", &Snow::target).Field("targetOffset", &Snow::targetOffset);
}

void Snow::OnEnable() {
    FollowCharacter(WhileEnabled(), [this](SceneObject* body) {
        // A null body keeps the former target.
        if (body) target = body;
        // No physics step runs behind the title.
        Follow();
    });
}

void Snow::Follow() {
    if (target) Object().SetPosition(target->Position() + targetOffset);
}

}  // namespace hm
