#pragma once
// What a backend (headless or desktop) gives the model: peers, dialogs,
// the screen and the modal loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Peer.h"

namespace platform {

class Control;
class Form;

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct MessageRequest {
  Form* owner = nullptr;
  std::string caption;
  std::string text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

struct PictureRequest {
  Form* owner = nullptr;
  std::string title;
  std::string filter;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<ControlPeer> CreatePeer(Control& control) = 0;
  // Returns one of the ModalResult values.
  virtual int ShowMessage(const MessageRequest& request) = 0;
  // The chosen file, or nothing when cancelled.
  virtual std::optional<std::string> PickPicture(const PictureRequest& request) = 0;
  virtual void ShellOpen(const std::string& address) = 0;
  virtual Rect Screen() = 0;
  virtual Rect WorkArea() = 0;
  // Handles events until `done` holds (a modal form ended).
  virtual void RunModal(const std::function<bool()>& done) = 0;
  virtual void MinimizeAll() = 0;
  virtual void RestoreAll() = 0;
  // The main form closed: the message loop ends.
  virtual void Terminate() = 0;
};

}  // namespace platform
