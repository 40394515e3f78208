// The program's command line, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../TempAppDir.h"

namespace {

// status stays -1 when the program did not exit normally, so it matches no expected code.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts newline characters, so one line means exactly one line ending.
std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Runs the built program with `arguments` (shell words) on its own folder.
Outcome Qinghe(const std::string& arguments) {
  scriptcheck::TempAppDir scratch;
  auto out = scratch.Root() / "out.txt";
  auto err = scratch.Root() / "err.txt";
  // The offscreen Qt platform lets desktop mode run without a display. Arguments are pasted in as
  // shell words, which is why callers wrap paths in single quotes. Input comes from /dev/null, so
  // the program cannot wait on it.
  std::string command = "QT_QPA_PLATFORM=offscreen '" QINGHE_BINARY_DIR "/qinghe' " + arguments +
                        " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
  int raw = std::system(command.c_str());
  Outcome outcome;
  // A process killed by a signal is not WIFEXITED and so gives -1.
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  outcome.out = Slurp(out);
  outcome.err = Slurp(err);
  return outcome;
}

TEST(CommandLine, VersionAndHelpAnswerAndExit) {
  Outcome version = Qinghe("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "qinghe " QINGHE_VERSION "\n");
  EXPECT_EQ(version.err, "");

  Outcome help = Qinghe("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option :
       {"--headless", "--script <FILE>", "--transcript <FILE>", "--monkey <STEPS>",
        "--appdir <DIR>", "--seed <N>", "--screen <W H>", "--version", "--help"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // -h must print exactly what --help prints.
  EXPECT_EQ(Qinghe("-h").out, help.out);
}

TEST(CommandLine, ABadCommandLineIsOneLineAndStatusTwo) {
  struct Case {
    const char* arguments;
    const char* says;
  };
  // Every bad command line must exit with status 2, write one line to standard error starting with
  // the program name, and print nothing on standard output.
  const Case cases[] = {
      {"--bogus", "Unknown option 'bogus'"},
      {"--headless --colour red", "Unknown option 'colour'"},
      {"-x", "Unknown option 'x'"},
      {"--script", "Missing value after '--script'"},
      {"--headless --appdir", "Missing value after '--appdir'"},
      {"--screen 800", "--screen needs a width and a height"},
      {"--headless --monkey 0", "--monkey needs a number of steps above 0"},
      {"--headless --monkey lots", "--monkey needs a number of steps above 0"},
      {"tour.txt", "unexpected argument 'tour.txt'"},
  };
  for (const Case& c : cases) {
    Outcome outcome = Qinghe(c.arguments);
    EXPECT_EQ(outcome.status, 2) << c.arguments;
    EXPECT_EQ(Lines(outcome.err), 1u) << c.arguments << ": " << outcome.err;
    // rfind at position 0 is a prefix test.
    EXPECT_EQ(outcome.err.rfind("qinghe: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "") << c.arguments;
  }
}

TEST(CommandLine, AMissingDataFolderIsNamed) {
  scriptcheck::TempAppDir app;
  app.Write("script.txt", "start\n");
  std::string script = (app.Root() / "script.txt").string();
  std::filesystem::path empty = app.Root() / "empty";
  std::filesystem::create_directories(empty);
  // Tries headless and desktop mode on an empty folder. Both must exit with status 1 and name
  // <dir>/Data.
  for (const std::string& mode : {std::string("--headless "), std::string()}) {
    Outcome outcome = Qinghe(mode + "--script '" + script + "' --appdir '" + empty.string() + "'");
    // A build without the desktop (the sanitizer build) refuses the desktop mode first.
    if (mode.empty() && outcome.err.find("built without the desktop") != std::string::npos)
      continue;
    EXPECT_EQ(outcome.status, 1) << mode;
    EXPECT_NE(outcome.err.find("there is no data folder " + empty.string() + "/Data"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.out, "") << mode;
  }
}

TEST(CommandLine, AFileWhereTheDataFolderShouldBeIsNamed) {
  scriptcheck::TempAppDir app;
  std::filesystem::path folder = app.Root() / "app";
  std::filesystem::create_directories(folder);
  // A plain file named Data sits where the data folder should be.
  std::ofstream(folder / "Data") << "not a folder";
  Outcome outcome = Qinghe("--headless --script /dev/null --appdir '" + folder.string() + "'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find(folder.string() + "/Data"), std::string::npos) << outcome.err;
}

}  // namespace
