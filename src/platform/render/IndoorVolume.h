#pragma once

#include "platform/geometry/Scenery.h"
#include "platform/math/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/plan/Room.h"

namespace hm {

template <class T>
class Fields;

/// Marks a room: no moonlight, no weather, and no lamplight in or out. Its boxes should reach to the middle
/// of the walls, the floor and the ceiling.
class IndoorVolume final : public Drawable, public Scenery {
public:
    static void Describe(Type<IndoorVolume>& type);

    IndoorVolume() : Drawable(Stage::Rooms) {}

    void OnEnable() override;
    void OnMoved() override { stale = true; }
    void Submit(FramePlanner& planner) override;

    /// The same object for the component's whole life.
    const Room& Space();

private:
    struct Box {
        static void Describe(Fields<Box>& fields);

        Vec3 center{0}, size{0};
    };

    Vec3 center{0}, size{0};
    std::vector<Box> moreBoxes;
    Color ambientColor{0.38f, 0.39f, 0.47f};
    float seenWithin = Room().seenWithin;
    Room room;
    bool stale = true;
};

}  // namespace hm
