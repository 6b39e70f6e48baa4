#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/geometry/Scenery.h"
#include "platform/render/Drawable.h"

namespace hm {

/// A shaft of lit air that widens and fades along its object's forward axis.
class LightBeam final : public Drawable, public Scenery {
public:
    static void Describe(Type<LightBeam>& type);

    void Submit(FramePlanner& planner) override;

    Color color{1, 0.75f, 0.42f, 0.25f};

private:
    void BuildMesh();

    float length = 3;  ///< In metres.
    float startRadius = 0.12f, endRadius = 1.5f;
    Mesh mesh;
};

}  // namespace hm
