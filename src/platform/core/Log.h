#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The developer log. Any thread may write to it.
namespace hm::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends lines to `sink` (an empty one means standard error) and returns the sink that it replaces.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Ends the program on a programming mistake. Data and stored files must never lead here.
[[noreturn]] void Fatal(std::string_view line);

}  // namespace hm::log
