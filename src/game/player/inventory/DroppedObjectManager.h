#pragma once

#include "game/player/inventory/DroppedObject.h"

namespace hm {

class DroppedObjectManager final : public Component {
public:
    /// Null in a scene without one.
    static DroppedObjectManager* Instance();

    /// Those that are enabled now, in the order in which they were enabled.
    std::vector<Ref<DroppedObject>> DroppedObjects;
};

}  // namespace hm
