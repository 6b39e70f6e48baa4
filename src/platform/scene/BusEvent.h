#pragma once

#include <string_view>

namespace hm {

/// Names an event that any object can carry, and fixes its arguments:
///
///     inline constexpr BusEvent<bool> kOnEnableGameplayInput{"OnEnableGameplayInput"};
///     player.Bus(kOnEnableGameplayInput).Raise(false);
template <class... Args>
struct BusEvent {
    std::string_view name;
};

}  // namespace hm
