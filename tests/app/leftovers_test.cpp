// A start clears what saves cut short by a killed program left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "app/Program.h"

namespace {

// Fills Data/self and the folder below it with leftover temporaries, then checks that a start
// deletes only those that carry the pid of a process that has ended.
TEST(StartUp, RemovesTemporariesOfKilledSavesOnly) {
  scriptcheck::TempAppDir dir;
  // A child that exits at once and is then reaped gives a pid whose process is known to be gone.
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  std::string ended = std::to_string(child);
  // The test's parent process stays alive for the whole test, so its pid marks a save still in
  // progress, which the start must leave alone.
  std::string parent = std::to_string(getppid());
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=0\r\n");
  dir.Write("Data/self/.Set.ini." + ended + ".3.tmp", "[UserSet]\r\nbFull");
  dir.Write("Data/self/.学习报告.html." + ended + ".1.tmp", "<html>");
  dir.Write("Data/self/.Set.ini." + parent + ".1.tmp", "a save going on elsewhere");
  dir.Write("Data/self/notes.tmp", "a parent's file");
  dir.Write("Data/self/drawings/.涂鸦.png." + ended + ".2.tmp", "\x89PNG");
  // This one is two folders below Data/self, so it is kept even though its pid belongs to an ended
  // process.
  dir.Write("Data/self/drawings/old/.涂鸦.png." + ended + ".2.tmp", "deeper: not ours to judge");
  headless::SessionOptions options;
  options.appDir = dir.Path();
  auto run = scriptcheck::Run("start\n", app::StartProgram, options);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_FALSE(dir.Exists("Data/self/.Set.ini." + ended + ".3.tmp"));
  EXPECT_FALSE(dir.Exists("Data/self/.学习报告.html." + ended + ".1.tmp"));
  EXPECT_TRUE(dir.Exists("Data/self/.Set.ini." + parent + ".1.tmp"));
  EXPECT_TRUE(dir.Exists("Data/self/notes.tmp"));
  EXPECT_FALSE(dir.Exists("Data/self/drawings/.涂鸦.png." + ended + ".2.tmp"));
  EXPECT_TRUE(dir.Exists("Data/self/drawings/old/.涂鸦.png." + ended + ".2.tmp"));
  EXPECT_EQ(dir.Read("Data/self/Set.ini"), "[UserSet]\r\nbFullScreen=0\r\n");
}

}  // namespace
