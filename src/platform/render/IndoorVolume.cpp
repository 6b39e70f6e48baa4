/*
 * Builds the room that a volume marks and offers it to the planner. Moving or enabling the volume
 * only marks the room as stale, and Space rebuilds it when it is next asked for.
 */
#include "platform/render/IndoorVolume.h"

#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(IndoorVolume);

void IndoorVolume::Box::Describe(Fields<Box>& fields) {
    fields.Field("center", &Box::center).Field("size", &Box::size);
}

void IndoorVolume::Describe(Type<IndoorVolume>& type) {
    type.Field("center", &IndoorVolume::center)
        .Field("size", &IndoorVolume::size)
        .Field("moreBoxes", &IndoorVolume::moreBoxes)
        .Field("ambientColor", &IndoorVolume::ambientColor)
        .Field("seenWithin", &IndoorVolume::seenWithin, Positive);
}

void IndoorVolume::OnEnable() {
    Drawable::OnEnable();
    stale = true;
}

// The room is refilled in place, so pointers to it stay valid across a rebuild, though its
// contents change.
const Room& IndoorVolume::Space() {
    if (!stale) return room;
    stale = false;
    room = {};
    room.ambient = ambientColor.Rgb();
    room.seenWithin = seenWithin;
    // Boxes are given in the object's own space and follow its scale: one 4 metres wide covers 8
    // under a scale of 2.
    room.AddBox(Object().WorldMatrix() * Compose(center, kNoRotation, size));
    for (const Box& box : moreBoxes)
        room.AddBox(Object().WorldMatrix() * Compose(box.center, kNoRotation, box.size));
    return room;
}

void IndoorVolume::Submit(FramePlanner& planner) {
    planner.AddRoom(Space());
}

}  // namespace hm
