#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace hm {

class SceneObject;

/// Makes each of `sources` a little above `origin`, unturned, and sets off those that are explosions, sparing
/// `origin`.
void SpawnExplosions(const std::vector<Template>& sources, SceneObject& origin);

}  // namespace hm
