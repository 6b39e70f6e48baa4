/*
 * Turns the scene's colliders into a walkable map at start, then drives the agents over it frame
 * by frame. `OnStart` gathers triangles and door boxes and hands them to the navigation backend.
 * The map that comes back serves both the path queries and the frame loop; while it is null,
 * queries give an invalid path and the agents are not moved.
 */
#include "platform/navigation/NavigationArea.h"

#include "platform/core/Time.h"
#include "platform/geometry/Mesh.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

void WalkerShape::Describe(Fields<WalkerShape>& fields) {
    fields.Field("radius", &WalkerShape::radius, Positive)
        .Field("height", &WalkerShape::height, Positive)
        .Field("step", &WalkerShape::step, Positive)
        .Field("slope", &WalkerShape::slope, Positive)
        .Field("cell", &WalkerShape::cell, Positive);
}

void NavigationArea::Describe(Type<NavigationArea>& type) {
    type.Field("layers", &NavigationArea::layers)
        .Field("doorLayers", &NavigationArea::doorLayers)
        .Field("walker", &NavigationArea::walker)
        .Field("reach", &NavigationArea::reach, Positive);
}

HM_COMPONENT(NavigationArea);

NavigationPath NavigationArea::FindPath(Vec3 from, Vec3 to, std::span<const Bounds> shutDoors) const {
    return map ? map->FindPath(from, to, shutDoors) : NavigationPath();
}

void NavigationArea::OnStart() {
    TriangleList world;
    std::vector<Bounds> doors;
    for (const Collider* collider : FindAll<Collider>()) {
        const SceneObject& owner = collider->Object();
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        if (doorLayers.Contains(owner.Layer())) doors.push_back(collider->WorldBounds());
        // The map is baked once, so a thing carried by a rigid body would stay in it at its
        // starting place.
        if (layers.Contains(owner.Layer()) && !owner.GetInParents<RigidBody>())
            collider->AppendTriangles(world);
    }
    // With the default reach of 100, 30, 100 and the object at the origin, this runs from -100,
    // -30, -100 to 100, 30, 100.
    const Bounds within{Object().Position() - reach, Object().Position() + reach};
    if (const auto* backend = Provided<NavigationBackend>())
        map = backend->Bake(world, doors, within, walker);
    if (!map) log::Warning("{}: there is nothing to walk on", Object().Name());
}

void NavigationArea::OnFrame() {
    if (!map || Time::IsHeld()) return;
    // Two loops, not one: no agent follows before all have prepared and the map has advanced.
    for (NavigationAgent* agent : agents) agent->Prepare(*map);
    map->Advance(Time::Delta());
    for (NavigationAgent* agent : agents) agent->Follow(*map, layers);
}

}  // namespace hm
