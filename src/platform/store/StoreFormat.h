#pragma once

#include <span>

#include "platform/store/KeyedValues.h"

namespace hm {

/// Turns keyed values into the bytes of a file and back. Equal values give equal bytes.
class StoreFormat {
public:
    virtual ~StoreFormat() = default;

    virtual Bytes Encode(const KeyedValues& values) const = 0;
    /// Accepts any bytes; gives nothing and says why in `problem` unless they are a whole, undamaged file.
    virtual std::optional<KeyedValues> Decode(std::span<const std::uint8_t> bytes,
                                              std::string& problem) const = 0;
    /// Accepts any text; gives an empty value unless it is well-formed JSON.
    virtual StoredValue ParseJson(std::string_view text) const = 0;
};

}  // namespace hm
