/*
 * Keeps a registry of screen factories keyed by form name, held in module state, and builds
 * screens on request.
 */
#include "services/Screens.h"

#include <map>

#include "platform/Guard.h"
#include "platform/ProgramState.h"

namespace services {
namespace {

struct Registry {
  std::map<std::string, ScreenFactory> factories;
};

Registry& Screens() {
  return platform::ModuleState<Registry>();
}

}  // namespace

void RegisterScreen(const std::string& form, ScreenFactory create) {
  // Registering a name again replaces its factory.
  Screens().factories[form] = create;
}

platform::Form* CreateScreen(const std::string& form) {
  auto found = Screens().factories.find(form);
  // A null factory counts as unregistered.
  if (found == Screens().factories.end() || !found->second) return nullptr;
  platform::Form* screen = nullptr;
  platform::guarded([&] { screen = found->second(); });
  return screen;
}

}  // namespace services
