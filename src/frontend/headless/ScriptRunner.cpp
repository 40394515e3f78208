/*
 * Executes parsed steps against the live program. Run starts the list from its first step and
 * calls RunOne until a step fails, the host reports termination or the steps run out. RunNested
 * continues the same list from the shared position in steps_ and next_ until a caller's condition
 * holds. This lets code running inside one step consume the steps that follow. Form, control and
 * movie names are resolved at execution time, and a failed lookup throws a StepFailure that RunOne
 * records with the step's line.
 */
#include "frontend/headless/ScriptRunner.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "platform/Movie.h"
#include "platform/Random.h"

namespace headless {
namespace {

struct StepFailure {
  std::string message;
};

// Any word other than cancel, yes or no maps to mrOk. ParseScript admits only those three words
// and ok.
int AnswerOf(const std::string& word) {
  if (word == "cancel") return platform::mrCancel;
  if (word == "yes") return platform::mrYes;
  if (word == "no") return platform::mrNo;
  return platform::mrOk;
}

// "move" and any unlisted word map to Move.
platform::MouseAction ActionOf(const std::string& word) {
  using platform::MouseAction;
  if (word == "down") return MouseAction::Down;
  if (word == "up") return MouseAction::Up;
  if (word == "dblclick") return MouseAction::DoubleClick;
  if (word == "rdown") return MouseAction::RightDown;
  if (word == "rup") return MouseAction::RightUp;
  return MouseAction::Move;
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptHost& host, std::function<void()> start)
    : host_(host), start_(std::move(start)) {}

// Only a pointer to steps is kept, so the vector must outlive the run. Position and failure are
// reset for each new list.
bool ScriptRunner::Run(const std::vector<Step>& steps, ScriptError& error) {
  steps_ = &steps;
  next_ = 0;
  failure_.reset();
  while (!failure_ && !host_.Terminated() && RunOne()) {
  }
  if (failure_) error = *failure_;
  return !failure_;
}

// Unlike Run, this neither resets next_ nor clears failure_, and done is tested before each step.
void ScriptRunner::RunNested(const std::function<bool()>& done) {
  while (!failure_ && !host_.Terminated() && !done() && RunOne()) {
  }
}

// Returns false only when no steps remain. A failing step still returns true, and the caller's
// loop stops on failure_. Only StepFailure is caught. ProcessReleases runs after every step,
// failed or not.
bool ScriptRunner::RunOne() {
  if (!steps_ || next_ >= steps_->size()) return false;
  const Step& step = (*steps_)[next_++];
  try {
    host_.Stepping(step);
    Execute(step);
  } catch (const StepFailure& failure) {
    failure_ = ScriptError{step.line, failure.message};
  }
  platform::App().ProcessReleases();
  return true;
}

platform::Form& ScriptRunner::FindForm(const std::string& name) {
  platform::Form* form = platform::App().FindForm(name);
  if (!form) throw StepFailure{"no live form named '" + name + "'"};
  return *form;
}

platform::Control& ScriptRunner::FindControl(platform::Form& form, const std::string& name) {
  // A control name equal to the form's own name selects the form itself, so "click Main Main"
  // clicks the form.
  if (name == form.Name()) return form;
  platform::Control* control = form.FindChild(name);
  if (!control) throw StepFailure{"form '" + form.Name() + "' has no control '" + name + "'"};
  return *control;
}

// "Main" resolves to the control Flashbg on form Main, while "Main.Intro" resolves to Intro;
// substr with npos takes the whole address as the form name.
platform::Movie& ScriptRunner::FindMovie(const std::string& address) {
  std::size_t dot = address.find('.');
  platform::Form& form = FindForm(address.substr(0, dot));
  std::string player = dot == std::string::npos ? "Flashbg" : address.substr(dot + 1);
  platform::Control& control = FindControl(form, player);
  if (control.Kind() != platform::ControlKind::Movie) {
    throw StepFailure{"'" + address + "' is not a movie"};
  }
  return static_cast<platform::Movie&>(control);
}

void ScriptRunner::Execute(const Step& step) {
  const auto& f = step.fields;
  const std::string& verb = f[0];
  auto number = [&](std::size_t i) { return platform::StrToInt(f[i]); };
  if (verb == "start") {
    start_();
  } else if (verb == "cmd") {
    FindMovie(f[1]).FireCommand(f[2], f.size() > 3 ? f[3] : std::string());
  } else if (verb == "var") {
    FindMovie(f[1]).MovieSetsVariable(f[2], f[3]);
  } else if (verb == "wait") {
    host_.Wait(number(1));
  } else if (verb == "answer") {
    host_.QueueAnswer(AnswerOf(f[1]));
  } else if (verb == "pick") {
    // "cancel" queues no choice at all; any other word is queued as the picked text.
    host_.QueuePick(f[1] == "cancel" ? std::nullopt : std::optional<std::string>(f[1]));
  } else if (verb == "draw") {
    std::vector<int> values;
    for (std::size_t i = 1; i < f.size(); ++i) values.push_back(number(i));
    platform::QueueDraws(values);
  } else if (verb == "key") {
    FindForm(f[1]).KeyPress(f[2]);
  } else if (verb == "click") {
    platform::Control& control = FindControl(FindForm(f[1]), f[2]);
    auto* items = dynamic_cast<platform::ItemsControl*>(&control);
    auto* view = dynamic_cast<platform::ListView*>(&control);
    // With a row field, an ItemsControl takes the row directly. A ListView gets its index set and
    // is then clicked, but only while enabled, so a disabled list ignores the step. Any other
    // control fails.
    if (f.size() <= 3) {
      control.Click();
    } else if (items) {
      items->ClickRow(number(3));
    } else if (view) {
      // A report list's row, as the list itself takes a click.
      if (view->Enabled()) {
        view->SetItemIndex(number(3));
        view->Click();
      }
    } else {
      throw StepFailure{"'" + f[2] + "' has no rows"};
    }
  } else if (verb == "mouse") {
    platform::Control& control = FindControl(FindForm(f[1]), f[2]);
    platform::MouseEvent event{ActionOf(f[3]), number(4), number(5)};
    // The host gets the event first, and the application dispatches it only when the host returns
    // false.
    if (!host_.Pointer(control, event)) platform::App().DispatchMouse(control, event);
  } else if (verb == "drag") {
    FindControl(FindForm(f[1]), f[2]).Drag(number(3), number(4));
  } else if (verb == "close") {
    FindForm(f[1]).Close();
  } else if (verb == "minimize") {
    FindForm(f[1]).SystemCommand(platform::SysCommand::Minimize);
  } else if (verb == "restore") {
    platform::App().Restore();
  } else if (verb == "shot") {
    host_.Shot(f[1]);
  }
}

}  // namespace headless
