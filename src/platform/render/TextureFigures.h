#pragma once

#include <cstdint>

namespace hm {

/// How a device uses its texture memory, in bytes. It streams whole pictures: each is uploaded when it is
/// first drawn and dropped when it has long been unused.
struct TextureFigures {
    bool supported = false, active = false;  ///< Neither holds without a device.
    bool discardsUnusedLevels = false;
    std::uint64_t budgetMebibytes = 32;  ///< What a cheap phone can spare; a guide, not a limit.
    std::uint64_t total = 0;             ///< All that the device holds.
    std::uint64_t desired = 0;           ///< What the latest frame used.
    std::uint64_t notStreamed = 0;       ///< What is never dropped, such as the shadow map.
};

}  // namespace hm
