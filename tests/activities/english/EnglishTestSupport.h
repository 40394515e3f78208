#pragma once
// Running the English screens headless from the main menu.
#include <string>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"

namespace englishtest {

// Steps from the start to the letters menu (shown at 20 ms, the English menu
// parked at 40 ms).
inline const std::string ToLettersMenu =
    "start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj btnkxxzm\nwait 20\n";
// ... and on to the practice chooser (shown at 40 ms; the letters menu parks at 60 ms).
inline const std::string ToChooser = ToLettersMenu + "cmd frmkxxzm btnexcise\nwait 20\n";

struct Fixture {
  scriptcheck::TempAppDir dir;
  explicit Fixture(bool fullScreen = true) {
    if (!fullScreen) dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=0\r\n");
  }
  scriptcheck::Result Run(const std::string& script) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return scriptcheck::Run(script, app::StartProgram, options);
  }
};

// The fields of a transcript line.
inline std::vector<std::string> Fields(const std::string& line) {
  return scriptcheck::SplitTabs(line);
}

}  // namespace englishtest
