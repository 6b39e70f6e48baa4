/*
 * Turns the canvas in each late frame to look directly away from Target, which brings its readable
 * side round to it; without a Target the rotation stays as it is.
 */
#include "game/world/hold/ProgressorHelper.h"

#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"

namespace hm {

HM_COMPONENT(ProgressorHelper);

void ProgressorHelper::Describe(Type<ProgressorHelper>& type) {
    type.Field("progressBar", &ProgressorHelper::progressBar);
}

void ProgressorHelper::OnRead(Reader& reader, const Node& node) {
    if (!progressBar) reader.Error(node, "needs its progressBar");
}

void ProgressorHelper::OnLateFrame() {
    // A canvas is read from its -z side.
    if (Target) Object().SetRotation(LookRotation(Object().Position() - Target->Position()));
}

}  // namespace hm
