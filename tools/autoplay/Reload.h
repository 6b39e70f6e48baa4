#pragma once

#include "autoplay/Player.h"

namespace hm::autoplay {

/// Whether a reload may come before this step. It comes only before a step that sets out for somewhere, so
/// that it never falls between an act and the check of its passing effects.
bool MayReloadBefore(const Line& step);

/// Saves, goes to the menu, continues and saves again. Fails if the two saves differ in what a load restores.
void Reload(Player& player);

}  // namespace hm::autoplay
