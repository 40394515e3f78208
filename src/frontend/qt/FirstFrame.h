#pragma once
// For the start-up benchmark: with QINGHE_FIRST_FRAME set to a file name, the
// program writes there how long after its process started the first movie
// frame was painted in a visible window ("first_frame_ms=N"); with
// QINGHE_FRAME_OF=FORM too, how long after the form was made its movie's first
// frame was painted ("form_frame_ms=N").
#include <string>

namespace qt {

void WatchFirstFrame();
// Notes in the log how long after the process started a step of start-up ended.
void MarkStartup(const char* step);

// Switching screens: a command arrived (a movie's word, a click on a control
// or a script's step) ...
void MarkCommand(const std::string& subject, const std::string& command);
// ... and a form came on show because of it: the log notes how long after the
// command the form's movie painted its first frame
// ("switch: FORM first frame N ms after SUBJECT COMMAND").
void WatchSwitch(const std::string& form);

}  // namespace qt
