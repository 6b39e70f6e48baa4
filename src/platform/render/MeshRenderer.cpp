/*
 * Submits a model's surfaces to the frame planner and keeps the material overrides they are drawn
 * with. `Submit` measures the distance to the eye, settles on the fine or coarse surfaces, then
 * pairs each mesh with its material's look, tinted by `color`. The state set by `UpdateCoarse`
 * also picks the cache slot in `FilledDownTo`, so the choice of surfaces has to come first.
 * `materials` holds the overrides, and `owned` marks those that are private copies.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/geometry/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Only what is this near can be in the foreground, which spares all else the search of its parents.
constexpr float kForegroundReach = 3;
// One bit of the 32-bit `owned` for each index; a higher limit needs a wider mask, as `1U << 32`
// is undefined.
constexpr int kMostMaterials = 32;
/// A coarse thing turns fine again within this share of its `coarseBeyond`.
constexpr float kFineWithin = 0.85f;

// Two opposite corners are enough, as both boxes lie along the same axes. True for no solids, so
// the caller tests for that itself.
bool Holds(const Bounds& outer, std::span<const Solid> solids) {
    return std::ranges::all_of(solids, [&](const Solid& solid) {
        return outer.Contains(solid.box.min) && outer.Contains(solid.box.max);
    });
}

}  // namespace

HM_COMPONENT(MeshRenderer);

void MeshRenderer::Occluder::Describe(Fields<Occluder>& fields) {
    fields.Field("center", &Occluder::center).Field("size", &Occluder::size).Field("round", &Occluder::round);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::model)
        .Field("materials", &MeshRenderer::materials)
        .Field("color", &MeshRenderer::color)
        .Field("castsShadow", &MeshRenderer::castsShadow)
        .Field("coarseBeyond", &MeshRenderer::coarseBeyond, NotNegative)
        .Field("occluders", &MeshRenderer::occluders);
}

void MeshRenderer::Submit(FramePlanner& planner) {
    if (!model) return;
    FramePlanner::Placement placement{.toWorld = Object().WorldMatrix(), .castsShadow = castsShadow};
    const float range = distance(Object().Position(), planner.View().eye);
    if (range < kForegroundReach) {
        const auto* foreground = Object().GetInParents<Foreground>();
        placement.foreground = foreground && foreground->IsEnabled();
    }
    // Materials are looked up by the same index for either list, so coarse surfaces must come in
    // the order of the fine ones.
    const std::span<const Surface> surfaces =
        UpdateCoarse(range) ? model->CoarseSurfaces() : model->Surfaces();
    occluderSolids.clear();
    for (const Occluder& occluder : occluders) {
        occluderSolids.push_back(
            {{occluder.center - occluder.size * 0.5f, occluder.center + occluder.size * 0.5f},
             occluder.round});
    }
    bool occluding = false;
    for (int i = 0; i < std::ssize(surfaces); ++i) {
        Look look = SharedMaterial(i).CurrentLook();
        look.color = look.color * color;
        // A material that already blends keeps its own way of blending; only an opaque one has to
        // change for the alpha to show.
        if (color.a < 1 && look.blend == Blend::Opaque) look.blend = Blend::Transparent;
        // The occluders go with the first surface that reaches round them all, which is the one that fills
        // them.
        const bool fills =
            !occluding && !occluderSolids.empty() && Holds(surfaces[i].mesh.Extent(), occluderSolids);
        placement.occluders = fills ? std::span<const Solid>(occluderSolids) : std::span<const Solid>();
        placement.occludersFilledDownTo = fills ? FilledDownTo(surfaces[i].mesh) : 0;
        occluding |= fills;
        planner.Add(surfaces[i].mesh, look, placement);
    }
}

float MeshRenderer::FilledDownTo(const Mesh& mesh) {
    // One slot for fine and one for coarse, so switching back and forth does not measure the mesh
    // again. A new mesh or revision does.
    Filling& filling = filled[coarse];
    if (filling.mesh != &mesh || filling.revision != mesh.Revision()) {
        filling = {&mesh, mesh.Revision(), std::numeric_limits<float>::max()};
        for (const Solid& solid : occluderSolids)
            filling.downTo = std::min(filling.downTo, mesh.SmallestPieceReaching(solid.box));
    }
    return filling.downTo;
}

bool MeshRenderer::UpdateCoarse(float range) {
    if (coarseBeyond <= 0) return coarse = false;
    // With `coarseBeyond` 20 it turns coarse above 20 and fine again at 17 or nearer; between
    // these it stays as it was.
    coarse = coarse ? range > coarseBeyond * kFineWithin : range > coarseBeyond;
    return coarse;
}

Material MeshRenderer::SharedMaterial(int index) const {
    if (index < 0) return {};
    if (index < std::ssize(materials) && materials[index]) return materials[index];
    return model && index < std::ssize(model->Surfaces()) ? model->Surfaces()[index].material : Material();
}

// Setting index 3 on an empty list leaves 0 to 2 unset, and those still fall back to the model's
// materials. Clearing the bit makes the next `OwnMaterial` copy afresh.
void MeshRenderer::SetMaterial(int index, Material material) {
    if (index < 0 || index >= kMostMaterials) return;
    if (index >= std::ssize(materials)) materials.resize(index + 1);
    materials[index] = std::move(material);
    owned &= ~(1U << index);
}

Material MeshRenderer::OwnMaterial(int index) {
    if (index < 0 || index >= kMostMaterials) return {};
    if ((owned >> index & 1) == 0) {
        SetMaterial(index, SharedMaterial(index).Duplicate());
        // Must follow `SetMaterial`, which clears this bit; the other way round, each call would
        // make another copy.
        owned |= 1U << index;
    }
    return materials[index];
}

Bounds MeshRenderer::WorldBounds() const {
    return model ? model->Extent().Transformed(Object().WorldMatrix()) : Bounds();
}

bool MeshRenderer::IsSeen() const {
    const Camera* camera = Camera::Current();
    return IsLive() && camera && camera->layers.Contains(Object().Layer()) &&
           camera->View().Sees(WorldBounds());
}

}  // namespace hm
