/*
 * Pairs each suspension of mouse look on enabling with a resumption on disabling.
 */
#include "platform/widgets/FreeMouse.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(FreeMouse);

void FreeMouse::OnEnable() {
    Use<Input>().SuspendMouseLook();
}

void FreeMouse::OnDisable() {
    Use<Input>().ResumeMouseLook();
}

}  // namespace hm
