#pragma once
// The movie control: the player that shows a screen's movie and talks to the
// form through command words and movie variables.
#include <functional>
#include <map>
#include <string>

#include "platform/Control.h"

namespace platform {

class Movie : public Control {
 public:
  Movie(Control* parent, std::string name);

  // Loads and starts a movie (a full path as the program built it); a new
  // movie starts with no variables of its own.
  void SetMovie(const std::string& path);
  const std::string& MoviePath() const { return path_; }

  void SetVariable(const std::string& name, const std::string& value);
  std::string GetVariable(const std::string& name);
  void TCallFrame(const std::string& target, int frame);
  void GotoFrame(int frame);
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  int CurrentFrame() const { return frame_; }

  // From the movie: a command word and its argument text.
  std::function<void(const std::string& command, const std::string& args)> OnFSCommand;
  void FireCommand(const std::string& command, const std::string& args);
  // From the movie: it set one of its own variables.
  void MovieSetsVariable(const std::string& name, const std::string& value);
  const std::map<std::string, std::string>& Variables() const { return variables_; }

  // A right-button press never reaches the movie: it becomes a release.
  void InstallRightClickFilter() { rightClickFilter_ = true; }
  bool RightClickFilter() const { return rightClickFilter_; }
  void Mouse(const MouseEvent& event) override;

 private:
  std::string path_;
  std::map<std::string, std::string> variables_;
  bool playing_ = false;
  int frame_ = 0;
  bool rightClickFilter_ = false;
};

}  // namespace platform
