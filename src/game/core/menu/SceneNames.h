#pragma once

#include <array>
#include <string_view>

/// The scenes that the game loads by name; the data must define each.
namespace hm::SceneNames {

inline constexpr std::string_view kInitialize = "Initialize";
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kGame = "Game";

inline constexpr std::array kAll{kInitialize, kMenu, kGame};

}  // namespace hm::SceneNames
