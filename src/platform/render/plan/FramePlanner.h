#pragma once

#include <map>
#include <set>

#include "platform/geometry/Mesh.h"
#include "platform/render/FramePlan.h"
#include "platform/render/Picture.h"
#include "platform/render/Quality.h"
#include "platform/render/plan/Occlusion.h"
#include "platform/render/plan/Room.h"
#include "platform/render/plan/Viewpoint.h"

namespace hm {

/// Takes everything that could be drawn and keeps what the camera sees, lit and in order. Once its lists have
/// grown, it allocates nothing.
class FramePlanner {
public:
    struct Setting {
        Viewpoint view;
        Quality::Settings quality{};
        Illumination outdoors;
        bool shadows = false;
        int pixelsHigh = 0;  ///< The height of the picture that the world is drawn into.
    };

    struct Placement {
        Mat4 toWorld{1};
        std::optional<const Room*>
            room;  ///< Null is outdoors; left open, it is found from the mesh's bounds.
        bool castsShadow = true;
        bool foreground = false;
        bool magnified = false;  ///< Its texture is drawn nowhere smaller than it is.
        /// Where a blended mesh is one of the parts of a whole, the whole's bounds in the world: the parts
        /// then come in the whole's place among the other blended meshes.
        const Bounds* partOf = nullptr;
        /// Its small pieces are left out as they would be from its room's nearest point rather than its own:
        /// a share of a room's scenery, dealt apart only to meet fewer lamps, shows the details that the
        /// whole would.
        bool detailAsRoom = false;
        /// Solids in the mesh's own space that the mesh surely fills. What lies wholly behind them in the
        /// view is left out of the frame.
        std::span<const Solid> occluders;
        /// The occluders count while the mesh is drawn down to pieces of this size: the smallest of those
        /// that reach into them (see `Mesh::SmallestPieceReaching`).
        float occludersFilledDownTo = 0;
    };

    /// Rooms are added first, then lights, then meshes.
    void Begin(const Setting& frameSetting);
    /// Takes what follows, up to `EndCensus`, as a count of the lamps that reach each surface of the scene,
    /// wherever it is and whatever the camera sees, rather than as a frame.
    void BeginCensus(const Setting& frameSetting);
    void EndCensus();
    bool TakingCensus() const { return census; }
    void AddRoom(const Room& room);
    void AddLight(const PointLight& light);
    /// The mesh must stay as it is until the frame has been drawn. Returns whether the camera sees it, which
    /// an occluder that comes later may yet undo.
    bool Add(const Mesh& mesh, const Look& look, const Placement& placement);
    /// A flat face of a mesh added this frame, drawn with `look` and as a part of `room` (null outdoors),
    /// with these corners in the world, wound so that `FaceNormal` looks out of it. Where the mesh is drawn
    /// and the eye sees its face, it hides what lies behind.
    void AddHidingFace(std::span<const Vec3, 4> corners, const Look& look, const Room* room);
    /// Tells of a look that a drawable shows at times, when it has nothing to add in that look this frame,
    /// so that what draws it can be made ready ahead.
    void Offer(const Look& look);
    /// A soft ball of light; all of them share one draw call.
    void AddHalo(Vec3 center, float diameter, Color color);
    /// Fills the draw lists and the shadow view of `plan`.
    void End(FramePlan& plan);

    /// Whether something flat that is drawn apart from the meshes, such as writing on a wall, would show with
    /// these bounds in the world: in sight, nearer than the fog, and large enough for its distance and for
    /// the room that holds it, as a mesh of that size would be. Rooms must have been added.
    bool Shows(const Bounds& bounds) const;

    const Viewpoint& View() const { return setting.view; }
    /// How many pixels high a metre upright across the view shows at this depth along it.
    float PixelsPerMetre(float depth) const { return depth > 0 ? pixelsPerMetreAway / depth : 0; }
    /// Whether a card of this pattern, this many metres across and facing the view, is drawn at least as
    /// large as the pattern's texture, so that it needs none of its smaller copies.
    bool IsMagnified(Pattern pattern, float across, Vec3 center) const;
    const Quality::Settings& QualitySettings() const { return setting.quality; }
    bool IsIndoors(Vec3 point) const { return rooms.At(point) != nullptr; }

private:
    struct Lamp {
        PointLight light;
        const Room* room;
        float distance;
    };
    struct Entry {
        Draw draw;
        float distance;  ///< From the eye, by which the draws are ordered.
        bool seen, castsShadow;
        bool beyondWalls = false;  ///< Most likely hidden, and so cheaper to draw after the walls.
    };

    const Room* RoomOf(const Bounds& bounds) const;
    bool IsShutOut(const Room* room) const;
    void Illuminate(Draw& draw, const Bounds& bounds, const Room* room, float edge) const;
    void Count(const Mesh& mesh, const Look& look, const Placement& placement);
    void AimShadows();
    /// Whether the occlusion hides every piece of the mesh that is drawn.
    bool Hides(const Mesh& mesh, IndexRange drawn, const Mat4& toWorld) const;

    Setting setting;
    float pixelsPerMetreAway = 0;  ///< A metre away.
    RoomGrid rooms;                ///< Those near enough to matter.
    const Room* viewerRoom = nullptr;
    std::vector<Lamp> lamps;  ///< The nearest first.
    std::vector<Entry> entries;
    std::vector<const Entry*> order;
    Occlusion occlusion;
    Mat4 worldToShadow{1};
    Frustum shadowFrustum;
    /// Those drawn at least as large as their texture go apart, where the texture needs no smaller copies.
    Mesh halos, largeHalos;
    std::map<Pattern, Picture> textures;
    bool census = false;
    std::set<SurfaceReach> reaches;
    std::set<SurfaceKind> counted;  ///< The kinds in `reaches`.
};

/// Adds a card that reaches `right` and `up` from `center` and shows the whole texture, cut to the outline of
/// the pattern that it will show. It is lit from above.
void AddCard(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, Pattern shown = Pattern::None);
/// The pattern to cut a card to that reaches `reach` metres from its centre at `distance` from the eye: a
/// small one stays square, since its extra corners would cost more than the pixels that they spare.
Pattern OutlineFor(Pattern shown, float reach, float distance);

}  // namespace hm
