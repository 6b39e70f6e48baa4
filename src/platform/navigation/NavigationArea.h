#pragma once

#include "platform/navigation/NavigationBackend.h"
#include "platform/scene/Component.h"

namespace hm {

class NavigationAgent;

/// The scene's walkable surface, baked when the scene starts from the solid colliders on `layers` that belong
/// to no rigid body. Ways lead through what is on `doorLayers`. It moves the agents.
class NavigationArea final : public Component {
public:
    static void Describe(Type<NavigationArea>& type);

    /// Invalid before the scene has started.
    NavigationPath FindPath(Vec3 from, Vec3 to, std::span<const Bounds> shutDoors = {}) const;

    void OnStart() override;
    void OnFrame() override;

private:
    friend class NavigationAgent;

    LayerMask layers = LayerMask::Of(0);
    LayerMask doorLayers;
    WalkerShape walker;
    Vec3 reach{100, 30, 100};  ///< How far the area extends from its object along each axis.
    std::unique_ptr<NavigationMap> map;
    std::vector<NavigationAgent*> agents;
};

}  // namespace hm
