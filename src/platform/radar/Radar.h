#pragma once

#include "platform/radar/BlipCategory.h"
#include "platform/widgets/WidgetPart.h"

namespace hm {

class RadarChart;

/// A map in a square widget: a chart, a blip for each tracked object, and a pointer for the centre object.
class Radar final : public WidgetPart {
public:
    /// A scene scale of 1 shows this many metres from the middle to the edge.
    static constexpr float kMetresPerScale = 10;

    static void Describe(Type<Radar>& type);

    /// Has every radar look for its tagged objects anew. Call it after making or tagging one.
    static void Rescan();

    float SceneScale() const { return sceneScale; }
    void SetSceneScale(float scale) { sceneScale = scale; }
    /// A category that the radar lacks is skipped.
    void SetCategoryShown(size_t category, bool shown);
    /// Without its centre object the map stands still. Switching it on finds the object anew by its tag.
    void SetCenterActive(bool on);

    /// Where the blips of a category are now, in canvas units from the middle.
    std::vector<Vec2> Blips(size_t category);

    void OnCreate() override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    static inline Event<> onRescan;

    void Refresh(const Rect& rect);
    void Scan(SceneObject& object);
    /// Between the ground's x and z and canvas units from the middle.
    Vec2 ToMap(Vec2 ground) const;
    Vec2 ToGround(Vec2 onMap) const;
    /// None for an object that is gone, inactive, tagged otherwise by now, or beyond the edge.
    std::optional<Vec2> BlipOf(const BlipCategory& category, const SceneObject* object) const;
    void PaintChart(Painter& painter, Vec2 middle) const;
    void PaintPointer(Painter& painter, Vec2 middle) const;

    const RadarChart* chart = nullptr;
    float sceneScale = 4;
    /// Round, around the centre object, and with the way that the camera faces up. Otherwise it is square and
    /// shows the chart's middle with north up.
    bool follows = false;
    std::vector<BlipCategory> categories;  ///< Earlier ones lie on top.
    BlipCategory pointer;                  ///< The centre object's tag and mark, which is drawn pointing up.
    Ref<Widget> north;                     ///< Kept on the rim, to the north.

    Ref<SceneObject> centerObject;
    bool centerActive = true;
    bool scanIsDue = true;
    Vec2 focus{0};        ///< The ground in the middle.
    float heading = 0;    ///< The camera's yaw.
    float halfWidth = 1;  ///< In canvas units.
};

}  // namespace hm
