#pragma once
// What the program does, as events for the transcript: the model reports every
// change a backend must render, so both backends record the same lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using TraceSink = std::function<void(std::string_view subject, std::string_view event,
                                     const std::vector<std::string>& fields)>;

void SetTraceSink(TraceSink sink);
bool Tracing();
void Trace(std::string_view subject, std::string_view event,
           const std::vector<std::string>& fields = {});

}  // namespace platform
