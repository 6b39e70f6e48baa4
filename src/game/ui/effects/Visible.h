#pragma once

#include "platform/render/VisibilityWatcher.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// Tells the scene when its object's renderer comes into view and when it leaves it.
class Visible final : public VisibilityWatcher {
public:
    static void Describe(Type<Visible>& type);

    bool CurrentVisibleState() const { return currentVisibleState; }

private:
    void OnSeenChanged(bool seen) override;

    SceneEvent onBecameVisibleEvent;
    SceneEvent onBecameInvisibleEvent;
    bool currentVisibleState = false;
};

}  // namespace hm
