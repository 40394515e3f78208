#pragma once
// Running the mathematics screens from the math menu in a test.
#include <cstdint>
#include <string>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"

namespace mathtest {

// An application folder with the background music, so its stream has a handle.
struct MathFixture {
  scriptcheck::TempAppDir dir;
  MathFixture() { dir.Write("Data/sound/bguse/bg.mp3", "mp3"); }
  scriptcheck::Result Run(const std::string& steps, std::uint32_t seed = 0) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    options.seed = seed;
    return scriptcheck::Run("start\ncmd frmMain btnSXLY\nwait 20\n" + steps, app::StartProgram,
                            options);
  }
};

// How many sounds were opened whose path starts with `prefix`.
inline int Streams(const scriptcheck::Result& run, const std::string& prefix) {
  int count = 0;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    count += f.size() >= 5 && f[1] == "audio" && f[2] == "stream" && f[4].rfind(prefix, 0) == 0;
  }
  return count;
}

// How often FORM was moved off the screen.
inline int Parks(const scriptcheck::Result& run, const std::string& form) {
  int parks = 0;
  for (const std::string& line : run.lines) {
    auto fields = scriptcheck::SplitTabs(line);
    if (fields.size() >= 4 && fields[1] == form && fields[2] == "bounds" && fields[3][0] == '-') {
      ++parks;
    }
  }
  return parks;
}

}  // namespace mathtest
