/*
 * Keeps a movie control's own record of its file, variables, frame and play state, and passes each
 * change on to the control's peer when that peer is a MoviePeer. Every call from the form is
 * traced. With no such peer the record still changes, so later reads see the change.
 */
#include "platform/Movie.h"

#include "platform/DataPath.h"
#include "platform/Trace.h"

namespace platform {

Movie::Movie(Control* parent, std::string name)
    : Control(parent, std::move(name), ControlKind::Movie) {}

namespace {
// A null result means there is no peer or it is not a movie peer; the calls below then only update
// local state.
MoviePeer* AsMoviePeer(ControlPeer* peer) {
  return dynamic_cast<MoviePeer*>(peer);
}
}  // namespace

void Movie::SetMovie(const std::string& path) {
  path_ = path;
  variables_.clear();
  frame_ = 0;
  playing_ = true;
  // The trace records the path relative to the application directory, while the peer gets the
  // resolved full path.
  Trace(Subject(), "movie", {RelativeToAppDir(path)});
  if (MoviePeer* peer = AsMoviePeer(Peer())) peer->Load(ResolvePath(path));
}

void Movie::SetVariable(const std::string& name, const std::string& value) {
  variables_[name] = value;
  Trace(Subject(), "set", {name, value});
  if (MoviePeer* peer = AsMoviePeer(Peer())) peer->VariableSet(name, value);
}

std::string Movie::GetVariable(const std::string& name) {
  auto found = variables_.find(name);
  // Answers from the local map only, which SetVariable and MovieSetsVariable fill; an unknown name
  // gives an empty string.
  std::string value = found == variables_.end() ? std::string() : found->second;
  Trace(Subject(), "get", {name, value});
  return value;
}

// Leaves frame_ as it is; only GotoFrame changes it.
void Movie::TCallFrame(const std::string& target, int frame) {
  Trace(Subject(), "callframe", {target, std::to_string(frame)});
  if (MoviePeer* peer = AsMoviePeer(Peer())) peer->CallFrame(target, frame);
}

void Movie::GotoFrame(int frame) {
  frame_ = frame;
  Trace(Subject(), "goto", {std::to_string(frame)});
  if (MoviePeer* peer = AsMoviePeer(Peer())) peer->GotoFrame(frame);
}

void Movie::Play() {
  playing_ = true;
  Trace(Subject(), "play");
  if (MoviePeer* peer = AsMoviePeer(Peer())) peer->SetPlaying(true);
}

void Movie::Stop() {
  playing_ = false;
  Trace(Subject(), "stop");
  if (MoviePeer* peer = AsMoviePeer(Peer())) peer->SetPlaying(false);
}

void Movie::FireCommand(const std::string& command, const std::string& args) {
  Trace(Subject(), "fscommand", {command, args});
  // With no handler set, the command is only traced.
  if (OnFSCommand) OnFSCommand(command, args);
}

void Movie::MovieSetsVariable(const std::string& name, const std::string& value) {
  // Not traced or sent back to the peer, since the value came from the movie itself.
  variables_[name] = value;
}

void Movie::Mouse(const MouseEvent& event) {
  MouseEvent passed = event;
  // Only the press is changed; the real release still passes, so the movie sees two releases.
  if (rightClickFilter_ && event.action == MouseAction::RightDown) {
    passed.action = MouseAction::RightUp;
  }
  // Indexed by the action's numeric value, so this list must keep the order of MouseAction's
  // values.
  static const char* names[] = {"move", "down", "up", "dblclick", "rdown", "rup"};
  Trace(
      Subject(), "mouse",
      {names[static_cast<int>(passed.action)], std::to_string(passed.x), std::to_string(passed.y)});
  Control::Mouse(passed);
}

}  // namespace platform
