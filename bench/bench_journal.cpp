// The learning journal's figures:
// - RecordAnswer: one answer recorded, each its own transaction on a real
//   SQLite file (median and 90th percentile of single records, microseconds);
// - BytesPerAnswer: how much the file grows per answer, over 20,000 answers
//   recorded one by one, with the write-ahead log folded in;
// - OpenReport: what the report screen does before its first frame over a
//   year of heavy use (200,000 generated answers): open the journal, run the
//   report and summary queries, write the movie's JSON.
// With QINGHE_JOURNAL_OUT set, the generated year is also copied there (the
// desktop frame measurement in report_frame.sh uses it).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/ReportPage.h"
#include "services/Journal.h"

namespace {

namespace fs = std::filesystem;
using services::Journal;
using services::JournalActivity;
using services::JournalAnswer;

// Milliseconds in a day. Journal times are milliseconds since the epoch, as the strftime calls in
// GenerateYear show when they divide them by 1000 for 'unixepoch'.
constexpr std::int64_t Day = 24LL * 3600 * 1000;

// Each instance gets its own folder, named from the process id and a counter, so that two Scratch
// objects in one run, or two runs at once, never share a database. The destructor removes the
// folder and everything in it and ignores errors.
struct Scratch {
  fs::path folder;
  Scratch() {
    static int counter = 0;
    folder = fs::temp_directory_path() /
             ("qinghe-bench-journal-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name before the folder is made, so the journal always
    // starts from an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string Db() const { return (folder / "journal.db").string(); }
};

// Six area names. Activities cycles through them, so each area holds five of the thirty
// activities.
const char* const Areas[] = {"看图认物", "语文天地", "数学乐园", "益智训练营", "英语广角", "手工"};

// Activity i goes in area i % 6, and its name and form carry i. For example, activity 7 has area
// Areas[1] and form "frmactivity7". The forms must stay distinct, because GenerateYear finds an
// activity's id by its form.
std::vector<JournalActivity> Activities() {
  std::vector<JournalActivity> activities;
  for (int i = 0; i < 30; ++i) {
    activities.push_back(
        {Areas[i % 6], "活动" + std::to_string(i), "frmactivity" + std::to_string(i)});
  }
  return activities;
}

// Item texts. RecordAnswer and BytesPerAnswer draw from the first 2000 of them, and GenerateYear
// inserts 3000.
std::string Item(int i) {
  return "题目" + std::to_string(i);
}

std::int64_t Now() {
  return services::WallClockMs();
}

// Times each Record call on its own with steady_clock, leaving out the building of the answer, and
// reports the median and 90th percentile of those single times. Seed 1 makes every run record the
// same answers. A failed record ends the benchmark before any percentile is read.
void RecordAnswer(benchmark::State& state) {
  Scratch scratch;
  Journal journal(scratch.Db());
  auto activities = Activities();
  std::mt19937 random(1);
  std::vector<double> micros;
  for (auto _ : state) {
    // Answer fields in order: the time now, a random activity, one of 2000 items, right in two
    // draws out of three, and a duration from 500 to 8499 ms.
    JournalAnswer answer{Now(), activities[random() % activities.size()],
                         Item(static_cast<int>(random() % 2000)), random() % 3 != 0,
                         static_cast<std::int64_t>(500 + random() % 8000)};
    auto start = std::chrono::steady_clock::now();
    bool ok = journal.Record(answer);
    auto took = std::chrono::steady_clock::now() - start;
    if (!ok) {
      state.SkipWithError("a record was lost");
      return;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(took).count());
  }
  // Sorting lets the percentiles be read by index. With 3000 iterations, the median is
  // micros[1500] and p90 is micros[2700].
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}
BENCHMARK(RecordAnswer)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Returns 0 when the file is missing or unreadable, so an absent -wal file adds nothing to the
// sum.
std::int64_t FileBytes(const std::string& path) {
  std::error_code error;
  auto size = fs::file_size(path, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

// Folds the write-ahead log into the database file and truncates the log to zero bytes, so that
// afterwards the database file alone holds everything recorded. Return codes are not checked.
void Checkpoint(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// One iteration records 20,000 answers one by one, 900,000 ms (15 minutes) apart, starting 200
// days back. That is 5000 hours, about 208 days of answers.
void BytesPerAnswer(benchmark::State& state) {
  constexpr int Answers = 20000;
  for (auto _ : state) {
    Scratch scratch;
    {
      // The Journal lives in this block, so its connection is closed before Checkpoint opens its
      // own.
      Journal journal(scratch.Db());
      auto activities = Activities();
      std::mt19937 random(2);
      const std::int64_t start = Now() - 200 * Day;
      for (int i = 0; i < Answers; ++i) {
        journal.Record(JournalAnswer{start + i * 900000LL, activities[random() % activities.size()],
                                     Item(static_cast<int>(random() % 2000)), random() % 3 != 0,
                                     static_cast<std::int64_t>(500 + random() % 8000)});
      }
    }
    Checkpoint(scratch.Db());
    // Bytes per answer is the database size plus the log size, divided by 20,000. For example, a
    // 2,000,000-byte file with an empty log gives 100.
    state.counters["bytes_per_answer"] =
        static_cast<double>(FileBytes(scratch.Db()) + FileBytes(scratch.Db() + "-wal")) / Answers;
  }
}
BENCHMARK(BytesPerAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

// A year of heavy use written in one go: 200,000 answers over 365 days in 30
// activities and 3,000 items, a third of them wrong, and the visits.
void GenerateYear(const std::string& path, std::int64_t now) {
  {
    // A first connection records one Open visit and is closed at the end of this block, before the
    // second Journal opens on the same file.
    Journal journal(path);
    journal.Record(
        services::JournalVisit{now - 365 * Day, Activities()[0], services::VisitEvent::Open, 0});
  }
  auto activities = Activities();
  Journal journal(path);
  // The answer insert below finds each activity's id by its form in the activity table. These Open
  // visits for all 30 activities are recorded through the Journal before it runs.
  for (const auto& activity : activities) {
    journal.Record(
        services::JournalVisit{now - 365 * Day, activity, services::VisitEvent::Open, 0});
  }
  // A raw connection writes the bulk in one transaction. BEGIN is here and the COMMIT is in the
  // final exec, rather than one transaction per answer.
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* item = nullptr;
  // INSERT OR IGNORE leaves an item text that is already present untouched, so the 3000 inserts
  // never duplicate a text.
  sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO item(text) VALUES(?1)", -1, &item, nullptr);
  for (int i = 0; i < 3000; ++i) {
    std::string text = Item(i);
    // SQLITE_TRANSIENT makes SQLite copy the text, because `text` is destroyed at the end of each
    // loop.
    sqlite3_bind_text(item, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(item);
    sqlite3_reset(item);
  }
  sqlite3_finalize(item);
  std::mt19937 random(3);
  sqlite3_stmt* answer = nullptr;
  // The day column is worked out by SQLite: the millisecond time divided by 1000 is read as unix
  // seconds, and its local date is stored as one integer whose digits are year, month and day.
  sqlite3_prepare_v2(db,
                     "INSERT INTO answer(at, activity, item, right, ms, day)"
                     " VALUES(?1, (SELECT id FROM activity WHERE form = ?2), ?3, ?4, ?5,"
                     " CAST(strftime('%Y%m%d', ?1 / 1000, 'unixepoch', 'localtime') AS INTEGER))",
                     -1, &answer, nullptr);
  for (int i = 0; i < 200000; ++i) {
    const auto& activity = activities[random() % activities.size()];
    sqlite3_bind_int64(answer, 1, now - static_cast<std::int64_t>(random() % (365 * Day)));
    sqlite3_bind_text(answer, 2, activity.form.c_str(), -1, SQLITE_TRANSIENT);
    // The item is bound as a number from 1 to 3000, and the activity is bound by form through the
    // subquery.
    sqlite3_bind_int64(answer, 3, 1 + random() % 3000);
    // Right for two draws in three, as in RecordAnswer. The duration is 500 to 8499 ms.
    sqlite3_bind_int(answer, 4, random() % 3 != 0);
    sqlite3_bind_int64(answer, 5, 500 + random() % 8000);
    sqlite3_step(answer);
    sqlite3_reset(answer);
  }
  sqlite3_finalize(answer);
  sqlite3_stmt* visit = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO visit(at, activity, event, ms, day)"
                     " VALUES(?1, 1 + ?2 % 30, ?3, ?4,"
                     " CAST(strftime('%Y%m%d', ?1 / 1000, 'unixepoch', 'localtime') AS INTEGER))",
                     -1, &visit, nullptr);
  // 4380 visits, twelve per day of the year on average. The activity id 1 + i % 30 cycles through
  // ids 1 to 30, and the event alternates between 0 and 1 with i. Only even i gets a duration,
  // from 60,000 to 959,999 ms; odd i gets 0.
  for (int i = 0; i < 365 * 12; ++i) {
    sqlite3_bind_int64(visit, 1, now - static_cast<std::int64_t>(random() % (365 * Day)));
    sqlite3_bind_int(visit, 2, i);
    sqlite3_bind_int(visit, 3, i % 2);
    sqlite3_bind_int64(visit, 4, i % 2 ? 0 : 60000 + random() % 900000);
    sqlite3_step(visit);
    sqlite3_reset(visit);
  }
  sqlite3_finalize(visit);
  // The running tallies, as recording one answer at a time would have kept them.
  sqlite3_exec(db,
               (std::string("DELETE FROM day_tally; DELETE FROM missed;") +
                services::JournalTallyFill + "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);")
                   .c_str(),
               nullptr, nullptr, nullptr);
  // The exec above emptied and refilled day_tally and missed from the inserted rows, committed the
  // whole bulk and truncated the log. Because of that, the database file copied in OpenReport
  // holds everything.
  sqlite3_close(db);
}

// Generates the year once, outside the timed loop. Each iteration then opens a fresh Journal and
// builds the report, the summary and the three JSON pieces. Five repetitions report only their
// aggregates.
void OpenReport(benchmark::State& state) {
  Scratch scratch;
  const std::int64_t now = Now();
  GenerateYear(scratch.Db(), now);
  if (const char* out = std::getenv("QINGHE_JOURNAL_OUT")) {
    // overwrite_existing replaces an earlier copy at the same path.
    fs::copy_file(scratch.Db(), out, fs::copy_options::overwrite_existing);
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    Journal journal(scratch.Db());
    auto report = journal.Report(now);
    auto summary = journal.Summary(now);
    std::string movie = app::DaysJson(report) + app::AccuracyJson(report) + app::MissedJson(report);
    // Folds the results into one value, so that DoNotOptimize after the loop keeps the work from
    // being dropped.
    bytes = movie.size() + static_cast<std::size_t>(summary.learningDays);
    // Checked after the timed work: every one of the 200,000 generated answers must appear in the
    // report's total.
    if (report.totalAnswers != 200000) {
      state.SkipWithError("the generated year is not all there");
      return;
    }
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(OpenReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
