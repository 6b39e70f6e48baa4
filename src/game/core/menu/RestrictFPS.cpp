/*
 * Copies its field to the engine's target frame rate once, at creation; changing the field
 * afterwards does not reach the engine.
 */
#include "game/core/menu/RestrictFPS.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"

namespace hm {

void RestrictFPS::Describe(Type<RestrictFPS>& type) {
    type.Field("targetFrameRate", &RestrictFPS::targetFrameRate, Positive);
}
HM_COMPONENT(RestrictFPS);

void RestrictFPS::OnCreate() {
    Engine::Current().targetFrameRate = targetFrameRate;
}

}  // namespace hm
