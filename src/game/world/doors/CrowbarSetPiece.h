#pragma once

#include "platform/scene/Component.h"

namespace hm {

class AudioClip;
class AudioSource;

/// Takes the crowbar from the player's hand, sets it at `crowbarEndPosition` and lets an animation of its
/// object do the rest. The save button is held from then until the animation calls `DropCrowbarPrefab`.
class CrowbarSetPiece : public Component {
public:
    static void Describe(Type<CrowbarSetPiece>& type);

    /// Uses whatever is in the hand. Does nothing with an empty hand, or a second time.
    void MoveCrowbar();

    /// The animation's events.
    virtual void OpenStart() {}
    virtual void OpenEnd() = 0;
    void DropCrowbarPrefab();
    void PlaySound(const AudioClip* clip) const;

protected:
    explicit CrowbarSetPiece(std::string_view state) : animationState(state) {}

private:
    Ref<SceneObject> crowbarEndPosition;
    Ref<AudioSource> audioSource;

    std::string_view animationState;
    Ref<SceneObject> crowbar;
    bool used = false;
    bool holdsSaveButton = false;
};

}  // namespace hm
