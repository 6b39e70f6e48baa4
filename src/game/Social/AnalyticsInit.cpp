/*
 * Asks the analytics service to check its dependencies and, if they are available, turns on
 * collection and opens the gate that AnalyticsStatus::Send tests.
 */
#include "game/Social/AnalyticsInit.h"

#include "game/Social/AnalyticsStatus.h"
#include "platform/core/Engine.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(AnalyticsInit);

void AnalyticsInit::OnStart() {
    auto* service = Provided<AnalyticsService>();
    if (!service) return;
    // The flag's shared pointer is captured by value, so the callback can set it without touching
    // this component.
    service->CheckDependencies([service, ready = Use<AnalyticsStatus>().ready](auto status) {
        if (status != AnalyticsService::Dependencies::Available) {
            return log::Error("Could not resolve all dependencies of the analytics service: {}",
                              NameOf(status));
        }
        service->EnableCollection();
        service->ReportUncaughtExceptionsAsFatal();
        *ready = true;
    });
}

}  // namespace hm
