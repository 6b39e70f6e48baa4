/*
 * Hands out the version text held by the `HOLLOWMERE_VERSION` macro.
 */
#include "platform/core/Build.h"

namespace hm {

std::string_view BuildVersion() {
    return HOLLOWMERE_VERSION;
}

}  // namespace hm
