#pragma once
// For the start-up benchmark: with QINGHE_FIRST_FRAME set to a file name, the
// program writes there how long after its process started the first movie
// frame was painted in a visible window ("first_frame_ms=N"); with
// QINGHE_FRAME_OF=FORM too, how long after the form was made its movie's first
// frame was painted ("form_frame_ms=N").
namespace qt {

void WatchFirstFrame();
// Notes in the log how long after the process started a step of start-up ended.
void MarkStartup(const char* step);

}  // namespace qt
