#pragma once
// The application object: the backend, the live forms (the first created is
// the main form), the one replaceable message hook, dialogs and the screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Control.h"

namespace platform {

class Form;

// A pointer or key message on its way to a window; the hook sees it first.
struct Message {
  Control* window = nullptr;
  MouseEvent mouse;
};
using MessageHook = std::function<bool(Message& message)>;  // true: handled, stop

class Application {
 public:
  static Application& Instance();

  void SetBackend(Backend* backend) { backend_ = backend; }
  Backend* GetBackend() const { return backend_; }

  // The application directory, with its trailing separator.
  const std::string& AppDir() const { return appDir_; }
  void SetAppDir(const std::string& directory);
  std::string Title;

  // Creates a form; it runs FormCreate and joins the live forms. The first
  // form created is the main form.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = form.get();
    Adopt(std::move(form), true);
    raw->FormCreate();
    return raw;
  }
  // Creates a form that can never become the main form (a splash, a form
  // created on demand).
  template <class T, class... Args>
  T* Create(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = form.get();
    Adopt(std::move(form), false);
    raw->FormCreate();
    return raw;
  }
  Form* MainForm() const { return mainForm_; }
  // The live form of that name created last, or null.
  Form* FindForm(const std::string& name) const;
  std::vector<Form*> Forms() const;
  bool Alive(const Form* form) const;

  void Release(Form* form);
  // A control made at run time that must outlive the event it is part of
  // (a player running the command that replaces it): freed with the forms.
  void ReleaseControl(std::unique_ptr<Control> control);
  // Frees released controls and forms; backends call it after each event.
  void ProcessReleases();

  // Installs the one hook, replacing any other; `owner` names who installed
  // it, so that an owner going away can take its own hook out and no other.
  MessageHook SetMessageHook(MessageHook hook, const void* owner = nullptr);
  void RemoveMessageHook(const void* owner);
  const void* MessageHookOwner() const { return hookOwner_; }
  // Runs the hook on a message; true when it handled it.
  bool HookMessage(Message& message);
  // A pointer message: the hook first, then the window itself.
  void DispatchMouse(Control& window, const MouseEvent& event);

  int MessageBox(Form* owner, const std::string& text, const std::string& caption, MessageIcon icon,
                 MessageButtons buttons = MessageButtons::Ok);
  std::optional<std::string> PickPicture(Form* owner, const std::string& title,
                                         const std::string& filter);
  void ShellOpen(const std::string& address);
  Rect Screen() const;
  Rect WorkArea() const;
  int ScreenWidth() const { return Screen().width; }
  int ScreenHeight() const { return Screen().height; }

  void Minimize();
  void Restore();
  bool Minimized() const { return minimized_; }
  void Terminate();
  bool Terminated() const { return terminated_; }

  // A fresh program: every form freed, clock, random generator and module state reset.
  void Reset();

 private:
  friend class Form;
  void Adopt(std::unique_ptr<Form> form, bool mayBeMain);
  void Forget(Form* form);

  Backend* backend_ = nullptr;
  std::string appDir_ = "./";
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<Form*> released_;
  std::vector<std::unique_ptr<Control>> releasedControls_;
  Form* mainForm_ = nullptr;
  MessageHook hook_;
  const void* hookOwner_ = nullptr;
  bool minimized_ = false;
  bool terminated_ = false;
};

inline Application& App() {
  return Application::Instance();
}

}  // namespace platform
