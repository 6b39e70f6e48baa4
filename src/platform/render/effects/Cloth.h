#pragma once

#include "platform/core/Ref.h"
#include "platform/geometry/Mesh.h"
#include "platform/render/Drawable.h"

namespace hm {

/// A sheet that hangs down from its object's x axis: a flag, washing, the end of a scarf.
class ClothRenderer final : public Drawable {
public:
    static void Describe(Type<ClothRenderer>& type);

    void Submit(FramePlanner& planner) override;

private:
    friend class Cloth;

    Vec3 PointAt(Vec2 share) const;
    void BuildMesh();

    Vec2 size{1, 1};
    Color color, hemColor = kClear;  ///< A clear hem takes the sheet's colour.
    float tatter = 0;                ///< The share of its length by which the hem is ragged.
    Vec3 wind{0};                    ///< In the object's space.
    float phase = 0;
    Mesh mesh;
};

/// Lets the wind move its object's `ClothRenderer`, which hangs still while this is disabled.
class Cloth final : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Ref<ClothRenderer> sheet;
};

}  // namespace hm
