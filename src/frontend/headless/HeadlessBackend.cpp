/*
 * Backend for runs without a display. It creates no control peers, answers message boxes and the
 * picture dialog from queues that the script fills, and ignores shell opens. Screen sizes come
 * from SetScreen, and modal loops are handed to the callback the session installs.
 */
#include "frontend/headless/HeadlessBackend.h"

#include "platform/Form.h"

namespace headless {

std::unique_ptr<platform::ControlPeer> HeadlessBackend::CreatePeer(platform::Control&) {
  return nullptr;
}

// Takes the next queued answer, or OK when the queue is empty, then fits it to the box's buttons.
// OK becomes Yes on any yes/no box. Cancel becomes No only on a plain YesNo box, since YesNoCancel
// keeps Cancel. Yes and No become OK and Cancel on other boxes, and an OK-only box always gets OK.
int HeadlessBackend::ShowMessage(const platform::MessageRequest& request) {
  using platform::MessageButtons;
  int answer = platform::mrOk;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  bool yesNo =
      request.buttons == MessageButtons::YesNo || request.buttons == MessageButtons::YesNoCancel;
  // "ok" and "cancel" answer a yes/no box as yes and no, and the other way round.
  if (yesNo && answer == platform::mrOk) answer = platform::mrYes;
  if (request.buttons == MessageButtons::YesNo && answer == platform::mrCancel) {
    answer = platform::mrNo;
  }
  if (!yesNo && answer == platform::mrYes) answer = platform::mrOk;
  if (!yesNo && answer == platform::mrNo) answer = platform::mrCancel;
  if (request.buttons == MessageButtons::Ok) answer = platform::mrOk;
  return answer;
}

std::optional<std::string> HeadlessBackend::PickPicture(const platform::PictureRequest&) {
  // An empty queue gives nullopt, the same as a queued cancel.
  if (picks_.empty()) return std::nullopt;
  auto pick = picks_.front();
  picks_.pop_front();
  return pick;
}

void HeadlessBackend::ShellOpen(const std::string&) {}

platform::Rect HeadlessBackend::Screen() {
  return {0, 0, width_, height_};
}

platform::Rect HeadlessBackend::WorkArea() {
  // The work area is the screen minus 40 pixels at the bottom.
  return {0, 0, width_, height_ - 40};
}

void HeadlessBackend::RunModal(const std::function<bool()>& done) {
  // With no loop set, RunModal returns at once and the caller carries on as if the modal form had
  // ended.
  if (modalLoop_) modalLoop_(done);
}

void HeadlessBackend::SetScreen(int width, int height) {
  width_ = width;
  height_ = height;
}

}  // namespace headless
