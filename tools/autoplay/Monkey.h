#pragma once

#include "autoplay/Player.h"

namespace hm::autoplay {

/// Plays at random for that many seconds of game time. Then it closes whatever is open, and fails unless the
/// game comes back to running time, working input and a working save button.
void RunMonkey(Player& player, float seconds);

}  // namespace hm::autoplay
