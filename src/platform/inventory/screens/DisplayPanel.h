#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AudioClip;

/// A part of the inventory's screens that opens and closes, by being activated and deactivated.
class DisplayPanel final : public Component {
public:
    static void Describe(Type<DisplayPanel>& type);

    bool IsOpen() const { return Object().IsActiveSelf(); }
    /// Each does nothing when the panel already is so.
    void Open();
    void Close();

    Event<> closed;

private:
    const AudioClip* openSound = nullptr;
    const AudioClip* closeSound = nullptr;
    SceneEvent onOpen;
    SceneEvent onClose;
};

}  // namespace hm
