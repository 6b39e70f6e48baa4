#pragma once

#include <functional>

#include "platform/core/Lifetime.h"

namespace hm {

class Inventory;

/// Calls `handler` with the inventory of the current body when that body is attached and after each change of
/// its contents, for as long as `owner` lasts.
void FollowInventory(const Lifetime& owner, const std::function<void(Inventory&)>& handler);

}  // namespace hm
