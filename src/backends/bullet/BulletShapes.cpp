/*
 * Turns collision shapes into Bullet's and answers casts and touch queries against one target at a
 * time. Boxes and capsules are built afresh, while mesh colliders go through a cache of search
 * trees keyed by the address of their positions. Casts take one of three ways: exact arithmetic
 * for a thin ray at a box, Bullet's ray test for other thin rays, and a swept sphere for the rest.
 * Touch queries measure convex pairs directly and split a concave target into triangles. Hits and
 * touches leave here with a null collider, for the caller to fill in.
 */
#include "backends/bullet/BulletShapes.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace hm::bullet {
namespace {

// Copies no geometry: the result points into the shape's own vectors, which must stay in place for
// as long as the result or a tree built on it is used. The scale is not applied here.
btTriangleIndexVertexArray Triangles(const CollisionShape& shape) {
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(shape.indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(shape.indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = static_cast<int>(shape.positions.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(shape.positions.data());
    mesh.m_vertexStride = sizeof(Vec3);
    btTriangleIndexVertexArray triangles;
    triangles.addIndexedMesh(mesh);
    return triangles;
}

/// Bullet's own ray against a box is only good to a centimetre, which feet on a floor would show.
std::optional<CastHit> RayAtBox(const btBoxShape& box, const btTransform& pose, Vec3 from, Vec3 to) {
    // In the box's own space its faces lie at plus and minus `half` on each axis, so the ray can
    // be clipped one axis at a time. Fractions along the way are the same in both spaces.
    const btVector3 start = pose.invXform(ToBullet(from));
    const btVector3 way = pose.invXform(ToBullet(to)) - start;
    const btVector3 half = box.getHalfExtentsWithMargin();
    float enter = 0;
    float leave = 1;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit. This also avoids dividing by zero.
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return {};
            continue;
        }
        // The face met first looks against the motion. With a half size of 1, a start at -3 and a
        // way of 4, `side` is -1, the ray enters at (-1 + 3) / 4 = 0.5 and leaves at (1 + 3) / 4 =
        // 1.
        const float side = way[axis] > 0 ? -1 : 1;
        const float near = (side * half[axis] - start[axis]) / way[axis];
        leave = std::min(leave, (-side * half[axis] - start[axis]) / way[axis]);
        // The latest entry over the axes is the real one, and its face gives the normal. Entries
        // behind the start are passed over, so a ray that starts inside leaves the normal at zero.
        if (near < enter) continue;
        enter = near;
        normal.setZero();
        normal[axis] = side;
    }
    // Entering after leaving means that the ray passes the box by, or stops short of it, as
    // `leave` starts at 1. A zero normal means that no face was entered from outside.
    if (enter > leave || normal.isZero()) return {};
    return CastHit{nullptr, mix(from, to, enter), FromBullet(pose.getBasis() * normal),
                   enter * distance(from, to)};
}

/// Drops what a cast touches before it has moved.
template <class Closest, class Result>
struct ClosestAhead final : Closest {
    using Closest::Closest;
    // Returning the unchanged closest fraction keeps the search range as it was, so that something
    // farther along the way can still be found.
    btScalar addSingleResult(Result& result, bool worldNormal) override {
        return result.m_hitFraction > 0 ? Closest::addSingleResult(result, worldNormal)
                                        : this->m_closestHitFraction;
    }
};

// Adds at most one touch, at the closest points of the two shapes. GJK measures the gap, and the
// penetration solver takes over where they overlap deeply. Both shapes' margins count as part of
// them.
void AddTouch(const btConvexShape& shape, const btTransform& pose, const btConvexShape& other,
              const btTransform& otherPose, float margin, std::vector<Touch>& touches) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver deepSolver;
    btGjkPairDetector detector(&shape, &other, &simplex, &deepSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = otherPose;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance > margin) return;
    // Point and normal are those on `other`, with the normal towards `shape`. The sign is turned
    // so that overlap is positive: a gap of 0.01 is stored as -0.01, an overlap of 0.003 as 0.003.
    touches.push_back({nullptr, FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld),
                       -closest.m_distance});
}

// Lets a lambda stand in for Bullet's callback interface. The corners it gets are in the mesh's
// own space.
template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }
    Visit visit;
};

}  // namespace

// The tree keeps a pointer to `triangles`, which must therefore be declared first, so that it is
// built before the tree and destroyed after it.
struct ShapeMaker::Mesh {
    explicit Mesh(const CollisionShape& shape) : triangles(Triangles(shape)), tree(&triangles, true) {}

    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape tree;
};

btBoxShape MakeBox(const CollisionShape& shape) {
    // A side thinner than the rounding would leave no core inside the margin. A half size of 0
    // becomes 0.008, of which 0.004 is core and 0.004 margin.
    btBoxShape box(ToBullet(glm::max(shape.halfSize, Vec3(2 * kEdgeRadius))));
    // Bullet takes a box's margin out of its size, so the outer faces stay where they were.
    box.setMargin(kEdgeRadius);
    return box;
}

btCapsuleShape MakeCapsule(const CollisionShape& shape) {
    // Bullet's height runs between the centres of the two caps: a radius of 0.3 and a half length
    // of 0.5 stand 1.6 tall in all.
    return {std::max(shape.radius, kEdgeRadius), 2 * shape.halfLength};
}

std::unique_ptr<btCollisionShape> MakeHull(const CollisionShape& mesh) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The bounds are left alone for each point and worked out once at the end, when the margin is
    // known too.
    for (Vec3 position : mesh.positions) hull->addPoint(ToBullet(position * mesh.meshScale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kEdgeRadius);
    hull->recalcLocalAabb();
    return hull;
}

// Any kind other than a box or a capsule is taken for a triangle mesh.
std::shared_ptr<btCollisionShape> ShapeMaker::Make(const CollisionShape& shape) {
    if (shape.kind == CollisionShape::Kind::Box) return std::make_shared<btBoxShape>(MakeBox(shape));
    if (shape.kind == CollisionShape::Kind::Capsule)
        return std::make_shared<btCapsuleShape>(MakeCapsule(shape));

    // The map holds weak references, so a tree dies with its last collider. A later mesh at the
    // same address finds the entry expired and builds a tree of its own.
    std::weak_ptr<Mesh>& known = meshes[shape.positions.data()];
    std::shared_ptr<Mesh> mesh = known.lock();
    if (!mesh) known = mesh = std::make_shared<Mesh>(shape);
    // Points at the tree but shares ownership of the whole `Mesh`, triangles included.
    if (shape.meshScale == Vec3(1)) return {mesh, &mesh->tree};
    // The scaled shape only refers to the tree; the deleter's captured `mesh` keeps that alive
    // until the wrapper has been deleted.
    return {new btScaledBvhTriangleMeshShape(&mesh->tree, ToBullet(shape.meshScale)),
            [mesh](btCollisionShape* scaled) { delete scaled; }};
}

// A radius of 0 casts a ray, any other a sphere whose centre travels from `from` to `to`.
std::optional<CastHit> CastAt(const btCollisionObject& target, Vec3 from, Vec3 to, float radius) {
    const btCollisionShape* shape = target.getCollisionShape();
    const btTransform& pose = target.getWorldTransform();
    if (radius == 0 && shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return RayAtBox(*static_cast<const btBoxShape*>(shape), pose, from, to);
    }

    using World = btCollisionWorld;
    auto* object = const_cast<btCollisionObject*>(&target);
    const btTransform start = ToBullet(Pose{from});
    const btTransform end = ToBullet(Pose{to});
    // The fraction found along the way becomes a distance: 0.25 of a cast over 8 metres gives 2.
    const auto hitOf = [&](const auto& result) -> std::optional<CastHit> {
        if (!result.hasHit()) return {};
        return CastHit{nullptr, FromBullet(result.m_hitPointWorld),
                       Direction(FromBullet(result.m_hitNormalWorld)),
                       result.m_closestHitFraction * distance(from, to)};
    };
    if (radius == 0) {
        ClosestAhead<World::ClosestRayResultCallback, World::LocalRayResult> result(start.getOrigin(),
                                                                                    end.getOrigin());
        World::rayTestSingle(start, end, object, shape, pose, result);
        return hitOf(result);
    }
    const btSphereShape sphere(radius);
    ClosestAhead<World::ClosestConvexResultCallback, World::LocalConvexResult> result(start.getOrigin(),
                                                                                      end.getOrigin());
    World::objectQuerySingle(&sphere, start, end, object, shape, pose, result, 0);
    return hitOf(result);
}

void FindTouches(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target,
                 float margin, std::vector<Touch>& touches) {
    // The target must be convex or one of Bullet's concave shapes, as the casts below check
    // nothing further.
    const btCollisionShape* other = target.getCollisionShape();
    const btTransform& otherPose = target.getWorldTransform();
    if (other->isConvex()) {
        AddTouch(shape, pose, *static_cast<const btConvexShape*>(other), otherPose, margin, touches);
        return;
    }
    btVector3 low, high;
    // The triangles are looked up in the target's own space, so the shape's bounds are taken there
    // too.
    shape.getAabb(otherPose.inverseTimes(pose), low, high);
    TriangleVisitor visitor([&](const btVector3* corners) {
        // Measured from its own corner, a triangle far from the mesh's origin keeps its precision.
        btTriangleShape triangle({0, 0, 0}, corners[1] - corners[0], corners[2] - corners[0]);
        // Bullet's default margin would thicken the triangle and report touches too early.
        triangle.setMargin(0);
        AddTouch(shape, pose, triangle, btTransform(otherPose.getBasis(), otherPose * corners[0]), margin,
                 touches);
    });
    // Without the padding, triangles that lie outside the bounds but within `margin` would never
    // be visited.
    const btVector3 pad(margin, margin, margin);
    static_cast<const btConcaveShape*>(other)->processAllTriangles(&visitor, low - pad, high + pad);
}

}  // namespace hm::bullet
