#pragma once

#include <chrono>
#include <filesystem>

namespace hm {

/// How long the services of this device take to answer, in real seconds.
inline constexpr float kServiceLatency = 0.15f;
/// How long, in real seconds, an exchange with the account's folder is tried again, once a frame, while
/// another device of the player holds the folder; after that it is put off.
inline constexpr float kTurnSeconds = 0.5f;
/// How long the exchanges made as the game ends wait for another device at most.
inline constexpr std::chrono::milliseconds kLastTurnPatience{100};

/// Provides game services, cloud store, analytics, advertising and consent that never leave this device. The
/// folder `cloud` stands for the player's account: profiles that share it act as devices of one player. The
/// profile's `Store` must have been provided.
void ProvideLocalServices(const std::filesystem::path& cloud, bool offline);

}  // namespace hm
