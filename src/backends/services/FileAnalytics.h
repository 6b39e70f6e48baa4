/*
 * Declares an analytics service whose availability is fixed at construction, while collection
 * starts off and waits for EnableCollection.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/core/Lifetime.h"
#include "platform/services/AnalyticsService.h"

namespace hm {

/// Appends events and crash reports to a file in the profile, one JSON object a line.
class FileAnalytics final : public AnalyticsService, private Lifetime {
public:
    static constexpr std::string_view kFileName = "analytics.log";

    FileAnalytics(const std::filesystem::path& folder, bool available)
        : file(folder / kFileName), available(available) {}
    ~FileAnalytics() override;

    void CheckDependencies(std::function<void(Dependencies)> done) override;
    void EnableCollection() override { collecting = true; }
    void ReportUncaughtExceptionsAsFatal() override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

private:
    // Static because std::set_terminate takes a plain function with no object, and noreturn
    // because a terminate handler must not return.
    [[noreturn]] static void ReportCrash();
    void AwaitCheck();
    void Append(const std::string& line);

    std::filesystem::path file;
    bool available;
    std::atomic<bool> collecting = false;
    std::atomic<std::terminate_handler> earlierHandler = nullptr;
    // Must be joined or detached before it is destroyed: a std::thread that is still joinable then
    // calls std::terminate.
    std::thread check;
};

}  // namespace hm
