#pragma once
// The shell's program-wide state, set by the main form at start-up and read
// everywhere: screen mode, window size, the URL form of the application
// directory, the background music and the child's profile.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ProgramState.h"

namespace platform {
class IniFile;
}

namespace services {

struct ShellState {
  std::shared_ptr<platform::IniFile> SettingsIni;
  std::string ScreenMode;
  bool FullScreenFlag = true;
  bool FlickerFreeFlag = false;
  int WindowClientWidth = 0;
  int WindowClientHeight = 0;
  int StageHeight = 0;
  std::string AppDirUrl;
  std::uint32_t BackgroundMusicChannel = 0;
  bool BackgroundMusicOn = true;
  std::string UserName;
  std::string UserAge;
  std::string UserHobby;
  std::string UserPicture;
  std::string UserPictureSelf1;
  std::string UserPictureSelf2;
  std::string UserPictureSelf3;
};

inline ShellState& Shell() {
  return platform::ModuleState<ShellState>();
}

}  // namespace services
