#pragma once

namespace hm {

/// What a snowman wears: the outfit of the player's snowman body, and the kind of a hostile one.
enum class ClothSnowman { Default, Professor };

}  // namespace hm
