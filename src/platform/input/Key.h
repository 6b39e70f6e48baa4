#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hm {

/// A key by its place on the keyboard, whatever the layout, or a mouse button. Only the keys that code
/// asks for have a constant; the others come from `KeyNamed`. A device's back key arrives as `Escape`.
enum class Key : std::uint8_t {
    Escape,
    Return,
    Backspace,
    MouseLeft,
    MouseRight,
    MouseMiddle,
    WheelUp,
    WheelDown
};

/// Every `Key` is below this.
inline constexpr std::size_t kKeyLimit = 96;

/// Names are those on a US keyboard: "W", "1", "Space", "Left Shift", "Up", "F5", and "Mouse Left",
/// "Mouse Right", "Mouse Middle", "Wheel Up", "Wheel Down".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace hm
