/*
 * Keeps one sink for the whole program, made on first use, and passes it each line once formatted.
 */
#include "engine/Log.h"

namespace engine {
namespace {

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void LogFormatted(fmt::string_view format, fmt::format_args arguments) {
  if (Sink()) Sink()(fmt::vformat(format, arguments));
}

}  // namespace engine
