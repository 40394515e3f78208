// qinghe: the program. Without options it opens the desktop; --headless runs
// a script without a screen and writes the transcript.
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/Program.h"
#include "frontend/headless/HeadlessSession.h"
#include "frontend/headless/Monkey.h"
#include "platform/AppFolder.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"

#ifdef QINGHE_HAVE_DESKTOP
#include "frontend/qt/DesktopMain.h"
#endif

namespace {

// The session member carries appDir, seed and screen size into the headless runs; the desktop
// takes only appDir and script.
struct Options {
  bool headless = false;
  std::string script;
  std::string transcript;
  long monkeySteps = 0;
  headless::SessionOptions session;
};

std::string ExecutableDir(const char* argv0) {
  char buffer[4096];
  // readlink does not terminate the buffer, so the length builds the string; on failure argv[0] is
  // used instead, and a path without a slash gives the current folder.
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string path = length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : argv0;
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// Problems with the command line: one line on standard error, status 2.
int BadCommandLine(const std::string& problem) {
  std::cerr << "qinghe: " << problem << " (qinghe --help lists the options)\n";
  return 2;
}

// "--screen W H" takes two values; the parser takes one, so they travel as "W H".
QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    QString word = QString::fromLocal8Bit(argv[i]);
    // Example: qinghe --screen 800 600 becomes --screen and "800 600"; without two following words
    // the option passes as it is, and the parser or the width-and-height check below rejects it.
    if (word == "--screen" && i + 2 < argc) {
      arguments << word
                << QString::fromLocal8Bit(argv[i + 1]) + ' ' + QString::fromLocal8Bit(argv[i + 2]);
      i += 2;
    } else {
      arguments << word;
    }
  }
  return arguments;
}

// Parses the command line; a non-negative result is the status to exit with.
int ParseOptions(int argc, char** argv, Options& options) {
  QCoreApplication::setApplicationName("qinghe");
  QCoreApplication::setApplicationVersion(QINGHE_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "青禾书童, a learning program for children of one to twelve.\n"
      "Without options it opens on the desktop.");
  // Qt's own help option adds --help-all for Qt's options, which we do not take.
  QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
  QCommandLineOption version = parser.addVersionOption();
  QCommandLineOption headless("headless", "Run without a screen: a script, or the monkey.");
  QCommandLineOption script("script",
                            "Run the script FILE (headless, or against the real windows).", "FILE");
  QCommandLineOption transcript("transcript", "Write the transcript to FILE (headless).", "FILE");
  QCommandLineOption monkey("monkey", "Take STEPS random steps (headless).", "STEPS");
  QCommandLineOption appDir("appdir", "Use the application folder DIR (it holds Data/).", "DIR");
  QCommandLineOption seed("seed", "Seed the random generator with N.", "N");
  QCommandLineOption screen("screen", "Pretend a screen of W x H pixels.", "W H");
  parser.addOptions({help, headless, script, transcript, monkey, appDir, seed, screen});
  // A parse failure, such as an unknown option or a missing value, exits with status 2.
  if (!parser.parse(Arguments(argc, argv))) return BadCommandLine(parser.errorText().toStdString());
  if (parser.isSet(help)) {
    std::cout << parser.helpText().replace("<executable_name>", "qinghe").toStdString();
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << "qinghe " << QINGHE_VERSION << "\n";
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return BadCommandLine("unexpected argument '" +
                          parser.positionalArguments().first().toStdString() + "'");
  }
  options.headless = parser.isSet(headless);
  // The script is also handed to the desktop, to run against the real windows.
  options.script = parser.value(script).toStdString();
  options.transcript = parser.value(transcript).toStdString();
  // Without --appdir, the application folder is derived from the executable's folder.
  options.session.appDir = parser.isSet(appDir) ? parser.value(appDir).toStdString()
                                                : platform::DefaultAppDir(ExecutableDir(argv[0]));
  if (parser.isSet(monkey)) {
    // Steps must come out above 0, so a zero, a negative or, through the fallback 0, an unreadable
    // count is refused.
    options.monkeySteps = platform::StrToIntDef(parser.value(monkey).toStdString(), 0);
    if (options.monkeySteps <= 0) return BadCommandLine("--monkey needs a number of steps above 0");
  }
  if (parser.isSet(seed)) {
    // The cast to 32 bits makes a negative N wrap to a large unsigned seed.
    options.session.seed =
        static_cast<std::uint32_t>(platform::StrToIntDef(parser.value(seed).toStdString(), 0));
  }
  if (parser.isSet(screen)) {
    QStringList size = parser.value(screen).split(' ');
    if (size.size() != 2) return BadCommandLine("--screen needs a width and a height");
    // Each half that does not read as a number falls back to 1920 or 1080 instead of failing.
    options.session.screenWidth = platform::StrToIntDef(size[0].toStdString(), 1920);
    options.session.screenHeight = platform::StrToIntDef(size[1].toStdString(), 1080);
  }
  // -1 tells main to carry on.
  return -1;
}

int RunMonkey(const Options& options) {
  headless::MonkeyOptions monkey;
  monkey.steps = options.monkeySteps;
  monkey.seed = options.session.seed;
  monkey.session = options.session;
  // The monkey's report goes to standard error; its result maps to status 0 when ok, else 1.
  return headless::RunMonkey(monkey, app::StartProgram, std::cerr).ok ? 0 : 1;
}

int RunHeadless(const Options& options) {
  if (options.monkeySteps > 0) return RunMonkey(options);
  if (options.script.empty()) {
    std::cerr << "qinghe: --headless needs --script FILE\n";
    // A headless run with neither --monkey nor --script is a command-line problem, status 2.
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
  // The transcript goes to standard output unless a file was named.
  std::ostream& out = options.transcript.empty() ? std::cout : file;
  headless::ScriptError error;
  bool ok;
  {
    // The inner block ends the session's life before any error is reported and the status
    // returned.
    headless::HeadlessSession session(out, app::StartProgram, options.session);
    ok = session.RunScript(text, error);
  }
  if (!ok) {
    // Errors read as script:line: message.
    std::cerr << options.script << ":" << error.line << ": " << error.message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // glibc raises its mmap threshold each time a big block is freed, so the
  // pictures of one screen after another end up in the heap, which never
  // shrinks. A fixed threshold gives every big picture back when it goes.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  Options options;
  int status = ParseOptions(argc, argv, options);
  // Help, version and command-line errors end here with their status.
  if (status >= 0) return status;
  if (options.headless) {
    // Headless runs check the data folder first and stop with status 1 on a problem; the desktop
    // is handed the folder without this check.
    std::string problem = platform::DataFolderProblem(options.session.appDir);
    if (!problem.empty()) {
      std::cerr << "qinghe: " << problem << "\n";
      return 1;
    }
    return RunHeadless(options);
  }
#ifdef QINGHE_HAVE_DESKTOP
  return qt::DesktopMain(argc, argv, options.session.appDir, options.script);
#else
  std::cerr << "qinghe: built without the desktop; use --headless --script FILE\n";
  return 2;
#endif
}
