/*
 * Tests platform AtomicFile's cleanup of leftover temporaries and its whole-file replacement. Each
 * test fills Data/self of a temporary app folder, calls the function and compares the folder's
 * listing with what must remain. RemoveStaleTemporaries is expected to delete only regular files
 * named like ".Set.ini.<pid>.<n>.tmp" whose pid belongs to a process that has ended.
 * WriteFileAtomically must either leave the new contents or keep the old file, never a temporary
 * beside it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../TempAppDir.h"
#include "platform/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// A process id that was in use a moment ago and is gone now.
pid_t EndedProcess() {
  // The child exits at once and waitpid reaps it, so the returned pid belongs to no running
  // process.
  pid_t child = fork();
  // _exit skips the exit handlers and stream flushing that the forked copy of the test process
  // would otherwise run.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(StaleTemporaries, OnlyThoseOfEndedWritersGo) {
  scriptcheck::TempAppDir dir;
  fs::path self = dir.Root() / "Data" / "self";
  std::string ended = std::to_string(EndedProcess());
  std::string running = std::to_string(getpid());
  std::string parent = std::to_string(getppid());
  // These five names carry the ended pid and match the pattern, including one whose name part
  // holds several dots; the count of 5 below is exactly these.
  const std::string removed[] = {
      ".Set.ini." + ended + ".1.tmp",    ".Set.ini." + ended + ".23.tmp",
      ".journal.db." + ended + ".7.tmp", ".学习报告.html." + ended + ".2.tmp",
      ".a.b.c." + ended + ".4.tmp",
  };
  // Each name here breaks the pattern in one way: a live pid, no leading dot, trailing characters,
  // a counter that is not numeric, a pid joined to the name, an empty name or pid, or an
  // upper-case extension.
  const std::string kept[] = {
      "Set.ini",
      "journal.db",
      "journal.db-wal",  // the database's own, which it needs to recover
      "journal.db-shm",
      ".Set.ini." + running + ".1.tmp",  // a save in progress in this process
      ".Set.ini." + parent + ".1.tmp",   // and in another that still runs
      "Set.ini." + ended + ".1.tmp",     // not a name our writers give
      ".Set.ini." + ended + ".1.tmp~",
      ".Set.ini." + ended + ".x.tmp",
      ".Set.ini.x" + ended + ".1.tmp",
      "." + ended + ".1.tmp",
      ".Set.ini..1.tmp",
      ".Set.ini." + ended + ".1.TMP",
      "my drawing.tmp",
  };
  for (const auto& name : removed) std::ofstream(self / name) << "half";
  for (const auto& name : kept) std::ofstream(self / name) << "kept";
  // A folder and a link with our names are not files we wrote.
  std::string folder = ".Set.ini." + ended + ".8.tmp";
  std::string link = ".Set.ini." + ended + ".9.tmp";
  fs::create_directory(self / folder);
  fs::create_symlink(self / "Set.ini", self / link);

  // Only the five regular files count: the folder and the link with matching names stay. A folder
  // that does not exist gives 0.
  EXPECT_EQ(platform::RemoveStaleTemporaries(self.string()), 5);

  std::set<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert(folder);
  expected.insert(link);
  EXPECT_EQ(Names(self), expected);
  EXPECT_EQ(platform::RemoveStaleTemporaries((dir.Root() / "missing").string()), 0);
}

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporary) {
  scriptcheck::TempAppDir dir;
  fs::path self = dir.Root() / "Data" / "self";
  fs::path page = self / "学习报告.html";
  std::ofstream(page) << "old";
  ASSERT_TRUE(platform::WriteFileAtomically(page.string(), "new page"));
  EXPECT_EQ(dir.Read("Data/self/学习报告.html"), "new page");
  EXPECT_EQ(Names(self), std::set<std::string>{"学习报告.html"});
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldFileAndNoTemporary) {
  scriptcheck::TempAppDir dir;
  fs::path self = dir.Root() / "Data" / "self";
  // page.html is a directory that is not empty, so replacing it must fail and leave no temporary
  // beside it. A target inside a missing folder fails too.
  fs::create_directories(self / "page.html" / "inside");
  EXPECT_FALSE(platform::WriteFileAtomically((self / "page.html").string(), "new"));
  EXPECT_EQ(Names(self), std::set<std::string>{"page.html"});
  EXPECT_FALSE(platform::WriteFileAtomically((self / "no such folder" / "x").string(), "new"));
}

}  // namespace
