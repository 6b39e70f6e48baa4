/*
 * Turns each collider's own fields and the object's scale into the shape that the physics places.
 * Boxes stay boxes, spheres and capsules both become capsules along y, and a mesh lends out its
 * model's solid triangles.
 */
#include "platform/physics/Colliders.h"

#include "platform/geometry/Model.h"
#include "platform/scene/Type.h"

namespace hm {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size).Field("around", &BoxCollider::around);
}
HM_COMPONENT(BoxCollider);

void BoxCollider::OnRead(Reader&, const Node&) {
    if (!around) return;
    // A model reaching from 0 to 2 along an axis gives a size of 2 and a centre of 1 there,
    // replacing what was read for both.
    size = around->Extent().max - around->Extent().min;
    center = around->Extent().min + size * 0.5f;
}

CollisionShape BoxCollider::ShapeAt(Vec3 scale) const {
    return {.kind = CollisionShape::Kind::Box, .halfSize = glm::abs(size * scale) * 0.5f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius, Positive);
}
HM_COMPONENT(SphereCollider);

CollisionShape SphereCollider::ShapeAt(Vec3 scale) const {
    scale = glm::abs(scale);
    // A sphere stays round under an uneven scale by taking the largest: 0.5 at a scale of 1, 2, 1
    // gives a radius of 1.
    return {.kind = CollisionShape::Kind::Capsule, .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius, Positive)
        .Field("height", &CapsuleCollider::height, Positive)
        .Field("axis", &CapsuleCollider::axis);
}
HM_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetHeight(float newHeight) {
    // Going from a height of 2 to 1 with the centre at 0 moves the centre to -0.5, so the lower
    // tip stays at -1.
    center[static_cast<int>(axis)] += (newHeight - height) / 2;
    height = newHeight;
    Reshape();
}

CollisionShape CapsuleCollider::ShapeAt(Vec3 scale) const {
    scale = glm::abs(scale);
    const int along = static_cast<int>(axis);
    const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The caps are part of the height: 2 with a radius of 0.5 leaves a half length of 0.5. A
    // height below the diameter gives a sphere.
    return {.kind = CollisionShape::Kind::Capsule,
            .radius = scaledRadius,
            .halfLength = std::max(height * scale[along] / 2 - scaledRadius, 0.0f)};
}

Quat CapsuleCollider::ShapeRotation() const {
    if (axis == Axis::y) return kNoRotation;
    return FromEuler(axis == Axis::x ? Vec3(0, 0, 90) : Vec3(90, 0, 0));
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("model", &MeshCollider::model);
}
HM_COMPONENT(MeshCollider);

CollisionShape MeshCollider::ShapeAt(Vec3 scale) const {
    // Without a model the mesh has no indices, and `Physics::Place` leaves it out.
    if (!model) return {.kind = CollisionShape::Kind::Mesh};
    const TriangleList& solid = model->Solid();
    return {.kind = CollisionShape::Kind::Mesh,
            .positions = solid.positions,
            .indices = solid.indices,
            .meshScale = scale};
}

}  // namespace hm
