/*
 * Keeps a component on its save list just while it is enabled; overrides must call these versions
 * to stay listed.
 */
#include "game/Save/BaseSaver.h"

#include "game/Save/SaveManager.h"
#include "platform/scene/Type.h"

namespace hm {

void BaseSaver::Describe(Type<BaseSaver>& type) {
    type.Field("uniqueKey", &BaseSaver::uniqueKey, UniqueInScene);
}

void BaseSaver::OnEnable() {
    SaveManager::Join(List(), {this, *this});
}

void BaseSaver::OnDisable() {
    SaveManager::Leave(List(), *this);
}

}  // namespace hm
