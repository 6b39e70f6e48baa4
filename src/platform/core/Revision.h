#pragma once

#include <atomic>
#include <cstdint>

namespace hm {

/// A number above 0 that was never given out before. Backends tell by it whether their copy of a picture or
/// mesh is current, even when a new one has taken the address of an old one.
inline std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace hm
