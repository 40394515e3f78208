#pragma once
// A child at the keyboard, headless: random steps against the running
// program — every command word the live forms know, junk arguments and movie
// variables, clicks, keys, list rows, drags, window buttons, waits and dialog
// answers — written as script lines and run through the script runner. After
// every step the program must still have its main form and show something on
// the screen; when the main form closes the program starts again; the
// settings file must keep what was last saved. A problem stops the run with
// the seed and the last steps.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "frontend/headless/HeadlessSession.h"

namespace headless {

struct MonkeyOptions {
  long steps = 1000;
  // Seeds the monkey's own choices and the program's generator alike.
  std::uint32_t seed = 0;
  SessionOptions session;
  // The steps since the last start are written here as they run, so even a
  // crash leaves a script that replays them. Empty: a file in the temp folder.
  std::string replayPath;
  // How many of the last steps a report prints.
  int reportSteps = 30;
};

struct MonkeyResult {
  bool ok = true;
  long performed = 0;
  int restarts = 0;
  long settingsChecked = 0;      // saved settings found again in the file
  long long journalAnswers = 0;  // answers in the journal left behind
  long messageBoxes = 0;
  long modalForms = 0;
  long drags = 0;            // controls dragged
  long dragsOntoPlaces = 0;  // of them, dropped by a control of the dragged panel's size
  std::string problem;       // empty when ok
  std::string replayPath;
};

// Runs the program `start` starts for the given number of steps; progress and
// any problem (with the replay) go to `log`.
MonkeyResult RunMonkey(const MonkeyOptions& options, std::function<void()> start,
                       std::ostream& log);

}  // namespace headless
