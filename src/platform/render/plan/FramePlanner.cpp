#include "platform/render/plan/FramePlanner.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <span>

#include "platform/render/plan/Patterns.h"

namespace hm {
namespace {

/// Something this close to a room's boundary, such as a door, is lit like the side that the viewer is on.
constexpr float kThreshold = 0.3f;
/// From further away a room can only be glimpsed through a doorway, so only its large pieces are drawn.
constexpr float kFurnishedWithin = 9;
constexpr float kSmallestGlimpsedPiece = 2;

constexpr float kShadowRadius = 27, kShadowLead = 15, kShadowDepth = 60;

/// A lamp that adds less than this to the brightest point of a surface, where the strongest of its colour's
/// channels counts, is left out of its draw: a step of one in 255 or less on the screen.
constexpr float kFaintestLamp = 0.012f;
/// The farthest that the wind moves a vertex, in metres for each unit of its look's sway: the shaders push
/// the loosest vertex by the sway along the wind's direction, times at most 1.25.
constexpr float kFarthestBend = 1.25f;
/// A mesh of more pieces than this is tested for what hides it only as a whole.
constexpr std::size_t kMostPiecesApart = 16;

/// The fog is worked out at the corners of triangles no longer than this share of their distance from the
/// eye, and a lamp's light at those of triangles no longer than this share of its range and of its distance:
/// across them, neither changes by more than a straight blend follows. The fog on soft, see-through things
/// such as smoke may be worked out so across triangles four times as long; not their lamplight, which would
/// lose its glow round a lamp among large puffs.
constexpr float kFogFineShare = 0.25f;
constexpr float kLampFineShare = 0.25f;
constexpr float kSoftFogFineShare = 1;

/// A card is cut to its pattern's outline from where its reach is this share of its distance: some 40 pixels
/// across on a screen 720 high.
constexpr float kOutlinedFrom = 0.03f;

/// A halo is drawn this far in front of its centre at most, so that its own lamp does not cut it.
constexpr float kHaloLead = 0.45f;
/// The half-angle in degrees up to which a halo shows in full, and from which it is gone.
constexpr float kHaloFullDegrees = 12, kHaloGoneDegrees = 30;

/// A card counts as drawn no smaller than its texture where it is this many times as many pixels across as
/// the texture has texels, which leaves room for the perspective's stretch towards the view's sides.
constexpr float kMagnifiedMargin = 1.3f;

/// How far the eye looks ahead through a box that holds it before it leaves the box: about as far as the
/// inside faces of a room round the eye lie, which is behind whatever stands in the room.
float ExitAhead(const Bounds& box, Vec3 eye, Vec3 forward) {
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (forward[axis] > 1e-4f) exit = std::min(exit, (box.max[axis] - eye[axis]) / forward[axis]);
        if (forward[axis] < -1e-4f) exit = std::min(exit, (box.min[axis] - eye[axis]) / forward[axis]);
    }
    return exit;
}

/// Rooms have no sun, but a little light from one side keeps their walls apart.
Illumination Indoors(Vec3 ambient) {
    return {ambient, ambient * 0.8f, ambient * 0.65f, ambient * 0.3f, normalize(Vec3(0.8f, 0.3f, 0.35f))};
}

}  // namespace

void FramePlanner::Begin(const Setting& frameSetting) {
    setting = frameSetting;
    rooms.Clear();
    viewerRoom = nullptr;
    lamps.clear();
    entries.clear();
    halos.Clear();
    largeHalos.Clear();
    occlusion.Begin(setting.view.worldToClip);
    const Vec4 metreUp = View().worldToClip * Vec4(View().eye + View().rotation * (kForward + kUp), 1);
    pixelsPerMetreAway = metreUp.w > 0 ? metreUp.y / metreUp.w * float(setting.pixelsHigh) / 2 : 0;
    if (setting.shadows) AimShadows();
}

void FramePlanner::AimShadows() {
    const Mat4 toSunView = glm::mat4_cast(inverse(LookRotation(-setting.outdoors.toSun)));
    Vec3 center = toSunView * Vec4(View().eye + View().rotation * kForward * kShadowLead, 1);
    // Moving by whole texels keeps the shadows' edges from crawling.
    const float texel = 2 * kShadowRadius / float(setting.quality.shadowMapSize);
    center = glm::round(center / texel) * texel;
    worldToShadow =
        glm::orthoLH_NO(center.x - kShadowRadius, center.x + kShadowRadius, center.y - kShadowRadius,
                        center.y + kShadowRadius, center.z - kShadowDepth, center.z + kShadowDepth) *
        toSunView;
    shadowFrustum = Frustum(worldToShadow);
}

void FramePlanner::BeginCensus(const Setting& frameSetting) {
    Begin(frameSetting);
    census = true;
}

void FramePlanner::EndCensus() {
    census = false;
}

void FramePlanner::AddRoom(const Room& room) {
    if (!census && View().DistanceTo(room.Extent()) >= View().fogEnd) return;
    rooms.Add(room);
    if (!viewerRoom && room.Contains(View().eye)) viewerRoom = &room;
}

void FramePlanner::AddLight(const PointLight& light) {
    const float range = distance(light.position, View().eye);
    if (!census &&
        (range - light.range >= View().fogEnd || !View().frustum.Touches(light.position, light.range)))
        return;
    lamps.insert(std::ranges::upper_bound(lamps, range, {}, &Lamp::distance),
                 {light, rooms.At(light.position), range});
}

const Room* FramePlanner::RoomOf(const Bounds& bounds) const {
    if (viewerRoom && viewerRoom->Contains(bounds.Center(), kThreshold)) return viewerRoom;
    const Room* room = rooms.At(bounds.Center(), -kThreshold);
    const bool encloses = room && bounds.Extents().x > room->Extent().Extents().x &&
                          bounds.Extents().z > room->Extent().Extents().z;
    return encloses ? nullptr : room;
}

bool FramePlanner::IsShutOut(const Room* room) const {
    return room && View().DistanceTo(room->Extent()) > kFurnishedWithin;
}

namespace {

SurfaceKind KindOf(const Look& look) {
    return {.textured = look.texture != Pattern::None,
            .blended = look.blend != Blend::Opaque,
            .lit = look.lit,
            .fogged = look.fogged};
}

/// Whether a lamp's light reaches into the bounds: lit at their corners, at each pixel, or not at all. It
/// fades as the cube of what is left of its range, squared, as the shaders have it. Both how far the light
/// reaches and where it comes from change over the lamp's distance.
enum class Reach { None, Corners, Pixels };
Reach ReachOf(const PointLight& light, const Bounds& bounds, float edge) {
    const Vec3 toLight = light.position - bounds.Closest(light.position);
    const float reach = std::max(1 - dot(toLight, toLight) / (light.range * light.range), 0.0f);
    if (reach * reach * reach * std::max({light.color.r, light.color.g, light.color.b}) < kFaintestLamp)
        return Reach::None;
    return edge <= kLampFineShare * std::min(light.range, length(toLight)) ? Reach::Corners : Reach::Pixels;
}

}  // namespace

void FramePlanner::Offer(const Look& look) {
    // Where it will be is not known, so any number of lamps may reach it.
    if (counted.insert(KindOf(look)).second)
        reaches.insert({KindOf(look), kMaxLightsPerDraw, kMaxLightsPerDraw});
}

void FramePlanner::Count(const Mesh& mesh, const Look& look, const Placement& placement) {
    SurfaceReach reach{KindOf(look)};
    counted.insert(reach.kind);
    // What is held in front of the eye goes wherever the eye goes.
    if (placement.foreground && look.lit) {
        reaches.insert({reach.kind, kMaxLightsPerDraw, kMaxLightsPerDraw});
        return;
    }
    const Bounds bounds = mesh.Extent().Transformed(placement.toWorld);
    if (look.lit && !bounds.IsEmpty()) {
        const Room* room = placement.room ? *placement.room : RoomOf(bounds);
        const float edge = mesh.LongestEdge() * LargestScale(placement.toWorld);
        for (const Lamp& lamp : lamps) {
            if (lamp.room != room) continue;
            const Reach lit = ReachOf(lamp.light, bounds, edge);
            reach.cornerLamps += lit == Reach::Corners;
            reach.pixelLamps += lit == Reach::Pixels;
        }
        reach.cornerLamps = std::min(reach.cornerLamps, kMaxLightsPerDraw);
        reach.pixelLamps = std::min(reach.pixelLamps, kMaxLightsPerDraw);
    }
    reaches.insert(reach);
}

bool FramePlanner::Add(const Mesh& mesh, const Look& look, const Placement& placement) {
    if (census) {
        Count(mesh, look, placement);
        return false;
    }
    Offer(look);
    const Bounds bounds = mesh.Extent().Transformed(placement.toWorld);
    const float range = View().DistanceTo(bounds);
    if (bounds.IsEmpty() || (look.fogged && range >= View().fogEnd * look.fogScale)) return false;
    if (look.blend != Blend::Opaque && look.color.a <= 0) return false;

    const bool seen = placement.foreground || View().frustum.Touches(bounds);
    const bool mayCast = setting.shadows && placement.castsShadow && !placement.foreground &&
                         look.blend == Blend::Opaque && look.lit && shadowFrustum.Touches(bounds);
    if (!seen && !mayCast) return false;

    const Room* room = placement.foreground ? viewerRoom : placement.room ? *placement.room : RoomOf(bounds);
    if (room && View().DistanceTo(room->Extent()) > room->seenWithin) return false;
    const float detailRange = placement.detailAsRoom && room ? View().DistanceTo(room->Extent()) : range;
    float smallest = look.keepsDetail ? 0 : detailRange * setting.quality.smallestDetail;
    if (IsShutOut(room)) smallest = std::max(smallest, kSmallestGlimpsedPiece);
    const float smallestDrawn = smallest / LargestScale(placement.toWorld);
    const IndexRange drawn = mesh.DownTo(smallestDrawn);
    if (drawn.count == 0) return false;

    // An occluder counts only where every piece that reaches into it is drawn, and only from outside the
    // mesh, whose back faces are not drawn.
    if (seen && !placement.occluders.empty() && !placement.foreground && look.blend == Blend::Opaque &&
        smallestDrawn <= placement.occludersFilledDownTo && !bounds.Contains(View().eye)) {
        for (const Solid& occluder : placement.occluders) {
            occluder.round ? occlusion.AddSolid(BallPoints(occluder.box, placement.toWorld))
                           : occlusion.AddSolid(PillarPoints(occluder.box, placement.toWorld));
        }
    }

    // The opaque are drawn from the eye outwards, so that the depth test spares the pixels of what lies
    // behind. A mesh round the eye, such as the room it stands in, goes after what stands nearer than the
    // faces ahead, rather than first.
    const float order = look.blend == Blend::Opaque && !placement.foreground && bounds.Contains(View().eye)
                            ? ExitAhead(bounds, View().eye, View().rotation * kForward)
                        : placement.partOf ? View().DistanceTo(*placement.partOf)
                                           : range;
    Draw& draw =
        entries.emplace_back(Entry{{&mesh, drawn, placement.toWorld, look}, order, seen, mayCast && !room})
            .draw;
    draw.foreground = placement.foreground;
    draw.magnified = placement.magnified;
    entries.back().beyondWalls = room != viewerRoom && look.blend == Blend::Opaque;
    if (look.texture != Pattern::None) {
        Picture& texture = textures[look.texture];
        if (texture.IsEmpty()) texture = PaintPattern(look.texture);
        draw.texture = &texture;
    }
    const float edge = mesh.LongestEdge() * LargestScale(placement.toWorld);
    draw.atCorners =
        !look.fogged || edge <= (look.blend == Blend::Opaque ? kFogFineShare : kSoftFogFineShare) * range;
    if (seen && look.lit) Illuminate(draw, bounds, room, edge);
    return seen;
}

void FramePlanner::AddHidingFace(std::span<const Vec3, 4> corners, const Look& look, const Room* room) {
    if (census || look.blend != Blend::Opaque || look.color.a < 1 || look.sway != 0) return;
    // Its back is drawn only where the look has two sides.
    const Vec3 outwards = cross(corners[2] - corners[0], corners[3] - corners[1]);
    if (!look.twoSided && !(dot(View().eye - corners[0], outwards) > 0)) return;
    Bounds bounds;
    for (const Vec3& corner : corners) bounds.Add(corner);
    // Left out where the mesh's part that holds it would be: in the fog, in a room seen from too far, or
    // as a piece too small for its distance.
    const float range = View().DistanceTo(bounds);
    if ((look.fogged && range >= View().fogEnd * look.fogScale) || !View().frustum.Touches(bounds)) return;
    if (room && View().DistanceTo(room->Extent()) > room->seenWithin) return;
    const float detailRange = room ? View().DistanceTo(room->Extent()) : range;
    float smallest = look.keepsDetail ? 0 : detailRange * setting.quality.smallestDetail;
    if (IsShutOut(room)) smallest = std::max(smallest, kSmallestGlimpsedPiece);
    if (std::sqrt(length(outwards) / 2) < smallest) return;
    occlusion.AddFace(corners);
}

bool FramePlanner::Shows(const Bounds& bounds) const {
    if (bounds.IsEmpty() || !View().Sees(bounds)) return false;
    // Flat things lie on a room's walls and tables, well within the boxes that reach to the walls' middles.
    const Vec3 center = bounds.Center();
    const Room* room = viewerRoom && viewerRoom->Contains(center, kThreshold) ? viewerRoom : rooms.At(center);
    if (room && View().DistanceTo(room->Extent()) > room->seenWithin) return false;
    const Vec3 size = bounds.Extents() * 2.0f;
    const float across = std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x}));
    float smallest = View().DistanceTo(bounds) * setting.quality.smallestDetail;
    if (IsShutOut(room)) smallest = std::max(smallest, kSmallestGlimpsedPiece);
    return across >= smallest;
}

void FramePlanner::Illuminate(Draw& draw, const Bounds& bounds, const Room* room, float edge) const {
    draw.illumination = room ? Indoors(room->ambient) : setting.outdoors;
    draw.shadowed = setting.shadows && !room && draw.look.blend == Blend::Opaque;
    for (const Lamp& lamp : lamps) {
        const PointLight& light = lamp.light;
        if (lamp.room != room) continue;
        const Reach reach = ReachOf(light, bounds, edge);
        if (reach == Reach::None) continue;
        // Those lit at every pixel come first.
        const bool fine = reach == Reach::Corners;
        draw.atCorners &= fine;
        const int pixelLights = draw.lightCount++ - draw.cornerLights;
        if (fine) {
            draw.lights[pixelLights + draw.cornerLights++] = light;
        } else {
            std::shift_right(draw.lights.begin() + pixelLights, draw.lights.begin() + draw.lightCount, 1);
            draw.lights[pixelLights] = light;
        }
        if (draw.lightCount == setting.quality.lightsPerDraw) break;
    }
}

void FramePlanner::AddHalo(Vec3 center, float diameter, Color color) {
    if (census) return;
    const float radius = diameter / 2, range = distance(center, View().eye);
    if (range >= View().fogEnd || !View().frustum.Touches(center, radius)) return;
    // From outside, the halo of an indoor lamp would stick through the walls.
    if (const Room* room = rooms.At(center); room && room != viewerRoom) return;
    const Vec3 place = MoveTowards(center, View().eye, std::min({radius, kHaloLead, range / 2}));
    // A halo is how a lamp looks from afar. Close by, its card would fill the view and lay the lamp's
    // colour over everything, so it fades as it grows past a modest share of the view.
    const float seen = degrees(std::atan(radius / std::max(distance(place, View().eye), 0.01f)));
    color.a *= 1 - smoothstep(kHaloFullDegrees, kHaloGoneDegrees, seen);
    AddCard(IsMagnified(Pattern::Halo, 2 * radius, place) ? largeHalos : halos, place,
            View().rotation * kRight * radius, View().rotation * kUp * radius, color,
            OutlineFor(Pattern::Halo, radius, distance(place, View().eye)));
}

bool FramePlanner::IsMagnified(Pattern pattern, float across, Vec3 center) const {
    const float depth = dot(center - View().eye, View().rotation * kForward);
    return across * PixelsPerMetre(depth) >= kMagnifiedMargin * float(PatternSide(pattern));
}

bool FramePlanner::Hides(const Mesh& mesh, IndexRange drawn, const Mat4& toWorld) const {
    if (occlusion.Hides(mesh.Extent(), toWorld)) return true;
    // Where the mesh is a few pieces apart, as a snowman's balls are, what hides each of them may leave its
    // box as a whole in sight. The largest pieces come last and are the likeliest to show.
    const std::span<const Mesh::Piece> pieces = mesh.PiecesOf(drawn);
    if (pieces.size() < 2 || pieces.size() > kMostPiecesApart) return false;
    return std::all_of(pieces.rbegin(), pieces.rend(),
                       [&](const Mesh::Piece& piece) { return occlusion.Hides(piece.extent, toWorld); });
}

void FramePlanner::End(FramePlan& plan) {
    const Look glow{.blend = Blend::Additive, .lit = false, .fogPiercing = 1, .texture = Pattern::Halo};
    halos.Finish();
    largeHalos.Finish();
    Bounds allHalos = halos.Extent();
    allHalos.Add(largeHalos.Extent());
    Add(halos, glow, {.room = nullptr, .partOf = &allHalos});
    Add(largeHalos, glow, {.room = nullptr, .magnified = true, .partOf = &allHalos});

    // Occluders are known only once every mesh has come, so what they hide is taken out of the view here. It
    // may still cast a shadow into it. What the wind bends reaches out of its bounds by as far as it bends.
    if (!occlusion.IsEmpty()) {
        for (Entry& entry : entries) {
            const Draw& draw = entry.draw;
            if (!entry.seen || draw.foreground) continue;
            if (draw.look.sway == 0) {
                entry.seen = !Hides(*draw.mesh, draw.indices, draw.toWorld);
            } else {
                const Bounds bent = draw.mesh->Extent().Transformed(draw.toWorld);
                const Vec3 reach(kFarthestBend * draw.look.sway);
                entry.seen = !occlusion.Hides({bent.min - reach, bent.max + reach});
            }
        }
    }

    order.clear();
    for (const Entry& entry : entries) {
        if (entry.seen || entry.castsShadow) order.push_back(&entry);
    }
    // The nearest first; ties keep the order in which they came.
    std::ranges::sort(order, {}, [](const Entry* entry) {
        return std::tuple(entry->draw.look.drawnFirst, !entry->draw.foreground, entry->beyondWalls,
                          entry->distance, entry);
    });

    plan.shadowCasters.clear();
    plan.opaque.clear();
    plan.blended.clear();
    for (const Entry* entry : order) {
        if (entry->castsShadow) plan.shadowCasters.push_back(&entry->draw);
        if (entry->seen)
            (entry->draw.look.blend == Blend::Opaque ? plan.opaque : plan.blended).push_back(&entry->draw);
    }
    std::ranges::reverse(plan.blended);
    plan.worldToShadow = setting.shadows ? std::optional(worldToShadow) : std::nullopt;
    plan.shadowMapSize = setting.quality.shadowMapSize;
    plan.surfaceReaches.assign(reaches.begin(), reaches.end());
}

Pattern OutlineFor(Pattern shown, float reach, float distance) {
    return reach >= kOutlinedFrom * distance ? shown : Pattern::None;
}

void AddCard(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, Pattern shown) {
    const auto first = std::uint32_t(mesh.vertices.size());
    MeshVertex vertex{.color = Pixel::From(color)};
    vertex.SetNormal(kUp);
    const std::span<const Vec2> outline = Outline(shown);
    for (const Vec2 corner : outline) {
        vertex.position = center + right * corner.x + up * corner.y;
        vertex.uv = Vec2(corner.x, -corner.y) * 0.5f + 0.5f;
        mesh.vertices.push_back(vertex);
    }
    for (auto i = std::uint32_t(2); i < outline.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace hm
