#pragma once
// The side of a control a backend implements. The model tells the peer what
// changed; the peer reads the new state from its control and renders it.
#include <string>

namespace platform {

enum class Property {
  Bounds,
  Caption,
  Text,
  Visible,
  Enabled,
  Color,
  Font,
  Hint,
  Items,
  Index,
  Checked,
  Position,
  Picture,
  Border,
  WindowState,
  StayOnTop,
  DoubleBuffered,
  AlphaBlend,
  TransparentColor,
  Focus,
  ZOrder,
  Columns,
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Changed(Property property) = 0;
};

// A movie control's peer also plays the movie.
class MoviePeer : public ControlPeer {
 public:
  virtual void Load(const std::string& resolvedPath) = 0;
  virtual void VariableSet(const std::string& name, const std::string& value) = 0;
  virtual void CallFrame(const std::string& target, int frame) = 0;
  virtual void GotoFrame(int frame) = 0;
  virtual void SetPlaying(bool playing) = 0;
};

}  // namespace platform
