#pragma once

#include <memory>

#include "platform/render/GraphicsDevice.h"

namespace hm {

class Picture;

/// Draws with OpenGL ES 3.0 into the context that is current, which must outlive it.
class GlesDevice final : public GraphicsDevice {
public:
    GlesDevice();
    ~GlesDevice() override;

    FrameCost Show(const FramePlan& plan) override;

    /// Waits until everything asked for has been drawn.
    void Finish();
    /// The frame drawn last; call it before the window swaps.
    Picture ReadPixels(int width, int height);

private:
    class Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace hm
