#pragma once

#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>

#include "platform/physics/PhysicsBackend.h"

namespace hm::bullet {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

/// How far the edges of boxes and hulls are rounded, in metres.
inline constexpr float kEdgeRadius = 0.004f;

btBoxShape MakeBox(const CollisionShape& shape);
btCapsuleShape MakeCapsule(const CollisionShape& shape);
std::unique_ptr<btCollisionShape> MakeHull(const CollisionShape& mesh);

/// Makes Bullet's shapes. All colliders of one mesh share its search tree.
class ShapeMaker {
public:
    std::shared_ptr<btCollisionShape> Make(const CollisionShape& shape);

private:
    struct Mesh;
    std::map<const void*, std::weak_ptr<Mesh>> meshes;
};

/// `Cast` against one shape, from `from` to `to`. The hit's distance counts from `from`.
std::optional<CastHit> CastAt(const btCollisionObject& target, Vec3 from, Vec3 to, float radius);

/// Appends where `shape` comes within `margin` of `target`, leaving the touches' collider unset.
void FindTouches(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target,
                 float margin, std::vector<Touch>& touches);

}  // namespace hm::bullet
