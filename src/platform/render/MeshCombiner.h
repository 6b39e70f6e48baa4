#pragma once

#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/geometry/Material.h"
#include "platform/geometry/Mesh.h"
#include "platform/render/Drawable.h"

namespace hm {

class IndoorVolume;
class MeshRenderer;

/// Draws the scenery on and below its object as a few large meshes, each keeping its material. It leaves out
/// inactive objects, and any object with a component that is not `Scenery`, with everything below them.
class MeshCombiner final : public Drawable {
public:
    /// Takes over from the renderers, which it switches off.
    void Combine();
    void Submit(FramePlanner& planner) override;

    /// Also destroys the objects that held nothing but a renderer. Those with a collider or a light stay.
    bool destroyCombinedChildren = false;

private:
    struct Source {
        const Mesh* mesh;
        Mat4 toWorld;
        Color tint;
        int style;
    };
    struct Style {
        Material material;
        bool castsShadow;

        bool operator==(const Style&) const = default;
    };
    struct Chunk {
        Mesh mesh;
        int style;
        Ref<IndoorVolume> volume;
    };
    /// A flat face of the scenery that hides what lies behind it, in the world.
    struct Hider {
        std::array<Vec3, 4> corners;
        int style;
        Ref<IndoorVolume> volume;
    };

    /// Returns whether nothing is left of the object that matters.
    bool Gather(SceneObject& object);
    void Take(MeshRenderer& renderer);
    void BuildChunks();

    std::vector<Source> sources;  ///< Waiting for the first drawn frame; a run without a screen never pays.
    std::vector<Style> styles;
    std::vector<Chunk> chunks;
    std::vector<Hider> hiders;
    std::array<Vec3, 4> movedCorners;
    Mat4 combinedAt{1};
};

/// Keeps its object, and all below it, out of combined meshes, so that it can be moved or switched off.
class KeepSeparate final : public Component {};

}  // namespace hm
