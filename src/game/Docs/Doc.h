#pragma once

#include "game/Save/ItemInfoSaver.h"
#include "game/Save/OnceEvent.h"
#include "platform/tween/Tween.h"

namespace hm {

class AudioClip;
class DocManager;

/// A document that flies to the reading spot when it is used, and back when the player cancels. It is read
/// from its -z side.
class Doc final : public ItemInfoSaver {
public:
    static void Describe(Type<Doc>& type);

    void Interact(SceneObject& character) override { OpenStart(character); }

    void OnStart() override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

    void OpenStart(SceneObject& character);
    /// The HUD's cancel button calls it; it does nothing while the document flies.
    void CloseStart();

private:
    void ListSaved(const SavedValues& values) override;

    Tween FlyTo(float seconds) const;
    void OpenEnd();
    void CloseEnd();
    Routine ToggleEquip();

    Vec3 offset{0, 0, 0.5f};  ///< From the reading spot, in its space.
    const AudioClip* openSound = nullptr;
    const AudioClip* closeSound = nullptr;
    OnceEvent openStartEvent;
    OnceEvent openEndEvent;
    OnceEvent closeStartEvent;
    OnceEvent closeEndEvent;

    Ref<DocManager> manager;
    Ref<SceneObject> reader;  ///< The body that is reading.
    Vec3 startPosition{0};
    Quat startRotation = kNoRotation;
    bool isMoving = false;
    bool toggled = false;  ///< The item in hand was put away for the reading.
};

}  // namespace hm
