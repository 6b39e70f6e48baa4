#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

namespace hm {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

/// The platform's analytics and crash reporting.
class AnalyticsService {
public:
    enum class Dependencies { Available, Unavailable };

    virtual ~AnalyticsService() = default;

    /// `done` runs on the service's own thread, where only the two switches below may be used.
    virtual void CheckDependencies(std::function<void(Dependencies)> done) = 0;
    virtual void EnableCollection() = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace hm
