/*
 * Merges the models below an object into fewer meshes, sorted by style and room. Combine walks the
 * tree, notes each surface and large hiding face, and disables the renderers it took. The chunks
 * are built only at the first Submit after that, when the rooms of the scene are looked up. From
 * then on Submit offers the chunks and hiding faces, shifted by however far the object has moved
 * since it was combined.
 */
#include "platform/render/MeshCombiner.h"

#include <algorithm>

#include "platform/geometry/Model.h"
#include "platform/render/IndoorVolume.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/plan/ChunkSorter.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

/// Faces narrower than this cover too little of the view to be worth their cost.
constexpr float kNarrowestHider = 0.3f;

// An object without components passes too, so the walk goes on through plain grouping nodes.
bool IsScenery(const SceneObject& object) {
    return object.IsActiveSelf() && std::ranges::all_of(object.Components(), [](const auto& component) {
               return dynamic_cast<const Scenery*>(component.get()) != nullptr;
           });
}

}  // namespace

HM_COMPONENT(MeshCombiner);
HM_COMPONENT(KeepSeparate);

void MeshCombiner::Combine() {
    combinedAt = Object().WorldMatrix();
    Gather(Object());
}

// Returns whether nothing is left to keep: each component was a renderer that was taken, and each
// child is spent as well. One renderer beside one other component gives 1 of 2, so that object
// stays.
bool MeshCombiner::Gather(SceneObject& object) {
    std::size_t taken = 0;
    for (MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        // A see-through renderer is left to draw itself, which also keeps its object from being
        // destroyed.
        if (!renderer->IsEnabled() || !renderer->model || renderer->color.a < 1) continue;
        Take(*renderer);
        ++taken;
    }
    bool spent = taken > 0 && taken == object.Components().size();
    for (SceneObject* child : object.Children()) {
        // Gathering comes before the test of spent, so children are still combined when their
        // parent has to stay. A child that is not scenery is skipped with everything below it.
        const bool childIsSpent = IsScenery(*child) && Gather(*child);
        if (childIsSpent && destroyCombinedChildren) Destroy(*child);
        spent = spent && childIsSpent;
    }
    return spent;
}

void MeshCombiner::Take(MeshRenderer& renderer) {
    const std::span<const Surface> surfaces = renderer.model->Surfaces();
    for (int i = 0; i < std::ssize(surfaces); ++i) {
        const Style style{renderer.SharedMaterial(i), renderer.castsShadow};
        const auto index = int(std::ranges::find(styles, style) - styles.begin());
        // The index found for a missing style equals the size of the list, which is just where the
        // new one lands.
        if (index == std::ssize(styles)) styles.push_back(style);
        // Only a pointer to the mesh is kept, so the model has to outlive the building of the
        // chunks.
        sources.push_back({&surfaces[i].mesh, renderer.Object().WorldMatrix(), renderer.color, index});
    }
    const Mat4& toWorld = renderer.Object().WorldMatrix();
    const bool mirrored = Mirrors(toWorld);
    for (const HidingFace& face : renderer.model->HidingFaces()) {
        const auto surface =
            std::ranges::find(surfaces, face.material, &Surface::material) - surfaces.begin();
        if (surface == std::ssize(surfaces)) continue;
        Hider hider{{}, 0, {}};
        // Mirroring reverses the winding, so the corners are stored as 3, 2, 1, 0 to keep the face
        // turned the same way.
        for (std::size_t i = 0; i < face.corners.size(); ++i)
            hider.corners[mirrored ? 3 - i : i] = Vec3(toWorld * Vec4(face.corners[i], 1));
        const Vec3 along = hider.corners[1] - hider.corners[0], across = hider.corners[3] - hider.corners[0];
        // Measured in the world, after scaling: a face of 2 by 0.2 metres is dropped.
        if (std::min(length(along), length(across)) < kNarrowestHider) continue;
        const Style style{renderer.SharedMaterial(int(surface)), renderer.castsShadow};
        hider.style = int(std::ranges::find(styles, style) - styles.begin());
        hiders.push_back(hider);
    }
    // Keeps the model from being drawn twice, and from being taken again by another Combine.
    renderer.SetEnabled(false);
}

void MeshCombiner::BuildChunks() {
    std::vector<IndoorVolume*> volumes;
    for (const SceneObject* root : Use<World>().Roots()) {
        std::ranges::copy(root->GetAllInChildren<IndoorVolume>(), std::back_inserter(volumes));
    }
    // In the same order as the volumes, because the sorter names a room by its index and that
    // index is used below to find the volume.
    std::vector<const Room*> rooms;
    rooms.reserve(volumes.size());
    for (IndoorVolume* volume : volumes) rooms.push_back(&volume->Space());

    ChunkSorter sorter(std::move(rooms));
    // Emptying the list is what keeps Submit from building the same chunks again.
    for (const Source& source : std::exchange(sources, {})) {
        sorter.Add(*source.mesh, source.toWorld, source.tint, source.style);
    }
    for (ChunkSorter::Chunk& chunk : sorter.Finish()) {
        chunks.push_back({std::move(chunk.mesh), chunk.material,
                          chunk.room == ChunkSorter::kOutdoors ? nullptr : volumes[chunk.room]});
    }
    for (Hider& hider : hiders) {
        const int room = sorter.RoomOfFace(hider.corners);
        hider.volume = room == ChunkSorter::kOutdoors ? nullptr : volumes[room];
    }
}

void MeshCombiner::Submit(FramePlanner& planner) {
    if (!sources.empty()) BuildChunks();
    const Mat4& now = Object().WorldMatrix();
    // Takes places as they were when combined to where they are now: combined at x 10 and now at x
    // 13, everything shifts by 3.
    const Mat4 moved = now == combinedAt ? Mat4(1) : now * inverse(combinedAt);
    for (const Chunk& chunk : chunks) {
        const Style& style = styles[chunk.style];
        // The volume is asked each time, so the chunk counts as outdoors while its volume is not
        // live.
        const Room* room = chunk.volume && chunk.volume->IsLive() ? &chunk.volume->Space() : nullptr;
        planner.Add(chunk.mesh, style.material.CurrentLook(),
                    {.toWorld = moved, .room = room, .castsShadow = style.castsShadow, .detailAsRoom = true});
    }
    for (const Hider& hider : hiders) {
        const Room* room = hider.volume && hider.volume->IsLive() ? &hider.volume->Space() : nullptr;
        for (std::size_t i = 0; i < movedCorners.size(); ++i)
            movedCorners[i] = Vec3(Placed(moved, hider.corners[i]));
        planner.AddHidingFace(movedCorners, styles[hider.style].material.CurrentLook(), room);
    }
}

}  // namespace hm
