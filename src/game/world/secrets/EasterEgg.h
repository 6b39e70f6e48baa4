#pragma once

#include "game/Social/AnalyticsStatus.h"
#include "game/core/Statistics.h"

namespace hm {

/// Reports that a secret was found, and after how much play.
inline void ReportEasterEgg(const char* secret, const std::string& prefix = "") {
    AnalyticsStatus::Send("Easter_Egg", {{secret, prefix + Statistics::PlayTime()}});
}

}  // namespace hm
