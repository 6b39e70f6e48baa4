#pragma once

#include <string_view>

namespace hm {

/// Such as "2.0.0".
std::string_view BuildVersion();

#ifdef __ANDROID__
inline constexpr bool kOnAndroid = true;
#else
inline constexpr bool kOnAndroid = false;
#endif

}  // namespace hm
