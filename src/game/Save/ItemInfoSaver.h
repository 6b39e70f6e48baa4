#pragma once

#include "game/Save/KeyedSaver.h"
#include "game/core/ItemInfo.h"

namespace hm {

/// An interactable that keeps state in the save file.
class ItemInfoSaver : public ItemInfo, public KeyedSaver {
public:
    static void Describe(Type<ItemInfoSaver>& type);

    void Interact(SceneObject&) override {}
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Joins `List()`.
    virtual void AddListener();
    virtual void RemoveListener();
};

}  // namespace hm
