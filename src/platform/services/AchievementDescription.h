#pragma once

#include "platform/content/Asset.h"
#include "platform/widgets/Sprite.h"

namespace hm {

/// An entry of the catalogue, written `achievement identifier:`.
struct AchievementDescription final : Asset {
    static void Describe(Fields<AchievementDescription>& fields);

    std::string title;  ///< A term.
    std::string text;   ///< A term.
    Sprite icon;
    int steps = 0;  ///< How many are required to unlock it; 0 for one that is unlocked at once.
};

}  // namespace hm
