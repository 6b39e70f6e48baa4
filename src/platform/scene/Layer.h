#pragma once

#include <cstdint>

namespace hm {

class Node;
class Reader;

inline constexpr int kLayerCount = 32;

/// A set of layers. In data: one layer, a list of them, `all`, or `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    bool operator==(const LayerMask&) const = default;
};

/// A layer is written as its number or by a name that data gives it with `layer Name: number`.
int ReadLayer(Reader& reader, const Node& node);
void ReadValue(Reader& reader, const Node& node, LayerMask& mask);

}  // namespace hm
