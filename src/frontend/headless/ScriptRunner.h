#pragma once
// Runs a parsed script against the live program. What differs between the
// headless and the desktop backend (time, dialogs, screenshots) is the host.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/headless/Script.h"

namespace platform {
class Control;
struct MouseEvent;
class Form;
class Movie;
}  // namespace platform

namespace headless {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void QueueAnswer(int result) = 0;
  virtual void QueuePick(std::optional<std::string> path) = 0;
  virtual void Wait(int milliseconds) = 0;
  virtual void Shot(const std::string& file) = 0;
  virtual bool Terminated() = 0;
  // A step is about to run (the desktop marks commands for its timings).
  virtual void Stepping(const Step& step) { (void)step; }
  // A "mouse" step: true when the host gave it to the control as real input
  // (which then reaches the program as a real one would); otherwise the step
  // is dispatched to the model directly.
  virtual bool Pointer(platform::Control& control, const platform::MouseEvent& event) {
    (void)control;
    (void)event;
    return false;
  }
};

class ScriptRunner {
 public:
  ScriptRunner(ScriptHost& host, std::function<void()> start);

  // Runs every step; false with the failing line when a step cannot be done.
  bool Run(const std::vector<Step>& steps, ScriptError& error);
  // Runs further steps while a modal form is open, until `done` holds.
  void RunNested(const std::function<bool()>& done);
  // Steps performed so far, for a report of the last ones.
  std::size_t Performed() const { return next_; }

 private:
  bool RunOne();
  void Execute(const Step& step);
  platform::Form& FindForm(const std::string& name);
  platform::Movie& FindMovie(const std::string& address);
  platform::Control& FindControl(platform::Form& form, const std::string& name);

  ScriptHost& host_;
  std::function<void()> start_;
  const std::vector<Step>* steps_ = nullptr;
  std::size_t next_ = 0;
  std::optional<ScriptError> failure_;
};

}  // namespace headless
