#pragma once
// Program-wide state of a module lives in one struct reached through
// ModuleState<T>(); a fresh program (a new test) resets every such struct.
#include <functional>

namespace platform {

void RegisterStateReset(std::function<void()> reset);
void ResetModuleStates();

template <class T>
T& ModuleState() {
  static T state;
  static const bool registered = (RegisterStateReset([] { state = T{}; }), true);
  (void)registered;
  return state;
}

}  // namespace platform
