/*
 * Passes events on to the analytics service while the shared flag is set.
 */
#include "game/Social/AnalyticsStatus.h"

#include "platform/core/Engine.h"

namespace hm {

bool AnalyticsStatus::IsInitialized() {
    return *Use<AnalyticsStatus>().ready;
}

void AnalyticsStatus::Send(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters) {
    // AnalyticsInit sets the flag only after it has found the service, so the pointer is used
    // unchecked.
    if (IsInitialized()) Provided<AnalyticsService>()->LogEvent(eventName, parameters);
}

}  // namespace hm
