/*
 * Turns the tagged objects of the scene into marks around the middle of a widget. A rescan only
 * sets a flag; the next Refresh, which Paint and Blips both run first, walks the scene if that is
 * due and then settles the focus, the heading and the half width. ToMap, ToGround and BlipOf read
 * those three, so they are up to date only after a Refresh. Painting goes from the chart through
 * the blips to the pointer, which therefore lies on top.
 */
#include "platform/radar/Radar.h"

#include <array>
#include <cmath>

#include "platform/radar/RadarChart.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/widgets/paint/Painter.h"

namespace hm {
namespace {

// A round map is cut out as a polygon with this many corners, one every 7.5 degrees.
constexpr size_t kRimPoints = 48;
constexpr std::array kSquare{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
// Keeps the reach at 1 metre or more even for a scale of 0 or below, so that ToMap does not divide
// by zero.
constexpr float kLeastScale = 0.1f;

Vec2 GroundOf(const SceneObject& object) {
    return {object.Position().x, object.Position().z};
}

// Takes degrees, with x to the right and y up: (0, 1) turned by 90 gives (1, 0). The opposite
// angle undoes a turn, which is how ToGround reverses ToMap.
Vec2 TurnedClockwise(Vec2 point, float angle) {
    const float sine = std::sin(radians(angle));
    const float cosine = std::cos(radians(angle));
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

}  // namespace

HM_COMPONENT(Radar);

void Radar::Describe(Type<Radar>& type) {
    type.Field("chart", &Radar::chart)
        .Field("sceneScale", &Radar::sceneScale, Positive)
        .Field("follows", &Radar::follows)
        .Field("categories", &Radar::categories)
        .Field("pointer", &Radar::pointer)
        .Field("north", &Radar::north);
}

// Subscribed radars only set a flag, so several calls before the next paint cost each of them one
// walk of the scene.
void Radar::Rescan() {
    onRescan.Raise();
}

void Radar::SetCategoryShown(size_t category, bool shown) {
    if (category < categories.size()) categories[category].shown = shown;
}

// Switching off drops the object at once, and Refresh then leaves the focus where it was. The flag
// is or-ed so that switching off does not cancel a scan that is already due.
void Radar::SetCenterActive(bool on) {
    centerActive = on;
    centerObject = nullptr;
    scanIsDue |= on;
}

// Unlike Paint, this also lists the blips of a category without a sprite. An index past the last
// category gives an empty list.
std::vector<Vec2> Radar::Blips(size_t category) {
    Refresh(GetWidget().Place().rect);
    std::vector<Vec2> blips;
    if (category >= categories.size()) return blips;
    for (const SceneObject* object : categories[category].tracked) {
        if (const auto blip = BlipOf(categories[category], object)) blips.push_back(*blip);
    }
    return blips;
}

void Radar::OnCreate() {
    onRescan.Subscribe(*this, [this] { scanIsDue = true; });
}

void Radar::Paint(Painter& painter, const Rect& rect) {
    Refresh(rect);
    PaintChart(painter, rect.Center());
    for (auto category = categories.rbegin(); category != categories.rend(); ++category) {
        if (!category->sprite) continue;
        for (const SceneObject* object : category->tracked) {
            const std::optional<Vec2> blip = BlipOf(*category, object);
            if (!blip) continue;
            const Rect box = Rect::Around(rect.Center() + *blip, Vec2(category->size));
            painter.DrawSprite(*category->sprite.GetDrawing(), box, box, category->color);
        }
    }
    PaintPointer(painter, rect.Center());
    // Turned against the heading: with the camera at 90 degrees the mark sits at the left edge,
    // (-halfWidth, 0).
    if (north) north->SetAnchoredPosition(TurnedClockwise({0, halfWidth}, follows ? -heading : 0));
}

void Radar::Refresh(const Rect& rect) {
    // The scan has to come before the focus is set, which needs the centre object found here.
    if (std::exchange(scanIsDue, false)) {
        for (BlipCategory& category : categories) category.tracked.clear();
        for (SceneObject* root : Use<World>().Roots()) Scan(*root);
        if (centerActive) centerObject = FindWithTag(pointer.tag);
    }
    // At least 1, because ToGround divides by it.
    halfWidth = std::max(rect.Size().x / 2, 1.0f);
    if (follows && centerObject) focus = GroundOf(*centerObject);
    if (!follows && chart) focus = chart->Area().Center();
    if (const Camera* camera = Camera::Main()) heading = camera->Object().Euler().y;
}

void Radar::Scan(SceneObject& object) {
    // The loop does not stop at a match, so categories that share a tag all track the object.
    for (BlipCategory& category : categories) {
        if (object.Tag() == category.tag) category.tracked.emplace_back(object);
    }
    for (SceneObject* child : object.Children()) Scan(*child);
}

// With a scale of 4 the reach is 40 metres, so at a half width of 100 an object 20 metres east of
// the focus lands at (50, 0) on a map that does not follow.
Vec2 Radar::ToMap(Vec2 ground) const {
    const float reach = std::max(sceneScale, kLeastScale) * kMetresPerScale;
    return TurnedClockwise(ground - focus, follows ? -heading : 0) * halfWidth / reach;
}

Vec2 Radar::ToGround(Vec2 onMap) const {
    const float reach = std::max(sceneScale, kLeastScale) * kMetresPerScale;
    return focus + TurnedClockwise(onMap, follows ? heading : 0) * reach / halfWidth;
}

std::optional<Vec2> Radar::BlipOf(const BlipCategory& category, const SceneObject* object) const {
    if (!category.shown || !object || !object->IsActive() || object->Tag() != category.tag) return {};
    const Vec2 blip = ToMap(GroundOf(*object));
    const float fromMiddle = follows ? length(blip) : std::max(std::abs(blip.x), std::abs(blip.y));
    // The whole mark has to fit: at a half width of 100 and a size of 32, a blip 84 units out is
    // shown and one 85 units out is not.
    if (fromMiddle + category.size / 2 > halfWidth) return {};
    return blip;
}

void Radar::PaintChart(Painter& painter, Vec2 middle) const {
    if (!chart || !chart->drawing) return;
    const Rect area = chart->Area();
    std::array<SpriteCorner, kRimPoints> rim;
    const size_t count = follows ? kRimPoints : kSquare.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 edge = follows ? TurnedClockwise({0, 1}, 360.0f * float(i) / kRimPoints) : kSquare[i];
        // Clamped on the ground, where the chart's sides stay parallel to the axes even when the
        // map is turned. A corner beyond the chart moves to its edge, which keeps the texture
        // coordinates within 0 to 1.
        const Vec2 ground = clamp(ToGround(edge * halfWidth), area.min, area.max);
        rim[i] = {middle + ToMap(ground), (ground - area.min) / area.Size(), kWhite};
    }
    // The width of the whole chart in canvas units, not of the visible part: 200 metres, at 40
    // metres to 100 units, make 500.
    const float chartWidth = distance(ToMap(area.min), ToMap(area.At({1, 0})));
    painter.DrawCutOut(*chart->drawing.GetDrawing(), Vec2(chartWidth), std::span(rim).first(count));
}

void Radar::PaintPointer(Painter& painter, Vec2 middle) const {
    const std::optional<Vec2> place = BlipOf(pointer, centerObject);
    if (!place || !pointer.sprite) return;
    std::array<SpriteCorner, kSquare.size()> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // A map that follows is already turned so that the heading points up; on a still one the
        // pointer itself has to turn.
        const Vec2 corner = TurnedClockwise(kSquare[i] * pointer.size / 2.0f, follows ? 0 : heading);
        corners[i] = {middle + *place + corner, (kSquare[i] + 1.0f) / 2.0f, pointer.color};
    }
    painter.DrawCutOut(*pointer.sprite.GetDrawing(), Vec2(pointer.size), corners);
}

}  // namespace hm
