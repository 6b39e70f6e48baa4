#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// The base of a component that wants to hear when its object's `MeshRenderer` comes into view or leaves it.
/// It is told once the camera has moved, whether or not the frame is drawn.
class VisibilityWatcher : public Component {
public:
    void OnLateFrame() override;

protected:
    virtual void OnSeenChanged(bool seen) = 0;

private:
    bool wasSeen = false;
};

}  // namespace hm
