#include "app/Program.h"

namespace app {

void StartProgram() {}

}  // namespace app
