/*
 * Writes the parts of a transform that the flags choose, and on load applies the parts it finds,
 * between two events.
 */
#include "game/Save/components/TransformSaver.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(TransformSaver);

void TransformSaver::Describe(Type<TransformSaver>& type) {
    type.Base<BaseSaver>()
        .Field("savePosition", &TransformSaver::savePosition)
        .Field("saveRotation", &TransformSaver::saveRotation)
        .Field("saveScale", &TransformSaver::saveScale)
        .Field("onLoadStart", &TransformSaver::onLoadStart)
        .Field("onLoadEnd", &TransformSaver::onLoadEnd);
}

void TransformSaver::OnSave(const std::string&, const SaveSettings& settings) {
    if (savePosition) settings.Save(uniqueKey + "Position", Object().Position());
    if (saveRotation) settings.Save(uniqueKey + "Rotation", Object().Rotation());
    if (saveScale) settings.Save(uniqueKey + "Scale", Object().LocalScale());
}

// With `saveScale` off, for example, a save writes no "Scale" value, and a load that finds none
// keeps the object's present scale. Both events fire even when nothing is found.
void TransformSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    onLoadStart.Fire();
    if (Vec3 position; settings.Load(uniqueKey + "Position", position)) Object().SetPosition(position);
    if (Quat rotation; settings.Load(uniqueKey + "Rotation", rotation)) Object().SetRotation(rotation);
    if (Vec3 scale; settings.Load(uniqueKey + "Scale", scale)) Object().SetLocalScale(scale);
    onLoadEnd.Fire();
}

}  // namespace hm
