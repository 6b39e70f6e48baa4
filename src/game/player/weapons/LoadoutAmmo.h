#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace hm {

class ItemCategory;

/// The pickups of the category's items that feed the run's weapons, each once for every slot that it feeds.
std::vector<Template> LoadoutAmmo(const ItemCategory* ammoCategory);

}  // namespace hm
