/*
 * Sends log lines to one replaceable sink, or to standard error while none is set.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace hm::log {
namespace {

// Recursive, so that a sink may itself write to the log from the same thread.
std::recursive_mutex sinkMutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) return currentSink(level, line);
    // Indexed by `Level`, so the order must match the enum's.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(level)], line);
}

void Fatal(std::string_view line) {
    fmt::print(stderr, "fatal: {}\n", line);
    std::abort();
}

}  // namespace hm::log
