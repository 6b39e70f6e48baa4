#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

class ItemInfo;

/// Saves whether the first interactable on its object can be used.
class CanInteractSaver final : public BaseSaver {
public:
    void OnCreate() override;

private:
    void ListSaved(const SavedValues& values) override;

    Ref<ItemInfo> itemInfo;
};

}  // namespace hm
