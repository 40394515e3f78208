#pragma once
// Screens made by name. Start-up registers every screen it knows; a menu that
// opens a screen of another area makes it here, so areas never include each
// other.
#include <string>

namespace platform {
class Form;
}

namespace services {

using ScreenFactory = platform::Form* (*)();

void RegisterScreen(const std::string& form, ScreenFactory create);
// Creates the screen registered under a form name (guarded: null when none is
// registered or creation fails).
platform::Form* CreateScreen(const std::string& form);

}  // namespace services
