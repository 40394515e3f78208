#pragma once
// The backend without a screen: no peers, message boxes and the picture
// dialog answered from queues the script fills, a modal loop that runs the
// script's next steps.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/Backend.h"

namespace headless {

class HeadlessBackend : public platform::Backend {
 public:
  std::unique_ptr<platform::ControlPeer> CreatePeer(platform::Control& control) override;
  int ShowMessage(const platform::MessageRequest& request) override;
  std::optional<std::string> PickPicture(const platform::PictureRequest& request) override;
  void ShellOpen(const std::string& address) override;
  platform::Rect Screen() override;
  platform::Rect WorkArea() override;
  void RunModal(const std::function<bool()>& done) override;
  void MinimizeAll() override {}
  void RestoreAll() override {}
  void Terminate() override { terminated_ = true; }

  void SetScreen(int width, int height);
  // "ok", "cancel", "yes" or "no": the answer to the next message box.
  void QueueAnswer(int result) { answers_.push_back(result); }
  void QueuePick(std::optional<std::string> path) { picks_.push_back(std::move(path)); }
  // Runs script steps while a modal form is open; returns when the script ran out.
  void SetModalLoop(std::function<void(const std::function<bool()>&)> loop) {
    modalLoop_ = std::move(loop);
  }
  bool Terminated() const { return terminated_; }

 private:
  int width_ = 1920;
  int height_ = 1080;
  std::deque<int> answers_;
  std::deque<std::optional<std::string>> picks_;
  std::function<void(const std::function<bool()>&)> modalLoop_;
  bool terminated_ = false;
};

}  // namespace headless
