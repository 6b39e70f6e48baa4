#pragma once

#include <cstdint>

namespace hm {

struct FramePlan;

/// What a frame cost.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
    std::uint64_t textureBytes = 0;        ///< Of every picture that the device holds.
    std::uint64_t drawnTextureBytes = 0;   ///< Of those that this frame used.
    std::uint64_t pinnedTextureBytes = 0;  ///< Of what can never be dropped, such as the shadow map.
};

/// Turns plans into pixels. Pictures and meshes are uploaded when first drawn and dropped when long unused.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    virtual FrameCost Show(const FramePlan& plan) = 0;
};

}  // namespace hm
