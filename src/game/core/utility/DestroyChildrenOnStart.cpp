/*
 * Destroys the direct children of its object in OnCreate, not in OnStart.
 */
#include "game/core/utility/DestroyChildrenOnStart.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(DestroyChildrenOnStart);

void DestroyChildrenOnStart::OnCreate() {
    for (SceneObject* child : Object().Children()) Destroy(*child);
}

}  // namespace hm
