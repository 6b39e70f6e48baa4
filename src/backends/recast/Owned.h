#pragma once

#include <memory>

namespace hm {

/// Something of the navigation libraries, with the function that frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace hm
