#pragma once

#include "game/Save/ItemInfoSaver.h"

namespace hm {

class AudioClip;

/// One spot for a bomb. It is in no saver list: the `BombSystem` above it saves it.
class MagneticBomb final : public ItemInfoSaver {
public:
    static void Describe(Type<MagneticBomb>& type);

    void Interact(SceneObject&) override { SetBomb(); }
    /// Plants one of the player's bombs, if there is one.
    void SetBomb();

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    SaveList List() const override { return SaveList::None; }
    void ListSaved(const SavedValues& values) override { values.Keep("activated", activated); }
    void ShowPlanted() const;

    Ref<SceneObject> bombTemplate;  ///< The outline before the planting.
    Ref<SceneObject> bombNormal;
    const AudioClip* plantSound = nullptr;
    bool activated = false;
};

}  // namespace hm
