#pragma once

#include <filesystem>

namespace hm {

/// How long the services of this device take to answer, in real seconds.
inline constexpr float kServiceLatency = 0.15f;

/// Provides game services, cloud store, analytics, advertising and consent that never leave this device. The
/// folder `cloud` stands for the player's account: profiles that share it act as devices of one player. The
/// profile's `Store` must have been provided.
void ProvideLocalServices(const std::filesystem::path& cloud, bool offline);

}  // namespace hm
