/*
 * Passes its uniqueKey to the InventorySaverBase on the same object when enabled, and records or
 * applies the inventory snapshot of its slot on request.
 */
#include "game/Save/InventorySaver.h"

#include "platform/core/Engine.h"
#include "platform/inventory/saving/InventorySaverBase.h"
#include "platform/inventory/saving/InventorySaves.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(InventorySaver);

void InventorySaver::Describe(Type<InventorySaver>& type) {
    type.Base<BaseSaver>().Field("saveSlot", &InventorySaver::saveSlot);
}

StoredValue InventorySaver::RecordData() const {
    return Use<InventorySaves>().Record(saveSlot);
}

void InventorySaver::ApplyData(const StoredValue& data) const {
    Use<InventorySaves>().Apply(saveSlot, data);
}

void InventorySaver::OnSave(const std::string&, const SaveSettings& settings) {
    settings.Save(uniqueKey + "Inventory", RecordData());
}

void InventorySaver::OnLoad(const std::string&, const SaveSettings& settings) {
    // A save without the entry still applies an empty StoredValue.
    ApplyData(settings.LoadOr(uniqueKey + "Inventory", StoredValue()));
}

void InventorySaver::OnEnable() {
    // The component is optional; without it the key is simply not passed on.
    if (auto* packageInventorySaver = Object().Get<InventorySaverBase>())
        packageInventorySaver->m_Key = uniqueKey;
}

}  // namespace hm
