/*
 * Gives a collider's shape in world space, as bounds or as triangles, and tells `Physics` when
 * that shape needs placing again. Moving, enabling and reshaping only mark the collider stale; the
 * placing itself happens later, when a query, a step or `Body` asks for it. Bounds and triangles
 * are worked out afresh from the object's pose and scale, so they need no placement.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr int kRoundSides = 8;

/// Appends a closed prism between two heights over an outline that runs clockwise seen from above.
void AppendPrism(std::span<const Vec2> outline, float halfHeight, const Pose& pose, TriangleList& triangles) {
    // The list may already hold other colliders' vertices, so the indices start after them.
    const auto first = static_cast<std::uint32_t>(triangles.positions.size());
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (Vec2 corner : outline) {
        // Corner i puts its lower vertex at first + 2i and its upper one right after, which the
        // index sums below rely on.
        for (float y : {-halfHeight, halfHeight}) {
            triangles.positions.push_back(pose.position + pose.rotation * Vec3(corner.x, y, corner.y));
        }
    }
    std::vector<std::uint32_t>& indices = triangles.indices;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t here = first + 2 * i;
        const std::uint32_t next = first + 2 * ((i + 1) % count);
        indices.insert(indices.end(), {here, next, next + 1, here, next + 1, here + 1});
        // The caps are fans from corner 0, so the first and last corners add nothing: four corners
        // give two triangles a cap. The lower fan runs the other way round, to face down.
        if (i > 0 && i + 1 < count)
            indices.insert(indices.end(), {first + 1, here + 1, next + 1, first, next, here});
    }
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center).Field("trigger", &Collider::trigger);
}

RigidBody* Collider::Body() const {
    // The body is assigned on placing, so a stale collider could still name its former one.
    if (placementIsStale) Use<Physics>().PlaceColliders();
    return body;
}

Bounds Collider::WorldBounds() const {
    const CollisionShape shape = ShapeAt(Object().WorldScale());
    const Pose pose = WorldPose();
    if (shape.kind == CollisionShape::Kind::Capsule) {
        // An upright capsule with a half length of 0.5 and a radius of 0.5 reaches 0.5, 1, 0.5
        // from its centre.
        const Vec3 reach = glm::abs(pose.rotation * kUp) * shape.halfLength + shape.radius;
        return {pose.position - reach, pose.position + reach};
    }
    Bounds local;
    if (shape.kind == CollisionShape::Kind::Box) local = {-shape.halfSize, shape.halfSize};
    for (Vec3 position : shape.positions) local.Add(position);
    return local.Transformed(Compose(pose.position, pose.rotation, shape.meshScale));
}

void Collider::AppendTriangles(TriangleList& triangles) const {
    const CollisionShape shape = ShapeAt(Object().WorldScale());
    const Pose pose = WorldPose();
    if (shape.kind == CollisionShape::Kind::Box) {
        const Vec3 half = shape.halfSize;
        const Vec2 outline[] = {{-half.x, -half.z}, {-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}};
        AppendPrism(outline, half.y, pose, triangles);
    } else if (shape.kind == CollisionShape::Kind::Capsule) {
        Vec2 outline[kRoundSides];
        for (int i = 0; i < kRoundSides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kRoundSides;
            // Dividing by the cosine puts the flat sides at the radius and the corners beyond it:
            // for 0.5 the corners lie about 0.541 out.
            outline[i] = Vec2(std::sin(angle), std::cos(angle)) * shape.radius / std::cos(kPi / kRoundSides);
        }
        AppendPrism(outline, shape.halfLength + shape.radius, pose, triangles);
    } else {
        const auto first = static_cast<std::uint32_t>(triangles.positions.size());
        const Mat4 matrix = Compose(pose.position, pose.rotation, shape.meshScale);
        for (Vec3 position : shape.positions) triangles.positions.emplace_back(matrix * Vec4(position, 1));
        for (std::uint32_t index : shape.indices) triangles.indices.push_back(first + index);
        // A mirroring scale turns the triangles inside out. Reversing the appended indices flips
        // each one back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        if (Mirrors(matrix))
            std::reverse(triangles.indices.end() - std::ssize(shape.indices), triangles.indices.end());
    }
}

void Collider::Ignore(Collider& other) {
    if (&other == this || Ignores(other)) return;
    // Both lists hold the pair, so either side can answer `Ignores` and either can undo it on
    // being disabled.
    ignored.emplace_back(other);
    other.ignored.emplace_back(this);
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::find(ignored, &other, &Ref<Collider>::Get) != ignored.end();
}

void Collider::OnEnable() {
    lastMoved = 0;
    Use<Physics>().MarkStale(*this);
}

void Collider::OnMoved() {
    // Moves before the first placement do not count as movement.
    if (placement) lastMoved = Time::Frame();
    Use<Physics>().MarkStale(*this);
}

void Collider::OnDisable() {
    for (Collider* other : std::exchange(ignored, {})) {
        if (other) std::erase(other->ignored, this);
    }
    Use<Physics>().Remove(*this);
}

void Collider::Reshape() {
    // No scale but zero matches a zero one, so `Physics::Place` builds the shape anew instead of
    // just moving it.
    placedScale = Vec3(0);
    if (IsLive()) Use<Physics>().MarkStale(*this);
}

Pose Collider::WorldPose() const {
    return {Object().PointToWorld(center), Object().Rotation() * ShapeRotation()};
}

}  // namespace hm
