#pragma once

#include <array>
#include <vector>

#include "platform/geometry/Material.h"
#include "platform/geometry/Scenery.h"
#include "platform/math/Bounds.h"
#include "platform/render/Drawable.h"
#include "platform/render/plan/Occlusion.h"

namespace hm {

class Mesh;
class Model;
template <class T>
class Fields;

/// Draws a model at its object's pose, with one draw call for each of the model's materials.
class MeshRenderer final : public Drawable, public Scenery {
public:
    static void Describe(Type<MeshRenderer>& type);

    void Submit(FramePlanner& planner) override;

    /// Materials are numbered in the order in which the model first uses them. Unset beyond the last.
    Material SharedMaterial(int index) const;
    /// Draws that surface with another material, as a skin does.
    void SetMaterial(int index, Material material);
    /// A material that only this renderer uses, copied from the shared one on the first call.
    Material OwnMaterial(int index);

    /// Empty without a model.
    Bounds WorldBounds() const;
    /// Whether it is live and within the current camera's view and the fog's reach. Walls do not hide it.
    bool IsSeen() const;

    const Model* model = nullptr;
    Color color;  ///< Multiplies every surface; an alpha below 1 makes them transparent.
    bool castsShadow = true;
    /// Beyond this many metres from the eye the model is drawn with fewer sides to its round parts; 0 never.
    float coarseBeyond = 0;

    /// A box in the model's space that holds an upright pillar, or where round a ball, which the model
    /// surely fills, also when coarse: what lies wholly behind such solids is not drawn.
    struct Occluder {
        static void Describe(Fields<Occluder>& fields);

        Vec3 center{0}, size{0};
        bool round = false;
    };
    std::vector<Occluder> occluders;

private:
    /// Whether it is drawn coarse. It turns back only well within `coarseBeyond`, so that a thing that
    /// stands at that distance does not flicker between the two.
    bool UpdateCoarse(float range);

    /// The size down to which the mesh that fills the occluders must be drawn for them to count.
    float FilledDownTo(const Mesh& mesh);

    /// What `FilledDownTo` found for a mesh, fine and coarse.
    struct Filling {
        const Mesh* mesh = nullptr;
        std::uint64_t revision = 0;
        float downTo = 0;
    };

    bool coarse = false;
    std::vector<Solid> occluderSolids;  ///< `occluders` as the planner takes them.
    std::array<Filling, 2> filled;
    std::vector<Material> materials;  ///< In place of the model's, where set.
    std::uint32_t owned = 0;          ///< A bit for each of `materials`.
};

}  // namespace hm
