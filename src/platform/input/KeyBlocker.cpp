/*
 * Blocks the keys of `Input` when the component is enabled and unblocks them when it is disabled.
 */
#include "platform/input/KeyBlocker.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(KeyBlocker);

void KeyBlocker::OnEnable() {
    Use<Input>().BlockKeys();
}

void KeyBlocker::OnDisable() {
    Use<Input>().UnblockKeys();
}

}  // namespace hm
