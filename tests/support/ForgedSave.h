#pragma once

#include <functional>

#include "platform/store/KeyedValues.h"

namespace hm {

/// A save as a forger would make it from a real one: the outermost lists of records in the chosen values
/// hold their records `times` over. Written through the store, it carries a sound checksum.
KeyedValues Repeated(
    const KeyedValues& save, int times,
    const std::function<bool(const StoredValue& value)>& chosen = [](const StoredValue&) { return true; });

/// The same save with every recorded `instanceID` replaced by one of its own, as a forger who copies objects
/// would do to pass them off as different ones.
KeyedValues WithOwnIds(const KeyedValues& save);

}  // namespace hm
