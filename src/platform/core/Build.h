/*
 * Gives the program's version and, as compile-time constants, its platform, so that callers can
 * branch without an `#ifdef` of their own.
 */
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

#if defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr bool kOnIos = true;
#else
inline constexpr bool kOnIos = false;
#endif

}  // namespace hm
