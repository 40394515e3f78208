/*
 * Tests Journal, which writes each answer or visit of an activity to a SQLite file in WAL mode and
 * builds reports and summaries from it. Query and QueryText check the file from a separate
 * read-only connection, as another program would. LogCapture swaps Journal's static log sink for
 * its own lifetime, so it must be created before a Journal whose opening may log. The cases cover
 * migration from schema version 1, a newer schema left alone, damaged files moved aside, locks, a
 * missing folder, a kill during writes, clearing, and report and summary arithmetic. Times are
 * milliseconds since the epoch.
 */
#include "services/Journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "../TempAppDir.h"

namespace {

using scriptcheck::TempAppDir;
using services::Journal;
using services::JournalActivity;
using services::JournalAnswer;

// Practice and Guessing share one area while Sums has its own, so per-area totals span two
// activities.
const JournalActivity Practice{"看图认物", "看图认物练习", "frmktrw_lianxi"};
const JournalActivity Guessing{"看图认物", "猜一猜", "frm_PubForm"};
const JournalActivity Sums{"数学乐园", "数的运算", "frmsdys"};

// Noon of a fixed local day, so a test never straddles midnight.
std::int64_t Noon(int year, int month, int day) {
  // mktime reads local time; tm_isdst of -1 lets it choose daylight saving itself, and seconds are
  // scaled to milliseconds.
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}
// One day in milliseconds. Stepping whole days from noon stays on the intended calendar day even
// across a one-hour clock change.
constexpr std::int64_t Day = 24 * 3600 * 1000;

// Reads one number from the database with plain SQLite, as an outside reader would.
std::int64_t Query(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // -1 comes back when the open, the prepare or the first step fails, so a missing table reads as
  // -1 rather than 0.
  std::int64_t value = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

std::string QueryText(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      // The text is copied before finalize, because SQLite's pointer is valid only until then.
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    // Every line the journal logs goes into lines while this capture lives.
    Journal::SetLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  // Restores an empty sink, so a later test's journal does not write into this destroyed vector.
  ~LogCapture() { Journal::SetLogSink({}); }
};

struct JournalFixture {
  TempAppDir dir;
  std::string Path() const { return (dir.Root() / "Data" / "self" / "journal.db").string(); }
};

// ms defaults to 1000, so tests that do not care about timing need not give it.
JournalAnswer Answer(std::int64_t at, const JournalActivity& activity, const std::string& item,
                     bool right, std::int64_t ms = 1000) {
  return JournalAnswer{at, activity, item, right, ms};
}

// Each Record commits on its own, so a separate connection already sees both rows. Items are
// stored once per text and activities once per activity: two item rows and one activity row.
TEST(Journal, AnswersAreCommittedOneByOneInWalMode) {
  JournalFixture fixture;
  Journal journal(fixture.Path());
  ASSERT_TRUE(journal.Record(Answer(Noon(2026, 12, 1), Practice, "老虎", true, 1500)));
  ASSERT_TRUE(journal.Record(Answer(Noon(2026, 12, 1), Practice, "大象", false, 2500)));
  // A second reader sees both at once: each answer is its own transaction.
  EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM answer"), 2);
  EXPECT_EQ(QueryText(fixture.Path(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(Query(fixture.Path(), "PRAGMA user_version"), Journal::SchemaVersion);
  EXPECT_EQ(Query(fixture.Path(),
                  "SELECT a.ms FROM answer a JOIN item i ON i.id = a.item WHERE i.text = '大象'"
                  " AND a.right = 0"),
            2500);
  EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM item"), 2);
  EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM activity"), 1) << "one row per activity";
}

// Builds a version-1 file by hand whose answer table has no ms column. After migration the old
// answer keeps item 1 and a NULL ms, and the new answer on 熊猫 reuses that item. In the report the
// old answer lands on days[28] (1 December) and the new one on days[29], the last of 30 days.
TEST(Journal, ASchemaFromTheFirstVersionMigratesKeepingItsAnswers) {
  JournalFixture fixture;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fixture.Path().c_str(), &db), SQLITE_OK);
    std::string oldAnswer =
        "INSERT INTO answer VALUES(" + std::to_string(Noon(2026, 12, 1)) + ", 1, 1, 0);";
    ASSERT_EQ(
        sqlite3_exec(
            db,
            ("CREATE TABLE activity(id INTEGER PRIMARY KEY, form TEXT NOT NULL, area TEXT NOT "
             "NULL, title TEXT NOT NULL, UNIQUE(form, area, title));"
             "CREATE TABLE item(id INTEGER PRIMARY KEY, text TEXT NOT NULL UNIQUE);"
             "CREATE TABLE answer(at INTEGER NOT NULL, activity INTEGER NOT NULL, item "
             "INTEGER NOT NULL, right INTEGER NOT NULL);"
             "CREATE TABLE visit(at INTEGER NOT NULL, activity INTEGER NOT NULL, event "
             "INTEGER NOT NULL, ms INTEGER NOT NULL);"
             "INSERT INTO activity VALUES(1, 'frmktrw_lianxi', '看图认物', '看图认物练习');"
             "INSERT INTO item VALUES(1, '熊猫');" +
             oldAnswer + "PRAGMA user_version = 1;")
                .c_str(),
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
  }
  Journal journal(fixture.Path());
  ASSERT_TRUE(journal.Record(Answer(Noon(2026, 12, 2), Practice, "熊猫", false, 900)));
  EXPECT_EQ(Query(fixture.Path(), "PRAGMA user_version"), Journal::SchemaVersion);
  EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM answer WHERE item = 1"), 2)
      << "the old answer and the new one share the item";
  EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM answer WHERE ms IS NULL"), 1);
  auto report = journal.Report(Noon(2026, 12, 2));
  EXPECT_EQ(report.totalAnswers, 2);
  ASSERT_EQ(report.days.size(), 30u);
  EXPECT_EQ(report.days[28].answers, 1) << "the old answer on its day";
  EXPECT_EQ(report.days[29].answers, 1);
  EXPECT_EQ(journal.Summary(Noon(2026, 12, 2)).learningDays, 2);
  ASSERT_EQ(report.missed.size(), 1u);
  EXPECT_EQ(report.missed[0].item, "熊猫");
  EXPECT_EQ(report.missed[0].wrong, 2);
}

// With user_version 99 above SchemaVersion, the journal changes nothing in the file, refuses
// records and logs why.
TEST(Journal, ANewerSchemaIsLeftAloneAndRecordsAreLost) {
  JournalFixture fixture;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fixture.Path().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE future(x); PRAGMA user_version = 99;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  LogCapture log;
  Journal journal(fixture.Path());
  EXPECT_FALSE(journal.Record(Answer(Noon(2026, 12, 2), Practice, "熊猫", true)));
  EXPECT_EQ(Query(fixture.Path(), "PRAGMA user_version"), 99);
  EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM future"), 0);
  EXPECT_FALSE(log.lines.empty());
}

// Two damages: plain text, and a SQLite header followed by junk. Each time the file is renamed to
// journal.db.damaged-… byte for byte, a fresh journal takes the record, and exactly one line is
// logged.
TEST(Journal, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
  for (const std::string& damage :
       {std::string("this is no database at all, just words written over it\n"),
        std::string("SQLite format 3") + std::string(1, '\0') + std::string(4000, '\x7f')}) {
    JournalFixture fixture;
    fixture.dir.Write("Data/self/journal.db", damage);
    LogCapture log;
    Journal journal(fixture.Path());
    ASSERT_TRUE(journal.Record(Answer(Noon(2026, 12, 3), Practice, "小猫", true)));
    EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM answer"), 1);
    std::vector<std::string> aside;
    for (const auto& entry :
         std::filesystem::directory_iterator(fixture.dir.Root() / "Data/self")) {
      std::string name = entry.path().filename().string();
      // Names containing -wal are left out, so only the main damaged file is counted.
      if (name.rfind("journal.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos)
        aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fixture.dir.Read("Data/self/" + aside[0]), damage) << "kept as it was";
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST(Journal, ALockedDatabaseLosesTheRecordQuicklyWithOneLogLine) {
  JournalFixture fixture;
  Journal journal(fixture.Path());
  ASSERT_TRUE(journal.Record(Answer(Noon(2026, 12, 3), Practice, "小猫", true)));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(fixture.Path().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE makes the other connection hold the write lock until ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO item(text) VALUES('x');", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  // While the lock is held the record fails and logs once; after the rollback the same answer goes
  // in.
  EXPECT_FALSE(journal.Record(Answer(Noon(2026, 12, 3), Practice, "小狗", true)));
  EXPECT_EQ(log.lines.size(), 1u);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(journal.Record(Answer(Noon(2026, 12, 3), Practice, "小狗", true)))
      << "the next record goes in again";
  EXPECT_EQ(Query(fixture.Path(), "SELECT count(*) FROM answer"), 2);
}

// The journal does not create a missing parent folder: records fail, one line is logged, and the
// report stays empty.
TEST(Journal, AMissingFolderLosesRecordsAndCreatesNothing) {
  TempAppDir dir;
  std::string path = (dir.Root() / "nowhere" / "journal.db").string();
  LogCapture log;
  Journal journal(path);
  EXPECT_FALSE(journal.Record(Answer(Noon(2026, 12, 3), Practice, "小猫", true)));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.Root() / "nowhere"));
  EXPECT_TRUE(journal.Report(Noon(2026, 12, 3)).Empty());
}

// A child process records answers and says so after each commit; the test
// kills it after a number of them it chooses, then opens what is on disk.
TEST(Journal, KillingTheProcessBetweenAnswersLosesNothingCommitted) {
  for (int killAfter : {1, 17, 120}) {
    JournalFixture fixture;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The child gets ms = i and writes i to the pipe only after Record returns true, so every
    // number read is committed. It exits with 2 or 3 on failure, which the WIFSIGNALED check
    // separates from the kill. _exit skips the test framework's exit handlers in the copy.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      Journal journal(fixture.Path());
      for (int i = 0;; ++i) {
        if (!journal.Record(
                Answer(Noon(2026, 12, 4) + i, Practice, "item" + std::to_string(i), i % 3 != 0, i)))
          _exit(2);
        if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(3);
      }
    }
    close(pipeEnds[1]);
    int committed = -1;
    // Reads exactly killAfter acknowledgments, so committed ends at killAfter - 1.
    for (int got = 0; got < killAfter;) {
      int i = 0;
      ASSERT_EQ(read(pipeEnds[0], &i, sizeof i), static_cast<ssize_t>(sizeof i));
      committed = i;
      ++got;
    }
    // SIGKILL allows no cleanup, so the child may be in the middle of its next transaction.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed on its own: " << WEXITSTATUS(status);

    EXPECT_EQ(QueryText(fixture.Path(), "PRAGMA integrity_check"), "ok") << killAfter;
    std::int64_t count = Query(fixture.Path(), "SELECT count(*) FROM answer");
    // The child may commit more after its last acknowledgment, so only a lower bound is checked.
    EXPECT_GE(count, committed + 1) << killAfter;
    // Since ms = i, answers 0 through committed must all be present. For killAfter 17, committed
    // is 16 and the 17 distinct ms values 0 to 16 must be found.
    EXPECT_EQ(Query(fixture.Path(), "SELECT count(DISTINCT ms) FROM answer WHERE ms <= " +
                                        std::to_string(committed)),
              committed + 1)
        << "every acknowledged answer is there";
    // Reopening after the kill must still accept answers.
    Journal after(fixture.Path());
    EXPECT_TRUE(after.Record(Answer(Noon(2026, 12, 4), Practice, "after", true)))
        << "the file takes new answers";
  }
}

// Today is 13 December at noon. Its four answers include one right answer (5-2=) and close visits
// of 90,000 and 30,000 ms, which make 2.0 minutes. days[27] is two days ago with three answers,
// and yesterday has none. Totals and area counts include the answer from 40 days ago: 看图认物 has 5
// answers with 2 right. The most missed come with the most wrong first: 3+4= and 老虎 at 2 each,
// then 熊猫 at 1.
TEST(Journal, TheReportCountsDaysAreasActivitiesAndTheMostMissed) {
  JournalFixture fixture;
  Journal journal(fixture.Path());
  const std::int64_t today = Noon(2026, 12, 13);
  // Two days ago: 3 answers, 2 right; today: 4 answers, 1 right; 40 days ago: outside the chart.
  journal.Record(Answer(today - 2 * Day, Practice, "老虎", true));
  journal.Record(Answer(today - 2 * Day, Practice, "老虎", false));
  journal.Record(Answer(today - 2 * Day, Guessing, "一轮猜谜", true));
  journal.Record(Answer(today, Sums, "3+4=", false));
  journal.Record(Answer(today, Sums, "3+4=", false));
  journal.Record(Answer(today, Practice, "老虎", false));
  journal.Record(Answer(today, Sums, "5-2=", true));
  journal.Record(Answer(today - 40 * Day, Practice, "熊猫", false));
  journal.Record(services::JournalVisit{today, Practice, services::VisitEvent::Open, 0});
  journal.Record(services::JournalVisit{today, Practice, services::VisitEvent::Close, 90000});
  journal.Record(services::JournalVisit{today, Sums, services::VisitEvent::Close, 30000});

  auto report = journal.Report(today);
  ASSERT_EQ(report.days.size(), 30u);
  EXPECT_EQ(report.days.back().answers, 4);
  EXPECT_EQ(report.days.back().right, 1);
  EXPECT_DOUBLE_EQ(report.days.back().minutes, 2.0);
  EXPECT_EQ(report.days[27].answers, 3);
  EXPECT_EQ(report.days[28].answers, 0);
  EXPECT_EQ(report.totalAnswers, 8) << "accuracy covers the whole journal";

  ASSERT_EQ(report.areas.size(), 2u);
  EXPECT_EQ(report.areas[0].area, "数学乐园");
  EXPECT_EQ(report.areas[0].answers, 3);
  EXPECT_EQ(report.areas[0].right, 1);
  EXPECT_EQ(report.areas[1].area, "看图认物");
  EXPECT_EQ(report.areas[1].answers, 5);
  EXPECT_EQ(report.areas[1].right, 2);
  ASSERT_EQ(report.activities.size(), 3u);

  ASSERT_EQ(report.missed.size(), 3u);
  EXPECT_EQ(report.missed[0].item, "3+4=");
  EXPECT_EQ(report.missed[0].area, "数学乐园");
  EXPECT_EQ(report.missed[0].wrong, 2);
  EXPECT_EQ(report.missed[1].item, "老虎");
  EXPECT_EQ(report.missed[1].wrong, 2);
  EXPECT_EQ(report.missed[2].item, "熊猫");
}

TEST(Journal, OnlyTheTwentyMostMissedAreListed) {
  JournalFixture fixture;
  Journal journal(fixture.Path());
  const std::int64_t today = Noon(2026, 12, 13);
  // Item qk is missed k+1 times, so q24 leads with 25 and the twentieth is q5 with 6.
  for (int item = 0; item < 25; ++item) {
    for (int miss = 0; miss <= item; ++miss) {
      journal.Record(Answer(today, Sums, "q" + std::to_string(item), false));
    }
  }
  auto report = journal.Report(today);
  ASSERT_EQ(report.missed.size(), 20u);
  EXPECT_EQ(report.missed.front().item, "q24");
  EXPECT_EQ(report.missed.back().item, "q5");
}

TEST(Journal, AnEmptyJournalReportsNothing) {
  JournalFixture fixture;
  Journal journal(fixture.Path());
  auto report = journal.Report(Noon(2026, 12, 13));
  EXPECT_TRUE(report.Empty());
  // An empty journal gives no days at all rather than 30 zero days.
  EXPECT_TRUE(report.days.empty()) << "no empty axes";
}

TEST(Journal, ClearingDeletesEveryRecordFromTheFile) {
  JournalFixture fixture;
  Journal journal(fixture.Path());
  const std::int64_t today = Noon(2026, 12, 13);
  for (int i = 0; i < 300; ++i) {
    journal.Record(Answer(today, Practice, "秘密的长颈鹿" + std::to_string(i), i % 2 == 0));
  }
  ASSERT_TRUE(journal.Clear());
  EXPECT_TRUE(journal.Report(today).Empty());
  EXPECT_EQ(journal.Summary(today).learningDays, 0);
  // After Clear the item text must be gone from both the main file and its WAL file, not just from
  // query results.
  for (const char* suffix : {"", "-wal"}) {
    std::string bytes = fixture.dir.Read(std::string("Data/self/journal.db") + suffix);
    EXPECT_EQ(bytes.find("秘密的长颈鹿"), std::string::npos) << "left in journal.db" << suffix;
  }
  EXPECT_TRUE(journal.Record(Answer(today, Practice, "小狗", true)));
}

// Learning days are distinct days with answers or visits: the 13th, the 7th, the 6th and the visit
// 20 days earlier make 4. Stars count right answers since Monday the 7th: one on the 13th and one
// on the 7th make 2, while the wrong answer and the 6th's answer are not counted.
TEST(Journal, TheSummaryCountsLearningDaysAndThisWeeksStars) {
  JournalFixture fixture;
  Journal journal(fixture.Path());
  const std::int64_t sunday = Noon(2026, 12, 13);  // a Sunday: the week began on the 7th
  journal.Record(Answer(sunday, Practice, "老虎", true));
  journal.Record(Answer(sunday, Practice, "老虎", false));
  journal.Record(Answer(sunday - 6 * Day, Practice, "小猫", true));  // Monday
  journal.Record(Answer(sunday - 7 * Day, Practice, "小狗", true));  // last week
  journal.Record(
      services::JournalVisit{sunday - 20 * Day, Practice, services::VisitEvent::Open, 0});
  auto summary = journal.Summary(sunday);
  EXPECT_EQ(summary.learningDays, 4);
  EXPECT_EQ(summary.starsThisWeek, 2);
}

}  // namespace
