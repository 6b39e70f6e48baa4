#include "platform/input/Key.h"

#include <algorithm>
#include <array>

namespace hm {
namespace {

// clang-format off
/// A key's value is its index here, so the named constants come first and in their order.
constexpr auto kNames = std::to_array<std::string_view>({
    "Escape", "Return", "Backspace", "Mouse Left", "Mouse Right", "Mouse Middle", "Wheel Up", "Wheel Down",
    "Space", "Tab", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "Up", "Down", "Left", "Right",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"});
// clang-format on
static_assert(kNames.size() <= kKeyLimit);

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Key>(found - kNames.begin());
}

}  // namespace hm
