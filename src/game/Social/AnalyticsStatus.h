#pragma once

#include <atomic>
#include <memory>

#include "platform/services/AnalyticsService.h"

namespace hm {

/// The gate that every report to the analytics service passes.
class AnalyticsStatus {
public:
    /// False until the service has reported itself ready.
    static bool IsInitialized();
    /// A report made while the gate is closed is lost.
    ///
    ///     AnalyticsStatus::Send("Easter_Egg", {{"Candle", Statistics::PlayTime()}});
    static void Send(std::string_view eventName, std::initializer_list<AnalyticsParameter> parameters);

private:
    friend class AnalyticsInit;

    /// Shared with the service's thread, which sets it.
    std::shared_ptr<std::atomic<bool>> ready = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace hm
