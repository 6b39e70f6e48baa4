#pragma once

#include "autoplay/Player.h"

namespace hm::autoplay {

/// Whether a reload may come before this step. It comes only before a step that sets out for somewhere, so
/// that it never falls between an act and the check of its passing effects.
bool MayReloadBefore(const Line& step);

/// Saves twice, goes to the menu, continues and saves again. Fails if the last two saves differ in what a
/// load restores, but for objects that already differed between the first two: those move or count by
/// themselves.
void Reload(Player& player);

}  // namespace hm::autoplay
