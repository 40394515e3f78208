/*
 * Builds the real peers of controls whose widgets waited for their form, and replays the property
 * changes they missed in the order those changes happened. Each remembered change gets a stamp
 * from one counter shared by all peers, so changes of different controls and of the root itself
 * can be merged. A lazy peer only remembers changes until it is made and forwards them to its real
 * peer afterwards. MakeControls makes every unmade peer under a root, gathers their pending
 * changes with the root's own, sorts them by stamp and replays them.
 */
#include "frontend/qt/LazyPeer.h"

#include <algorithm>

namespace qt {
namespace {

// The first stamp is 1, and each call gives a larger one, so stamps never repeat and the sort in
// MakeControls never meets a tie.
std::uint64_t NextOrder() {
  static std::uint64_t order = 0;
  return ++order;
}

// A child is made before its own children, so a grandchild finds its parent's widget already
// there. Children that are already made are skipped, but the walk still goes down into them.
void MakeUnder(platform::Control& parent, std::vector<LazyPeer*>& made) {
  for (platform::Control* child : parent.Children()) {
    if (auto* lazy = dynamic_cast<LazyPeer*>(child->Peer()); lazy && !lazy->Made()) {
      lazy->Make(qt::WidgetOf(&parent));
      made.push_back(lazy);
    }
    MakeUnder(*child, made);
  }
}

}  // namespace

// Example: remembering Text, Left, Text leaves Left (stamp 2) and then Text (stamp 3); the first
// Text is gone.
void PendingChanges::Remember(platform::Property property) {
  changes_.erase(std::remove_if(changes_.begin(), changes_.end(),
                                [property](const Change& c) { return c.property == property; }),
                 changes_.end());
  changes_.push_back({NextOrder(), property});
}

LazyPeer::LazyPeer(platform::Control& control, Factory factory)
    : control_(control), factory_(std::move(factory)) {
  // A control added to a form already on the screen is made at once.
  platform::Control* parent = control.Parent();
  // With no parent widget yet, the peer stays unmade and MakeControls makes it later.
  if (QWidget* widget = qt::WidgetOf(parent)) Make(widget);
}

QWidget* LazyPeer::WidgetOf(platform::ControlPeer* peer) {
  auto* holder = dynamic_cast<WidgetHolder*>(peer);
  return holder ? holder->Widget() : nullptr;
}

void LazyPeer::Changed(platform::Property property) {
  if (real_) {
    real_->Changed(property);
  } else if (!made_) {
    pending_.Remember(property);
  }
}

// made_ is set even when the parent is null, so a peer with no parent widget has no real peer, is
// never made again, and drops later changes. Clearing the factory means it runs at most once.
void LazyPeer::Make(QWidget* parent) {
  made_ = true;
  if (parent) real_ = factory_(parent);
  factory_ = nullptr;
}

void LazyPeer::Replay(const PendingChanges::Change& change) {
  if (real_) real_->Changed(change.property);
}

void MakeControls(platform::Control& root, const PendingChanges& own,
                  const std::function<void(platform::Property)>& applyOwn) {
  std::vector<LazyPeer*> made;
  MakeUnder(root, made);
  struct Step {
    PendingChanges::Change change;
    LazyPeer* peer;  // null: the root's own
  };
  std::vector<Step> steps;
  for (const auto& change : own.Changes()) steps.push_back({change, nullptr});
  for (LazyPeer* peer : made) {
    for (const auto& change : peer->Pending().Changes()) steps.push_back({change, peer});
    peer->ForgetPending();
  }
  std::sort(steps.begin(), steps.end(),
            [](const Step& a, const Step& b) { return a.change.order < b.change.order; });
  for (const Step& step : steps) {
    if (step.peer) {
      step.peer->Replay(step.change);
    } else {
      applyOwn(step.change.property);
    }
  }
}

}  // namespace qt
