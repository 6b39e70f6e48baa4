#include "backends/bullet/BulletPhysics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "backends/bullet/BulletShapes.h"

namespace hm::bullet {
namespace {

constexpr float kFriction = 0.9f;
/// Round things must not roll away downhill, out of the player's reach.
constexpr float kRollingFriction = 0.04f;
/// Below these speeds (metres and radians a second) a body comes to rest and costs nothing more.
constexpr float kRestSpeed = 0.15f;
constexpr float kRestSpin = 0.8f;
/// Small things would spin wildly with their true inertia.
constexpr float kLeastInertiaPerKilogram = 0.01f;
/// How far before a surface a body is put that would have passed through it.
constexpr float kCatchDistance = 0.02f;
constexpr int kPooledContacts = 512;

struct Tumbler;

struct Placed final : PhysicsBackend::Placement, btCollisionObject {
    Collider* collider = nullptr;
    CollisionShape shape;
    std::shared_ptr<btCollisionShape> geometry;
    Tumbler* body = nullptr;
    std::unique_ptr<btCollisionShape> hull;  ///< Of a mesh that has been part of a body.
};

struct Tumbler final : PhysicsBackend::Body, btRigidBody {
    Tumbler() : btRigidBody(1, nullptr, nullptr) {}

    btCompoundShape compound{false};
    std::vector<Placed*> parts;  ///< In the order of the compound's children.
    btTransform centreOfMass;    ///< Relative to the pose that the platform sees.
    btVector3 lastCentre;
};

const Tumbler* AsBody(const btCollisionObject* object) {
    return static_cast<const Tumbler*>(btRigidBody::upcast(object));
}

/// The share of a segment that lies within a box, if any.
bool Clip(Vec3 from, Vec3 way, Vec3 low, Vec3 high, float& enter, float& leave) {
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        const float a = (low[axis] - from[axis]) / way[axis];
        const float b = (high[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

/// The share of a cast's way, from `enter` to `leave`, along which it may meet what lies in a box of the
/// search's trees. Starting a little before each box keeps a shape's own surface from counting as the start.
[[gnu::always_inline]] inline bool Crosses(const btDbvtVolume& box, Vec3 origin, float radius, Vec3 direction,
                                           float& enter, float& leave) {
    const Vec3 pad(radius + 0.05f);
    return Clip(origin, direction, FromBullet(box.Mins()) - pad, FromBullet(box.Maxs()) + pad, enter, leave);
}

/// A quicker and more generous test of whether a cast may cross a box, for the boxes that hold others. It
/// passes for every box that holds one where `Crosses` passes, so that a search finds the same placements
/// in the same order: each box is grown by `kSlack` beyond the pad, far more than the rounding of either
/// test for boxes within 5 km of the origin, and an axis along which the cast hardly moves is taken as one
/// along which it does not move at all.
class Skim {
public:
    static constexpr float kSlack = 0.05f;

    Skim(Vec3 origin, float radius, Vec3 direction) : origin(origin), grow(radius + 0.05f + kSlack) {
        constexpr float kStill = 1e-9f;
        for (int axis = 0; axis < 3; ++axis) {
            still[axis] = std::abs(direction[axis]) < kStill;
            inverse[axis] = still[axis] ? 0 : 1 / direction[axis];
        }
    }

    bool MayCross(const btDbvtVolume& box, float reach) const {
        const Vec3 low = FromBullet(box.Mins()) - grow;
        const Vec3 high = FromBullet(box.Maxs()) + grow;
        float enter = 0;
        float leave = reach;
        for (int axis = 0; axis < 3; ++axis) {
            if (still[axis]) {
                if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
                continue;
            }
            const float a = (low[axis] - origin[axis]) * inverse[axis];
            const float b = (high[axis] - origin[axis]) * inverse[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    }

private:
    Vec3 origin;
    Vec3 grow;
    Vec3 inverse{0};
    std::array<bool, 3> still{};
};

/// Placements live in the broad phase alone, never in the world's list, which Bullet walks several times in
/// every step. A step therefore costs nothing for what stands still.
class BulletPhysics final : public PhysicsBackend, btOverlapFilterCallback {
public:
    BulletPhysics() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this); }

    void SetBlockRule(BlockRule rule) override { blocks = rule; }

    Placement* Add(Collider& collider, const CollisionShape& shape, const Pose& pose) override {
        auto* placed = new Placed;
        placed->collider = &collider;
        placed->shape = shape;
        placed->geometry = shapes.Make(shape);
        placed->setCollisionShape(placed->geometry.get());
        placed->setWorldTransform(ToBullet(pose));
        placed->setFriction(kFriction);
        placed->setActivationState(ISLAND_SLEEPING);
        btVector3 low, high;
        placed->geometry->getAabb(placed->getWorldTransform(), low, high);
        placed->setBroadphaseHandle(broadphase.createProxy(
            low, high, placed->geometry->getShapeType(), static_cast<btCollisionObject*>(placed),
            btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter, &dispatcher));
        return placed;
    }

    void Move(Placement& placement, const Pose& pose) override {
        auto& placed = static_cast<Placed&>(placement);
        WakeAround(placed);
        placed.setWorldTransform(ToBullet(pose));
        btVector3 low, high;
        placed.geometry->getAabb(placed.getWorldTransform(), low, high);
        broadphase.setAabb(placed.getBroadphaseHandle(), low, high, &dispatcher);
    }

    void Remove(Placement& placement) override {
        const std::unique_ptr<Placed> placed(static_cast<Placed*>(&placement));
        WakeAround(*placed);
        broadphase.destroyProxy(placed->getBroadphaseHandle(), &dispatcher);
    }

    Body* AddBody(std::span<Placement* const> parts, const BodySettings& settings,
                  const Motion& motion) override {
        Tumbler& body = *bodies.emplace_back(std::make_unique<Tumbler>());
        btVector3 centre(0, 0, 0);
        for (Placement* part : parts) {
            const btBroadphaseProxy& box =
                *body.parts.emplace_back(static_cast<Placed*>(part))->getBroadphaseHandle();
            centre += (box.m_aabbMin + box.m_aabbMax) / (2 * static_cast<float>(parts.size()));
        }
        const btTransform pose = ToBullet(motion.pose);
        const btTransform centred(pose.getBasis(), parts.empty() ? pose.getOrigin() : centre);
        body.centreOfMass = pose.inverseTimes(centred);
        for (Placed* part : body.parts) {
            part->body = &body;
            if (!part->geometry->isConvex() && !part->hull) part->hull = MakeHull(part->shape);
            btCollisionShape* geometry = part->hull ? part->hull.get() : part->geometry.get();
            body.compound.addChildShape(centred.inverseTimes(part->getWorldTransform()), geometry);
        }

        btVector3 inertia;
        body.compound.calculateLocalInertia(settings.mass, inertia);
        inertia.setMax(btVector3(1, 1, 1) * settings.mass * kLeastInertiaPerKilogram);
        body.setCollisionShape(&body.compound);
        body.setMassProps(settings.mass, inertia);
        body.setDamping(settings.drag, settings.spinDrag);
        body.setAngularFactor(settings.upright ? 0.0f : 1.0f);
        body.setFriction(kFriction);
        body.setRollingFriction(kRollingFriction);
        body.setSpinningFriction(kRollingFriction);
        body.setSleepingThresholds(kRestSpeed, kRestSpin);
        SetMotion(body, motion);
        world.addRigidBody(&body);
        body.setGravity(ToBullet(settings.gravity));
        return &body;
    }

    void RemoveBody(Body& handle) override {
        auto& body = static_cast<Tumbler&>(handle);
        for (Placed* part : body.parts) part->body = nullptr;
        world.removeRigidBody(&body);
        std::erase_if(bodies, [&](const auto& other) { return other.get() == &body; });
    }

    Motion MotionOf(const Body& handle) const override {
        const auto& body = static_cast<const Tumbler&>(handle);
        return {FromBullet(body.getWorldTransform() * body.centreOfMass.inverse()),
                FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
    }

    void SetMotion(Body& handle, const Motion& motion) override {
        auto& body = static_cast<Tumbler&>(handle);
        body.setLinearVelocity(ToBullet(motion.velocity));
        body.setAngularVelocity(ToBullet(motion.spin));
        body.setCenterOfMassTransform(ToBullet(motion.pose) * body.centreOfMass);
        body.activate();
    }

    bool IsAwake(const Body& body) const override { return static_cast<const Tumbler&>(body).isActive(); }

    void Step(float seconds) override {
        if (std::ranges::none_of(bodies, [](const auto& body) { return body->isActive(); })) return;
        for (const auto& body : bodies) body->lastCentre = body->getCenterOfMassPosition();
        world.stepSimulation(seconds, 0);
        for (const auto& body : bodies) CatchAtSurface(*body);
    }

    std::optional<CastHit> Cast(Vec3 origin, float radius, Vec3 direction, float reach,
                                ColliderTest accepts) const override {
        std::optional<CastHit> nearest;
        float enter = 0;
        float leave = 0;
        const auto crosses = [&](const btDbvtVolume& box) {
            enter = 0;
            leave = nearest ? nearest->distance : reach;
            return Crosses(box, origin, radius, direction, enter, leave);
        };
        const Skim skim(origin, radius, direction);
        const auto mayCross = [&](const btDbvtVolume& box) {
            return skim.MayCross(box, nearest ? nearest->distance : reach);
        };
        Search(mayCross, crosses, [&](const Placed& placed) {
            if (!accepts(*placed.collider)) return;
            auto hit = CastAt(placed, origin + direction * enter, origin + direction * leave, radius);
            if (!hit) return;
            hit->collider = placed.collider;
            hit->distance += enter;
            nearest = hit;
        });
        return nearest;
    }

    bool MayCast(const Placement& placement, Vec3 origin, float radius, Vec3 direction,
                 float reach) const override {
        // The box that the cast's search tries, which its tree may hold larger than the shape's own.
        const auto& proxy =
            static_cast<const btDbvtProxy&>(*static_cast<const Placed&>(placement).getBroadphaseHandle());
        float enter = 0;
        return Crosses(proxy.leaf->volume, origin, radius, direction, enter, reach);
    }

    void FindTouches(const CollisionShape& shape, const Pose& pose, float margin, ColliderTest accepts,
                     std::vector<Touch>& touches) const override {
        btCollisionObject probe;
        probe.setWorldTransform(ToBullet(pose));
        const auto find = [&](auto geometry) {
            probe.setCollisionShape(&geometry);
            TouchesOf(probe, margin, accepts, touches);
        };
        shape.kind == CollisionShape::Kind::Box ? find(MakeBox(shape)) : find(MakeCapsule(shape));
    }

    void FindTouches(const Placement& placement, float margin, ColliderTest accepts,
                     std::vector<Touch>& touches) const override {
        const auto& placed = static_cast<const Placed&>(placement);
        if (!placed.hull) return TouchesOf(placed, margin, accepts, touches);
        btCollisionObject probe;
        probe.setWorldTransform(placed.getWorldTransform());
        probe.setCollisionShape(placed.hull.get());
        TouchesOf(
            probe, margin, [&](const Collider& other) { return &other != placed.collider && accepts(other); },
            touches);
    }

private:
    /// Bullet filters whole bodies; this world drops the contacts of single parts that must not block.
    struct World final : btDiscreteDynamicsWorld {
        explicit World(BulletPhysics& owner)
            : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver,
                                      &owner.configuration),
              owner(owner) {
            setForceUpdateAllAabbs(false);
        }

        void solveConstraints(btContactSolverInfo& info) override {
            for (int i = 0; i < owner.dispatcher.getNumManifolds(); ++i) {
                btPersistentManifold& manifold = *owner.dispatcher.getManifoldByIndexInternal(i);
                if (manifold.getNumContacts() == 0) continue;
                const btManifoldPoint& point = manifold.getContactPoint(0);
                if (!owner.blocks(PartOf(manifold.getBody0(), point.m_index0),
                                  PartOf(manifold.getBody1(), point.m_index1))) {
                    manifold.clearManifold();
                }
            }
            btDiscreteDynamicsWorld::solveConstraints(info);
        }

        static const Collider& PartOf(const btCollisionObject* object, int child) {
            const Tumbler* body = AsBody(object);
            if (!body) return *static_cast<const Placed*>(object)->collider;
            return *body->parts[std::min<std::size_t>(child, body->parts.size() - 1)]->collider;
        }

        BulletPhysics& owner;
    };

    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 2 * kPooledContacts;
        return info;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        if (!AsBody(a)) std::swap(a, b);
        if (!AsBody(a)) return false;
        return AsBody(b) || (!static_cast<const Placed*>(b)->body &&
                             Stops(*static_cast<const Placed*>(b)->collider, *AsBody(a)));
    }

    bool Stops(const Collider& obstacle, const Tumbler& body) const {
        return std::ranges::any_of(body.parts,
                                   [&](const Placed* part) { return blocks(*part->collider, obstacle); });
    }

    /// Bodies resting on or against something must notice when it moves or goes.
    void WakeAround(const Placed& placed) {
        if (placed.body) return;
        const btBroadphaseProxy& box = *placed.getBroadphaseHandle();
        for (const auto& body : bodies) {
            const btBroadphaseProxy& other = *body->getBroadphaseHandle();
            if (TestAabbAgainstAabb2(box.m_aabbMin, box.m_aabbMax, other.m_aabbMin, other.m_aabbMax) &&
                Stops(*placed.collider, *body)) {
                body->activate();
            }
        }
    }

    /// Bullet sweeps only bodies of one convex shape, so a fast small thing would drop through the ground.
    void CatchAtSurface(Tumbler& body) const {
        const Vec3 from = FromBullet(body.lastCentre);
        const Vec3 way = FromBullet(body.getCenterOfMassPosition()) - from;
        if (length(way) < kEdgeRadius) return;
        const auto hit = Cast(from, 0, normalize(way), length(way) + kEdgeRadius,
                              [&](const Collider& obstacle) { return Stops(obstacle, body); });
        if (!hit) return;
        const btVector3 normal = ToBullet(hit->normal);
        body.setLinearVelocity(body.getLinearVelocity() - normal * normal.dot(body.getLinearVelocity()));
        body.setCenterOfMassTransform(
            btTransform(body.getWorldTransform().getBasis(), ToBullet(hit->point) + normal * kCatchDistance));
    }

    void TouchesOf(const btCollisionObject& probe, float margin, ColliderTest accepts,
                   std::vector<Touch>& touches) const {
        btVector3 low, high;
        probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
        btDbvtVolume around = btDbvtVolume::FromMM(low, high);
        around.Expand({margin, margin, margin});
        const auto meets = [&](const btDbvtVolume& box) { return Intersect(box, around); };
        Search(meets, meets, [&](const Placed& placed) {
            if (&placed == &probe || !accepts(*placed.collider)) return;
            const bool swapped = !probe.getCollisionShape()->isConvex();
            const btCollisionObject& convex = swapped ? placed : probe;
            if (!convex.getCollisionShape()->isConvex()) return;
            const std::size_t first = touches.size();
            bullet::FindTouches(*static_cast<const btConvexShape*>(convex.getCollisionShape()),
                                convex.getWorldTransform(), swapped ? probe : placed, margin, touches);
            for (Touch& touch : std::span(touches).subspan(first)) {
                touch.collider = placed.collider;
                if (swapped) touch.normal = -touch.normal;
            }
        });
    }

    /// Visits each placement whose box passes `test`, straight after that test, in the order of the trees.
    /// The boxes that hold others are tried by `skim`, which must pass every box around one that `test`
    /// passes, and may pass more. Bullet's own searches allocate.
    template <class Inner, class Test, class Visit>
    void Search(const Inner& skim, const Test& test, const Visit& visit) const {
        for (const btDbvt& tree : broadphase.m_sets) {
            if (tree.m_root) Search(*tree.m_root, skim, test, visit);
        }
    }

    template <class Inner, class Test, class Visit>
    static void Search(const btDbvtNode& node, const Inner& skim, const Test& test, const Visit& visit) {
        if (node.isinternal()) {
            if (!skim(node.volume)) return;
            for (const btDbvtNode* child : node.childs) Search(*child, skim, test, visit);
            return;
        }
        if (!test(node.volume)) return;
        const auto* object =
            static_cast<const btCollisionObject*>(static_cast<const btDbvtProxy*>(node.data)->m_clientObject);
        if (!AsBody(object)) visit(*static_cast<const Placed*>(object));
    }

    BlockRule blocks = nullptr;
    ShapeMaker shapes;
    std::vector<std::unique_ptr<Tumbler>> bodies;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{*this};
};

}  // namespace
}  // namespace hm::bullet

std::unique_ptr<hm::PhysicsBackend> hm::MakeBulletPhysics() {
    return std::make_unique<bullet::BulletPhysics>();
}
