#include "game/core/utility/StorageNotice.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"

namespace hm {

HM_COMPONENT(StorageNotice);

void StorageNotice::Describe(Type<StorageNotice>& type) {
    type.Field("notice", &StorageNotice::notice);
}

void StorageNotice::OnFrame() {
    const Store* store = Provided<Store>();
    const bool failing = store && store->IsFailing();
    if (notice && notice->IsActiveSelf() != failing) notice->SetActive(failing);
}

}  // namespace hm
