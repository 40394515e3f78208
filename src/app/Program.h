#pragma once
// The program's start-up: splash, main form, the long-lived forms.
namespace app {

void StartProgram();

}  // namespace app
