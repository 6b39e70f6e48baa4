/*
 * Remembers in each late frame whether the object's renderer was seen and reports only a change;
 * without a renderer it counts as unseen.
 */
#include "platform/render/VisibilityWatcher.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace hm {

void VisibilityWatcher::OnLateFrame() {
    const auto* renderer = Object().Get<MeshRenderer>();
    const bool seen = renderer && renderer->IsSeen();
    if (std::exchange(wasSeen, seen) != seen) OnSeenChanged(seen);
}

}  // namespace hm
