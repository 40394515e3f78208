#pragma once
// A script run against the real windows: the same steps as headless, in real
// time. "wait" runs the event loop for that long while the clock follows real
// time; queued answers go to the desktop's dialogs; "shot" saves a picture of
// the screen.
#include <QtCore/qnamespace.h>

#include <functional>
#include <ostream>
#include <string>

#include "frontend/headless/ScriptRunner.h"
#include "frontend/headless/Transcript.h"

namespace qt {

class DesktopBackend;

class DesktopSession : public headless::ScriptHost {
 public:
  DesktopSession(DesktopBackend& backend, std::ostream& transcript, std::function<void()> start);
  ~DesktopSession() override;

  bool RunScript(const std::string& text, headless::ScriptError& error);

  void QueueAnswer(int result) override;
  void QueuePick(std::optional<std::string> path) override;
  void Wait(int milliseconds) override;
  void Shot(const std::string& file) override;
  bool Terminated() override;
  void Stepping(const headless::Step& step) override;
  // A movie gets the step as a real pointer event, so the QML movie sees it
  // (a drawing made by a script) after the message hook did.
  bool Pointer(platform::Control& control, const platform::MouseEvent& event) override;

 private:
  DesktopBackend& backend_;
  headless::TranscriptWriter writer_;
  headless::ScriptRunner runner_;
  Qt::MouseButtons buttons_;
};

}  // namespace qt
