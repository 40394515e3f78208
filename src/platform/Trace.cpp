/*
 * Keeps one process-wide sink in a function-local static, and Trace forwards an event to it only
 * while a sink is set.
 */
#include "platform/Trace.h"

namespace platform {
namespace {
TraceSink& Sink() {
  static TraceSink sink;
  return sink;
}
}  // namespace

void SetTraceSink(TraceSink sink) {
  Sink() = std::move(sink);
}
bool Tracing() {
  return static_cast<bool>(Sink());
}

void Trace(std::string_view subject, std::string_view event,
           const std::vector<std::string>& fields) {
  if (Sink()) Sink()(subject, event, fields);
}

}  // namespace platform
