/*
 * Tests the learning report page reached from settings, and the HTML page builder. ReportFixture
 * seeds answers into Data/self/journal.db through services::Journal before a run, then runs the
 * program headless with settings and the learning record opened. Afterwards it reads table counts
 * back with SQLite. The tests cover an empty journal, today's totals and most-missed items,
 * clearing behind a confirmation, saving a page, a save that fails, and ReportHtml on an empty
 * report.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "app/Program.h"
#include "app/ReportPage.h"
#include "services/Journal.h"

namespace {

using scriptcheck::InOrder;
using scriptcheck::TempAppDir;

struct ReportFixture {
  TempAppDir dir;
  // This is the journal under the app folder that the program reads, so answers written here
  // before a run appear in the report.
  std::string JournalPath() const { return (dir.Root() / "Data/self/journal.db").string(); }
  headless::SessionOptions Options() const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return options;
  }
  scriptcheck::Result Run(const std::string& steps) const {
    return scriptcheck::Run("start\ncmd frmMain btnset\nclick frmset btnxxjl\nwait 20\n" + steps,
                            app::StartProgram, Options());
  }
  // Answers of today, written straight into the journal the program will read.
  void Answers(const std::vector<std::pair<std::string, bool>>& answers) const {
    services::Journal journal(JournalPath());
    const services::JournalActivity sums{"数学乐园", "数的运算", "frmsdys"};
    for (const auto& [item, right] : answers) {
      // Every answer is stamped with the current wall clock and filed under the same activity and
      // topic.
      journal.Record(services::JournalAnswer{services::WallClockMs(), sums, item, right, 800});
    }
  }
  // Opens the journal read-only and returns -1 if opening, preparing or stepping fails. A missing
  // file or table therefore shows as -1, not 0.
  std::int64_t Count(const std::string& table) const {
    sqlite3* db = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open_v2(JournalPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      std::string sql = "SELECT count(*) FROM " + table;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
          sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
      sqlite3_finalize(statement);
    }
    // sqlite3_close accepts a null handle, so this runs even when opening failed.
    sqlite3_close(db);
    return value;
  }
};

TEST(LearningReport, OpensFromSettingsAndGivesTheSettingsBackOnExit) {
  ReportFixture fixture;
  auto run = fixture.Run("cmd frmxxjl btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"*|frmset|show", "*|frmxxjl.Flashbg|movie|Data/DLL/XXJL.dll", "*|frmset|hide",
                    "*|frmxxjl|show", "*|frmxxjl|close", "*|frmset|show", "*|frmxxjl|free"}))
      << run.Text();
}

TEST(LearningReport, AnEmptyJournalIsSaidSoWithoutCharts) {
  ReportFixture fixture;
  auto run = fixture.Run("");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"*|frmxxjl.Flashbg|set|str_days|[]", "*|frmxxjl.Flashbg|set|str_missed|[]",
                    "*|frmxxjl.Flashbg|set|bempty|1", "*|frmxxjl.Flashbg|callframe|_root|1"}));
}

TEST(LearningReport, ShowsTodaysAnswersAndTheMostMissed) {
  ReportFixture fixture;
  // Trace: four answers with one right give n 4 and r 1 for both the activity and the topic. 3+4=,
  // missed twice, ranks before 9-1=, missed once, and 5-2= is not listed because it was answered
  // right.
  fixture.Answers({{"3+4=", false}, {"3+4=", false}, {"5-2=", true}, {"9-1=", false}});
  auto run = fixture.Run("");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmxxjl.Flashbg|set|txtdays|1", "*|frmxxjl.Flashbg|set|txtstars|1",
       "*|frmxxjl.Flashbg|set|txttotal|4",
       "*|frmxxjl.Flashbg|set|str_accuracy|[{\"name\":\"数学乐园\",\"n\":4,\"r\":1,\"level\":0},"
       "{\"name\":\"数的运算\",\"n\":4,\"r\":1,\"level\":1}]",
       "*|frmxxjl.Flashbg|set|str_missed|[{\"i\":\"3+4=\",\"a\":\"数学乐园\",\"t\":\"数的运算\","
       "\"w\":2},{\"i\":\"9-1=\",\"a\":\"数学乐园\",\"t\":\"数的运算\",\"w\":1}]",
       "*|frmxxjl.Flashbg|set|bempty|0"}));
  for (const auto& line : run.lines) {
    // Raw transcript lines separate their fields with tabs.
    if (line.find("\tset\tstr_days\t") == std::string::npos) continue;
    EXPECT_NE(line.find("\"n\":4,\"r\":1"), std::string::npos) << "today's bar: " << line;
    // The days array has thirty objects, one per day, and today's carries the four answers.
    EXPECT_EQ(std::count(line.begin(), line.end(), '{'), 30) << "thirty days";
  }
}

TEST(LearningReport, ClearingAsksFirstAndThenReallyDeletes) {
  ReportFixture fixture;
  fixture.Answers({{"3+4=", false}, {"5-2=", true}});
  // The answer is queued before the button, so the confirmation gets cancel and both answers stay.
  auto kept = fixture.Run("answer cancel\ncmd frmxxjl btnclear\n");
  ASSERT_TRUE(kept.ok) << kept.error.message;
  EXPECT_TRUE(InOrder(kept, {"*|frmxxjl|msgbox|[ 学习记录 ] 清除记录|*|*|*|cancel"}));
  EXPECT_EQ(fixture.Count("answer"), 2);

  // With ok, bempty goes from 0 to 1, and both the answer and item tables are emptied.
  auto cleared = fixture.Run("answer ok\ncmd frmxxjl btnclear\n");
  ASSERT_TRUE(cleared.ok) << cleared.error.message;
  EXPECT_TRUE(InOrder(
      cleared, {"*|frmxxjl.Flashbg|set|bempty|0", "*|frmxxjl|msgbox|[ 学习记录 ] 清除记录|*|*|*|ok",
                "*|frmxxjl.Flashbg|set|bempty|1"}));
  EXPECT_EQ(fixture.Count("answer"), 0);
  EXPECT_EQ(fixture.Count("item"), 0);
}

TEST(LearningReport, SavingWritesAPageBesideTheJournalAndOpensIt) {
  ReportFixture fixture;
  fixture.Answers({{"<b>3+4=</b>", false}, {"5-2=", true}});
  auto run = fixture.Run("cmd frmxxjl btnsave\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string page = fixture.dir.Read("Data/self/学习报告.html");
  EXPECT_TRUE(
      InOrder(run, {"*|shell|open|file://" + fixture.dir.Path() + "Data/self/学习报告.html"}))
      << run.Text();
  std::size_t bars = 0;
  // Counts every titled bar in the page. Sixty bars means thirty days in each of two charts.
  for (std::size_t at = page.find("</title></rect>"); at != std::string::npos;
       at = page.find("</title></rect>", at + 1))
    ++bars;
  EXPECT_EQ(bars, 60u) << "thirty days of answers and of minutes";
  EXPECT_NE(page.find(": 2 题</title>"), std::string::npos) << "today's two answers";
  EXPECT_NE(page.find("&lt;b&gt;3+4=&lt;/b&gt;"), std::string::npos) << "item text is escaped";
  EXPECT_EQ(page.find("<b>3+4="), std::string::npos);
  // The first http in the page must be the SVG namespace.
  EXPECT_EQ(page.find("http"), page.find("http://www.w3.org/2000/svg")) << "nothing from the net";
}

TEST(LearningReport, ASaveThatCannotBeWrittenSaysSo) {
  ReportFixture fixture;
  // A folder where the page should go stands in for any write that fails.
  std::filesystem::create_directories(fixture.dir.Root() / "Data/self/学习报告.html/kept");
  auto run = fixture.Run("cmd frmxxjl btnsave\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The failure gives a notice, and the shell is never asked to open the page.
  EXPECT_TRUE(InOrder(run, {"*|frmxxjl|msgbox|[ 学习记录 ] 说明！|*"}));
  EXPECT_EQ(scriptcheck::Count(run, "*|shell|open|*"), 0);
}

TEST(ReportPage, AnEmptyJournalGivesAKindPageWithoutCharts) {
  services::JournalReport empty;
  // A report with no data, an empty second argument, a name and a time stamp: the page must hold a
  // kind notice, no svg, and a title with the name.
  std::string page = app::ReportHtml(empty, {}, "小明", "2026-12-13 10:00");
  EXPECT_NE(page.find("还没有学习记录"), std::string::npos);
  EXPECT_EQ(page.find("<svg"), std::string::npos);
  EXPECT_NE(page.find("小明的学习记录"), std::string::npos);
}

}  // namespace
