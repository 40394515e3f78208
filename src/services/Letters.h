#pragma once
// Letters as the program compares and shows them: keys, typed characters.
#include <string>

namespace services {

// The letters a to z in capitals; every other byte (UTF-8 text included) as it
// was, whatever the locale.
std::string UpperCase(std::string text);

}  // namespace services
