#pragma once

namespace hm::bench {

/// How many times the heap has been asked for memory since the program began.
long Allocations();

}  // namespace hm::bench
