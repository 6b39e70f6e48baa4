#pragma once

#include <optional>
#include <span>

#include "platform/store/StoredValue.h"

namespace hm {

/// The standard alphabet, with padding.
std::string ToBase64(std::span<const std::uint8_t> bytes);
/// None unless the whole text is well-formed.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace hm
