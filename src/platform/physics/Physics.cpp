/*
 * Keeps the backend's world in line with the scene's colliders, answers casts and overlaps from
 * it, and runs the physics step. A changed collider is only marked stale; queries and steps place
 * the stale ones first, so a query sees moves made just before it. After simulating, a step
 * searches for the contacts of stale colliders and passes them to `Contacts`, which raises the
 * events. Placed colliders are also listed by layer, which lets some casts end without a full
 * search.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Time.h"
#include "platform/physics/LayerRules.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

/// Solid colliders closer than this, in metres, have collided: the simulation keeps them just apart.
constexpr float kCollisionGap = 0.03f;
/// A world scale wavers by about this much as its object turns.
constexpr float kScaleNoise = 1e-4f;
/// Up to this many colliders on the layers that a cast looks for are tried one by one before the whole
/// scene is searched, which is far quicker where they are few, as doors are, and the cast misses them all.
constexpr std::size_t kFewToTry = 64;

PhysicsBackend& ProvidedBackend() {
    if (!Provided<PhysicsBackend>()) log::Fatal("no physics backend was provided");
    return *Provided<PhysicsBackend>();
}

bool SameScale(Vec3 a, Vec3 b) {
    // The tolerance grows with the scale: at 1, 1, 1 it is about 0.00017, at 10, 10, 10 about
    // 0.0017.
    return distance(a, b) <= kScaleNoise * length(a);
}

RigidBody* NearestBody(const SceneObject& object) {
    RigidBody* body = object.GetInParents<RigidBody>();
    if (!body || body->IsLive()) return body;
    // A body that is not live is passed over, and the search goes on from its object's parent.
    return body->Object().Parent() ? NearestBody(*body->Object().Parent()) : nullptr;
}

}  // namespace

Physics::Physics() : backend(ProvidedBackend()) {
    backend.SetBlockRule(&Block);
    Engine::Current().AddStep(Phase::Physics, [this] { Step(); });
    Engine::Current().AddStep(Phase::Interpolate, [this] {
        for (RigidBody* body : bodies) body->Interpolate(Time::PhysicsBlend());
    });
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float reach, const PhysicsQuery& query) {
    return SphereCast(origin, 0, direction, reach, query);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                           const PhysicsQuery& query) {
    direction = Direction(direction);
    // A cast without a direction hits nothing.
    if (direction == Vec3(0)) return {};
    PlaceColliders();
    reach = std::min(reach, kFar);
    if (HitsNoneOfFew(origin, radius, direction, reach, query)) return {};
    return backend.Cast(origin, radius, direction, reach,
                        [&](const Collider& collider) { return Sees(query, collider); });
}

// True means that the cast surely misses. False means only that the full search is needed, because
// there are too many colliders to try or because one of them may be hit.
bool Physics::HitsNoneOfFew(Vec3 origin, float radius, Vec3 direction, float reach,
                            const PhysicsQuery& query) {
    SortByLayer();
    const LayerMask layers = query.layers ? *query.layers : Use<LayerRules>().Seen();
    std::size_t count = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layers.Contains(layer)) count += placedOnLayer[layer].size();
    }
    if (count > kFewToTry) return false;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!layers.Contains(layer)) continue;
        for (const Collider* collider : placedOnLayer[layer]) {
            if (Sees(query, *collider) &&
                backend.MayCast(*collider->placement, origin, radius, direction, reach))
                return false;
        }
    }
    return true;
}

void Physics::File(Collider& collider) {
    std::vector<Collider*>& listed = placedOnLayer[collider.Object().Layer()];
    collider.filedLayer = collider.Object().Layer();
    // The place is remembered so that `Unfile` can take the collider out without searching the
    // list.
    collider.filedAt = listed.size();
    listed.push_back(&collider);
}

void Physics::Unfile(Collider& collider) {
    if (collider.filedLayer < 0) return;
    std::vector<Collider*>& listed = placedOnLayer[std::exchange(collider.filedLayer, -1)];
    // The last one fills the gap: taking A out of A, B, C leaves C, B, and C now has place 0. If
    // the collider is itself the last, it just overwrites itself.
    listed[collider.filedAt] = listed.back();
    listed[collider.filedAt]->filedAt = collider.filedAt;
    listed.pop_back();
}

void Physics::SortByLayer() {
    // The lists are gone through only when some object has changed its layer since the last time.
    if (std::exchange(sortedAtLayerChanges, SceneObject::LayerChanges()) == SceneObject::LayerChanges())
        return;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        std::vector<Collider*>& listed = placedOnLayer[layer];
        // A collider that leaves is replaced by the list's last, which is looked at next.
        for (std::size_t i = 0; i < listed.size();) {
            Collider& collider = *listed[i];
            if (collider.Object().Layer() == layer) {
                ++i;
                continue;
            }
            Unfile(collider);
            File(collider);
        }
    }
}

void Physics::Overlap(const CollisionShape& shape, const Pose& pose, const PhysicsQuery& query,
                      std::vector<Touch>& touches) {
    PlaceColliders();
    touches.clear();
    backend.FindTouches(
        shape, pose, 0, [&](const Collider& collider) { return Sees(query, collider); }, touches);
}

void Physics::Overlap(const Collider& collider, const PhysicsQuery& query, std::vector<Touch>& touches) {
    PlaceColliders();
    touches.clear();
    // A collider that is not placed touches nothing, and the caller's list is left empty.
    if (!collider.placement) return;
    backend.FindTouches(
        *collider.placement, 0, [&](const Collider& other) { return Sees(query, other); }, touches);
}

bool Physics::Meet(const Collider& a, const Collider& b) {
    // Parts of one body never meet, while two colliders without a body may.
    return (!a.body || a.body != b.body) && Use<LayerRules>().Meet(a.Object().Layer(), b.Object().Layer()) &&
           !a.Ignores(b);
}

bool Physics::Block(const Collider& a, const Collider& b) {
    const auto solid = [](const Collider& each) {
        // A collider without a body counts as solid unless it is a trigger; one with a body also
        // needs that body to stop others.
        return !each.trigger && (!each.body || each.body->StopsBodies());
    };
    return solid(a) && solid(b) && Meet(a, b);
}

bool Physics::RaiseContacts(const Collider& a, const Collider& b) {
    if (!a.body && !b.body) return false;
    const auto falls = [](const Collider& each) { return each.body && !each.body->IsKinematic(); };
    // A kinematic body's solid collider raises nothing against a bare wall, but does against a
    // trigger or another body.
    return (a.trigger || b.trigger || (a.body && b.body) || falls(a) || falls(b)) && Meet(a, b);
}

bool Physics::Sees(const PhysicsQuery& query, const Collider& collider) {
    const SceneObject& object = collider.Object();
    const LayerMask layers = query.layers ? *query.layers : Use<LayerRules>().Seen();
    // Triggers stay unseen unless the query names their layer. `except` leaves out a whole object
    // with what is below it, and `as` keeps only what that collider would meet.
    return layers.Contains(object.Layer()) &&
           (!collider.trigger || query.triggers.Contains(object.Layer())) &&
           !(query.except && object.IsWithin(*query.except)) && (!query.as || Meet(*query.as, collider));
}

void Physics::MarkStale(Collider& collider) {
    // The marks keep a collider from being listed twice. There are two lists because placements
    // are also brought up to date between steps, while contacts wait for the step.
    if (!std::exchange(collider.placementIsStale, true)) stalePlacements.emplace_back(collider);
    if (!std::exchange(collider.contactsAreStale, true)) staleContacts.emplace_back(collider);
}

void Physics::Remove(Collider& collider) {
    Unplace(collider);
    contacts.Remove(collider, !Use<World>().IsTearingDown());
    // The body is left last, since the exits raised above are told to its object too.
    JoinBody(collider, nullptr);
}

void Physics::PlaceColliders() {
    for (Collider* collider : stalePlacements) {
        if (!collider) continue;
        // The mark is cleared even when the collider is not live, so that enabling it lists it
        // again.
        collider->placementIsStale = false;
        if (collider->IsLive()) Place(*collider);
    }
    stalePlacements.clear();
}

void Physics::Place(Collider& collider) {
    JoinBody(collider, NearestBody(collider.Object()));
    Vec3 scale = collider.Object().WorldScale();
    // A scale such as 1.00005 is taken as exactly 1, so that noise does not reach the shape.
    if (SameScale(scale, Vec3(1))) scale = Vec3(1);
    // With the scale unchanged the placement is only moved; otherwise the shape has to be built
    // again.
    if (collider.placement && SameScale(scale, collider.placedScale))
        return backend.Move(*collider.placement, collider.WorldPose());

    Unplace(collider);
    const CollisionShape shape = collider.ShapeAt(scale);
    // A shape flattened to nothing or a mesh without triangles gets no placement, so casts and
    // overlaps pass it by. It still belongs to its body.
    if (scale.x * scale.y * scale.z == 0 ||
        (shape.kind == CollisionShape::Kind::Mesh && shape.indices.empty()))
        return;
    collider.placedScale = scale;
    collider.placement = backend.Add(collider, shape, collider.WorldPose());
    File(collider);
}

void Physics::Unplace(Collider& collider) {
    if (collider.body) collider.body->Dissolve();
    if (collider.placement) {
        Unfile(collider);
        backend.Remove(*std::exchange(collider.placement, nullptr));
    }
}

void Physics::JoinBody(Collider& collider, RigidBody* body) {
    // Leaving early spares the body from being dissolved each time one of its colliders merely
    // moves.
    if (collider.body == body) return;
    if (collider.body) {
        collider.body->Dissolve();
        std::erase(collider.body->parts, &collider);
    }
    collider.body = body;
    if (body) {
        body->Dissolve();
        body->parts.push_back(&collider);
    }
}

void Physics::Step() {
    // Takes in what has moved since the last placing, before the bodies and the backend run.
    PlaceColliders();
    for (RigidBody* body : bodies) body->BeforeStep();
    backend.Step(Time::kPhysicsStep);
    for (RigidBody* body : bodies) body->AfterStep();
    // Whatever the step itself has made stale is placed here, so that contacts are sought where
    // things now stand.
    PlaceColliders();
    FindContacts();
    contacts.Raise();
}

void Physics::FindContacts() {
    // A collider that is not stale keeps its known contacts without a search, unless a stale one
    // it touched no longer finds it.
    for (Collider* collider : staleContacts) {
        if (!collider) continue;
        collider->contactsAreStale = false;
        found.clear();
        // Without a placement `found` stays empty, and the update below ends all the collider's
        // contacts.
        if (collider->placement) {
            backend.FindTouches(
                *collider->placement, kCollisionGap,
                [&](const Collider& other) { return RaiseContacts(*collider, other); }, found);
        }
        // The search reaches 0.03 beyond the shape for the sake of solid pairs. At a depth of
        // -0.02 a solid pair counts as touching, but a pair with a trigger is dropped, as it has
        // to truly overlap.
        std::erase_if(found, [&](const Touch& touch) {
            return touch.depth < 0 && (collider->trigger || touch.collider->trigger);
        });
        contacts.Update(*collider, found);
    }
    staleContacts.clear();
}

}  // namespace hm
