/*
 * Hands the `CanInteractBool` of the `ItemInfo` beside it to `values` under "CanInteract", or
 * nothing when there is no `ItemInfo`.
 */
#include "game/Save/components/CanInteractSaver.h"

#include "game/core/ItemInfo.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(CanInteractSaver);

void CanInteractSaver::OnCreate() {
    itemInfo = Object().Get<ItemInfo>();
}

void CanInteractSaver::ListSaved(const SavedValues& values) {
    if (itemInfo) values.Keep("CanInteract", itemInfo->CanInteractBool);
}

}  // namespace hm
