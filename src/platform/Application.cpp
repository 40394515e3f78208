/*
 * Holds the one application object, which owns every form and tracks the main form. Freeing of
 * forms and controls waits until ProcessReleases runs between events. Release only queues a form:
 * it stays in the owned list until Forget erases it, but FindForm already skips it. Dialogs, the
 * shell and screen queries go to the backend when one is set and fall back to fixed answers
 * otherwise, and dialog and shell calls are traced. Mouse messages pass through the single
 * installed hook before reaching their window.
 */
#include "platform/Application.h"

#include <algorithm>

#include "platform/DataPath.h"
#include "platform/Form.h"
#include "platform/ProgramState.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Trace.h"

namespace platform {

Application& Application::Instance() {
  // A function-local static, created on first use and shared by every caller through App().
  static Application application;
  return application;
}

void Application::SetAppDir(const std::string& directory) {
  appDir_ = directory;
  if (appDir_.empty() || appDir_.back() != '/') appDir_ += '/';
  // Runs on every change of the folder, after the trailing slash is added.
  ForgetDirectoryCache();
}

void Application::Adopt(std::unique_ptr<Form> form, bool mayBeMain) {
  // Only a form offered with mayBeMain while there is no main form becomes the main form; once
  // Forget clears it, the next such form takes its place.
  if (!mainForm_ && mayBeMain) mainForm_ = form.get();
  forms_.push_back(std::move(form));
}

Form* Application::FindForm(const std::string& name) const {
  // Searches newest first, so among forms sharing a name the latest created wins.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    bool released = std::find(released_.begin(), released_.end(), it->get()) != released_.end();
    if ((*it)->Name() == name && !released) return it->get();
  }
  return nullptr;
}

std::vector<Form*> Application::Forms() const {
  std::vector<Form*> forms;
  for (auto& form : forms_) forms.push_back(form.get());
  return forms;
}

bool Application::Alive(const Form* form) const {
  return std::any_of(forms_.begin(), forms_.end(),
                     [form](const auto& owned) { return owned.get() == form; });
}

void Application::Release(Form* form) {
  // A form released twice is queued once, so Forget runs once for it.
  if (std::find(released_.begin(), released_.end(), form) == released_.end()) {
    released_.push_back(form);
  }
}

void Application::ReleaseControl(std::unique_ptr<Control> control) {
  if (control) releasedControls_.push_back(std::move(control));
}

void Application::ProcessReleases() {
  releasedControls_.clear();
  // Forms leave from the front in release order; the loop re-checks the queue, so a form released
  // while another is being freed is freed in the same pass.
  while (!released_.empty()) {
    Form* form = released_.front();
    released_.erase(released_.begin());
    Forget(form);
  }
}

void Application::Forget(Form* form) {
  auto it = std::find_if(forms_.begin(), forms_.end(),
                         [form](const auto& owned) { return owned.get() == form; });
  // A form no longer owned is skipped, so a pointer already erased does nothing.
  if (it == forms_.end()) return;
  Trace(form->Subject(), "free");
  // The form leaves the list, and mainForm_ is cleared, before it is destroyed, so during its
  // destructor it is neither in Forms() nor the main form.
  std::unique_ptr<Form> owned = std::move(*it);
  forms_.erase(it);
  if (mainForm_ == form) mainForm_ = nullptr;
  owned.reset();
}

MessageHook Application::SetMessageHook(MessageHook hook, const void* owner) {
  MessageHook previous = std::move(hook_);
  hook_ = std::move(hook);
  // An empty hook records no owner, so RemoveMessageHook cannot match it afterwards.
  hookOwner_ = hook_ ? owner : nullptr;
  return previous;
}

void Application::RemoveMessageHook(const void* owner) {
  // A null owner removes nothing, so a hook installed without an owner stays until it is replaced
  // or Reset runs.
  if (!owner || hookOwner_ != owner) return;
  hook_ = nullptr;
  hookOwner_ = nullptr;
}

bool Application::HookMessage(Message& message) {
  // A copy: the hook may replace or remove itself while it runs.
  MessageHook hook = hook_;
  return hook && hook(message);
}

void Application::DispatchMouse(Control& window, const MouseEvent& event) {
  Message message{&window, event};
  if (HookMessage(message)) return;
  window.Mouse(event);
}

namespace {
const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return "information";
    case MessageIcon::Warning:
      return "warning";
    case MessageIcon::Error:
      return "error";
    case MessageIcon::Question:
      return "question";
    case MessageIcon::None:
      break;
  }
  return "none";
}

const char* ButtonsName(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return "ok";
    case MessageButtons::OkCancel:
      return "okcancel";
    case MessageButtons::YesNo:
      return "yesno";
    case MessageButtons::YesNoCancel:
      return "yesnocancel";
  }
  return "ok";
}

const char* ResultName(int result) {
  switch (result) {
    case mrOk:
      return "ok";
    case mrCancel:
      return "cancel";
    case mrYes:
      return "yes";
    case mrNo:
      return "no";
  }
  return "none";
}
}  // namespace

int Application::MessageBox(Form* owner, const std::string& text, const std::string& caption,
                            MessageIcon icon, MessageButtons buttons) {
  MessageRequest request{owner, caption, text, icon, buttons};
  // Without a backend every message box answers mrOk.
  int result = backend_ ? backend_->ShowMessage(request) : mrOk;
  Trace(owner ? owner->Subject() : std::string("Application"), "msgbox",
        {caption, text, IconName(icon), ButtonsName(buttons), ResultName(result)});
  return result;
}

std::optional<std::string> Application::PickPicture(Form* owner, const std::string& title,
                                                    const std::string& filter) {
  std::optional<std::string> chosen;
  if (backend_) chosen = backend_->PickPicture(PictureRequest{owner, title, filter});
  // A pick that was cancelled, or made with no backend, is traced as "cancel".
  Trace("shell", "pick", {chosen ? *chosen : std::string("cancel")});
  return chosen;
}

void Application::ShellOpen(const std::string& address) {
  Trace("shell", "open", {address});
  if (backend_) backend_->ShellOpen(address);
}

Rect Application::Screen() const {
  return backend_ ? backend_->Screen() : Rect{0, 0, 1920, 1080};
}

Rect Application::WorkArea() const {
  return backend_ ? backend_->WorkArea() : Rect{0, 0, 1920, 1040};
}

void Application::Minimize() {
  minimized_ = true;
  Trace("Application", "minimize");
  if (backend_) backend_->MinimizeAll();
}

void Application::Restore() {
  minimized_ = false;
  Trace("Application", "restore");
  if (backend_) backend_->RestoreAll();
}

void Application::Terminate() {
  // Only the first call traces and reaches the backend; Reset clears the flag again.
  if (terminated_) return;
  terminated_ = true;
  Trace("Application", "terminate");
  if (backend_) backend_->Terminate();
}

void Application::Reset() {
  // The hook and both release queues are emptied before the forms are freed, so no queued pointer
  // is left to a freed form.
  hook_ = nullptr;
  hookOwner_ = nullptr;
  releasedControls_.clear();
  released_.clear();
  mainForm_ = nullptr;
  // Later forms may point at earlier ones: free them newest first.
  while (!forms_.empty()) forms_.pop_back();
  minimized_ = false;
  terminated_ = false;
  Title.clear();
  Scheduler::Instance().Reset();
  ResetRandom();
  ResetModuleStates();
}

}  // namespace platform
