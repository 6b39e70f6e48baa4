#pragma once

#include "platform/render/TextureFigures.h"

namespace hm {

struct FramePlan;

/// What a frame cost.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
    TextureFigures textures;
};

/// Turns plans into pixels. Pictures and meshes are uploaded when first drawn and dropped when long unused.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    virtual FrameCost Show(const FramePlan& plan) = 0;
};

}  // namespace hm
