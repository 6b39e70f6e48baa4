/*
 * Registers the component that lists the enabled dropped objects, and looks up the scene's
 * instance.
 */
#include "game/player/inventory/DroppedObjectManager.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(DroppedObjectManager);

DroppedObjectManager* DroppedObjectManager::Instance() {
    return Single<DroppedObjectManager>();
}

}  // namespace hm
