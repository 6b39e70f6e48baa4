#pragma once

#include <string>

#include "platform/render/TextureFigures.h"
#include "platform/scene/Component.h"

namespace hm {

/// A developer's overlay: writes the texture memory's figures, with advice, into the `Text` on its object.
class ShowTextureStreamingSummary final : public Component {
public:
    static void Describe(Type<ShowTextureStreamingSummary>& type);

    static std::string HumanReadableSize(std::uint64_t bytes);

    void OnStart() override;
    void OnLateFrame() override;

    /// The overlay's lines; it also notes the highest need so far.
    std::string Summarise(const TextureFigures& figures);

private:
    float X = 10, Y = 20;  ///< From the screen's top left corner, in canvas units.
    int MemoryBudgetPercentThreshold = 80;
    int TextureStreamingPercentThreshold = 50;
    std::uint64_t HighestDesiredTextureMemory = 0;
};

}  // namespace hm
