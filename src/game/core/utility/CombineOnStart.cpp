/*
 * Adds a MeshCombiner to its object at the start, sets it to destroy the children it has combined,
 * and runs it once.
 */
#include "game/core/utility/CombineOnStart.h"

#include "platform/render/MeshCombiner.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(CombineOnStart);

void CombineOnStart::OnStart() {
    auto& combiner = Object().Add<MeshCombiner>();
    combiner.destroyCombinedChildren = true;
    combiner.Combine();
}

}  // namespace hm
