// qinghe: the program. Without options it opens the desktop; --headless runs
// a script without a screen and writes the transcript.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/Program.h"
#include "frontend/headless/HeadlessSession.h"
#include "frontend/headless/Monkey.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"

#ifdef QINGHE_HAVE_DESKTOP
#include "frontend/qt/DesktopMain.h"
#endif

namespace {

struct Options {
  bool headless = false;
  std::string script;
  std::string transcript;
  long monkeySteps = 0;
  headless::SessionOptions session;
};

std::string ExecutableDir(const char* argv0) {
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string path = length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : argv0;
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

int Usage() {
  std::cerr << "usage: qinghe [--headless] [--script FILE] [--transcript FILE] [--screen W H]\n"
               "              [--appdir DIR] [--seed N]\n"
               "       qinghe --headless --monkey STEPS [--seed N] [--appdir DIR] [--screen W H]\n";
  return 2;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  options.session.appDir = ExecutableDir(argv[0]);
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    auto next = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string value, second;
    if (word == "--headless") {
      options.headless = true;
    } else if (word == "--script") {
      if (!next(options.script)) return false;
    } else if (word == "--monkey") {
      if (!next(value)) return false;
      options.monkeySteps = platform::StrToIntDef(value, 0);
      if (options.monkeySteps <= 0) return false;
    } else if (word == "--transcript") {
      if (!next(options.transcript)) return false;
    } else if (word == "--appdir") {
      if (!next(options.session.appDir)) return false;
    } else if (word == "--seed") {
      if (!next(value)) return false;
      options.session.seed = static_cast<std::uint32_t>(platform::StrToIntDef(value, 0));
    } else if (word == "--screen") {
      if (!next(value) || !next(second)) return false;
      options.session.screenWidth = platform::StrToIntDef(value, 1920);
      options.session.screenHeight = platform::StrToIntDef(second, 1080);
    } else {
      return false;
    }
  }
  return true;
}

int RunMonkey(const Options& options) {
  headless::MonkeyOptions monkey;
  monkey.steps = options.monkeySteps;
  monkey.seed = options.session.seed;
  monkey.session = options.session;
  return headless::RunMonkey(monkey, app::StartProgram, std::cerr).ok ? 0 : 1;
}

int RunHeadless(const Options& options) {
  if (options.monkeySteps > 0) return RunMonkey(options);
  if (options.script.empty()) {
    std::cerr << "qinghe: --headless needs --script FILE\n";
    return 2;
  }
  std::string text;
  if (!platform::ReadWholeFile(options.script, text)) {
    std::cerr << "qinghe: cannot read script " << options.script << "\n";
    return 2;
  }
  std::ofstream file;
  if (!options.transcript.empty()) {
    file.open(options.transcript, std::ios::binary);
    if (!file) {
      std::cerr << "qinghe: cannot write transcript " << options.transcript << "\n";
      return 2;
    }
  }
  std::ostream& out = options.transcript.empty() ? std::cout : file;
  headless::ScriptError error;
  bool ok;
  {
    headless::HeadlessSession session(out, app::StartProgram, options.session);
    ok = session.RunScript(text, error);
  }
  if (!ok) {
    std::cerr << options.script << ":" << error.line << ": " << error.message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  if (options.headless) return RunHeadless(options);
#ifdef QINGHE_HAVE_DESKTOP
  return qt::DesktopMain(argc, argv, options.session.appDir, options.script);
#else
  std::cerr << "qinghe: built without the desktop; use --headless --script FILE\n";
  return 2;
#endif
}
