#pragma once
// The backend with a screen: Qt windows and widgets for forms and controls,
// QML movies, real message boxes and file dialogs. Answers a script queued
// for a message box or the picture dialog are given without showing one.
#include <QObject>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/Backend.h"

namespace qt {

class DesktopBackend : public platform::Backend {
 public:
  DesktopBackend();
  ~DesktopBackend() override;

  std::unique_ptr<platform::ControlPeer> CreatePeer(platform::Control& control) override;
  int ShowMessage(const platform::MessageRequest& request) override;
  std::optional<std::string> PickPicture(const platform::PictureRequest& request) override;
  void ShellOpen(const std::string& address) override;
  platform::Rect Screen() override;
  platform::Rect WorkArea() override;
  void RunModal(const std::function<bool()>& done) override;
  void MinimizeAll() override;
  void RestoreAll() override;
  void Terminate() override;

  void QueueAnswer(int result) { answers_.push_back(result); }
  void QueuePick(std::optional<std::string> path) { picks_.push_back(std::move(path)); }
  // While a script runs, a modal form runs the script's next steps; links are
  // recorded but not opened.
  void SetScripted(std::function<void(const std::function<bool()>&)> modalLoop) {
    modalLoop_ = std::move(modalLoop);
  }
  bool Terminated() const { return terminated_; }

 private:
  std::deque<int> answers_;
  std::deque<std::optional<std::string>> picks_;
  std::function<void(const std::function<bool()>&)> modalLoop_;
  bool terminated_ = false;
  QObject* keys_;
};

// How a queued answer fits the buttons of a box ("ok" answers a yes/no box with yes…).
int FitAnswer(int answer, platform::MessageButtons buttons);
// A picture filter as the program writes it ("Text|*.png;*.jpg|…") in Qt's form.
QString DialogFilter(const std::string& filter);
// Message text with each carriage return shown as a line break.
QString MessageText(const std::string& text);

}  // namespace qt
