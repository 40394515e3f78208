/*
 * Keeps one list of reset callbacks, which ModuleState fills once per type; ResetModuleStates runs
 * them in the order they were registered.
 */
#include "platform/ProgramState.h"

#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void RegisterStateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void ResetModuleStates() {
  for (auto& reset : Resets()) reset();
}

}  // namespace platform
