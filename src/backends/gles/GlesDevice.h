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

    /// Before it draws a plan, it makes ahead what plans drawn in the same way can ask for: a share each
    /// frame, and all that is left before a plan marked as coming after a load.
    FrameCost Show(const FramePlan& plan) override;

    /// The programs made so far, which the driver keeps.
    std::size_t ProgramCount() const;
    /// Whether some of what it makes ahead is not made yet.
    bool Preparing() const;

    /// Waits until everything asked for has been drawn.
    void Finish();
    /// Draws the frames that follow into a picture of this size that it keeps, in place of the window, until
    /// `DrawToWindow`; `ReadPixels` then reads that picture. A size of 0 lets go of it.
    void DrawOffscreen(int width, int height);
    /// Keeps the offscreen picture for another call with the same size.
    void DrawToWindow();
    /// The frame drawn last; call it before the window swaps.
    Picture ReadPixels(int width, int height);

private:
    class Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace hm
