#pragma once

#include <array>
#include <string_view>

namespace hm {

/// One of the three weapons that a run starts with.
struct LoadoutSlot {
    std::string_view key;  ///< Holds the weapon's name, both in the settings and in the save file.
    std::string_view defaultWeapon;
};

/// Primary, secondary and tactical.
inline constexpr std::array<LoadoutSlot, 3> kLoadoutSlots{{
    {"CurrentPrimaryWeapon", "XM1014"},
    {"CurrentSecondaryWeapon", "Pistol"},
    {"CurrentTacticalWeapon", "Axe"},
}};

}  // namespace hm
