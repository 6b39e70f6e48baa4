#pragma once

#include "platform/widgets/Control.h"

namespace hm {

class AudioClip;

/// A control that acts when it is tapped. It sinks under a finger, lights up under the mouse and pales while
/// it is not interactable.
class Pressable : public Control {
public:
    static void Describe(Type<Pressable>& type);

    bool ClaimsDrag(Vec2) override { return false; }
    void Adjust(Placement& placement) override;

protected:
    /// Plays the sound and acts.
    void Tap();
    virtual void OnTap() = 0;

private:
    void OnRelease(const Finger& lifted) final;

    const AudioClip* sound = nullptr;
    bool feedback = true;
};

}  // namespace hm
