#pragma once

#include <cstddef>
#include <functional>

namespace hm {

/// Calls `work` with each index below `count`, on all cores, and returns when all calls have. The calls must
/// not touch the engine or one another's data.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace hm
