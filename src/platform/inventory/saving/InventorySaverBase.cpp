/*
 * Makes the key under which a saver's state lies settable from data.
 */
#include "platform/inventory/saving/InventorySaverBase.h"

#include "platform/scene/Type.h"

namespace hm {

void InventorySaverBase::Describe(Type<InventorySaverBase>& type) {
    type.Field("m_Key", &InventorySaverBase::m_Key);
}

}  // namespace hm
