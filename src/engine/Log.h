#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

// Receives each line of the log. Without a sink, lines are not even formatted.
using LogSink = std::function<void(std::string_view line)>;
void SetLogSink(LogSink sink);

void LogFormatted(fmt::string_view format, fmt::format_args arguments);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... arguments) {
  LogFormatted(format, fmt::make_format_args(arguments...));
}

}  // namespace engine
