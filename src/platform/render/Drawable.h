#pragma once

#include "platform/scene/Component.h"

namespace hm {

class FramePlanner;

/// A component that adds something to the picture while it is live and a camera shows its layer.
class Drawable : public Component {
public:
    /// Rooms must be known before lights can be placed in them, and lights before meshes can be lit.
    enum class Stage { Rooms, Lights, Meshes };

    void OnEnable() override;
    void OnDisable() override;

    /// Called only for frames that are drawn, so it must change nothing that the game can notice.
    virtual void Submit(FramePlanner& planner) = 0;

protected:
    explicit Drawable(Stage drawStage = Stage::Meshes) : stage(drawStage) {}

private:
    friend class Renderer;

    Stage stage;
    int slot = -1;  ///< In the renderer's list.
};

}  // namespace hm
