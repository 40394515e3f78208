#pragma once
// The desktop side of a control is made when its form is first shown: a form
// created at start-up and never opened costs no widget at all. Until then its
// controls' peers only remember which properties changed, in order, and tell
// the real peers once they exist (the real peers read the model's state).
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frontend/qt/WidgetPeer.h"
#include "platform/Control.h"

namespace qt {

// Property changes a peer could not show yet, each with its place in the
// order of every change of the program.
class PendingChanges {
 public:
  struct Change {
    std::uint64_t order;
    platform::Property property;
  };
  // Keeps the latest change of each property only: peers read the model anyway.
  void Remember(platform::Property property);
  const std::vector<Change>& Changes() const { return changes_; }
  void Clear() { changes_.clear(); }

 private:
  std::vector<Change> changes_;
};

// An ordinary control (label, button, list…) whose widget waits for its form.
class LazyPeer : public platform::ControlPeer, public WidgetHolder {
 public:
  using Factory = std::function<std::unique_ptr<platform::ControlPeer>(QWidget* parent)>;
  LazyPeer(platform::Control& control, Factory factory);
  QWidget* Widget() const override { return WidgetOf(real_.get()); }
  void Changed(platform::Property property) override;

  bool Made() const { return made_; }
  // Makes the real peer inside the parent's widget; the changes it missed
  // are left to replay.
  void Make(QWidget* parent);
  void Replay(const PendingChanges::Change& change);
  const PendingChanges& Pending() const { return pending_; }
  void ForgetPending() { pending_.Clear(); }

 private:
  static QWidget* WidgetOf(platform::ControlPeer* peer);

  platform::Control& control_;
  Factory factory_;
  std::unique_ptr<platform::ControlPeer> real_;
  PendingChanges pending_;
  bool made_ = false;
};

// Makes the real peers of every control under `root` (parents first) and
// replays what they missed, together with `own` (the root's own changes,
// applied through `applyOwn`), in the order the changes happened.
void MakeControls(platform::Control& root, const PendingChanges& own,
                  const std::function<void(platform::Property)>& applyOwn);

}  // namespace qt
