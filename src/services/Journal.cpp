/*
 * Keeps a child's answers and screen visits in a SQLite file and serves reports from running
 * tallies kept beside the raw rows. Open connects lazily, switches to WAL and runs Migrate, which
 * brings the file's user_version up to SchemaVersion. Write wraps each Record in one BEGIN
 * IMMEDIATE transaction and retries once after moving a corrupt file aside; any other failure
 * drops the record with one log line. Record adds the raw row and updates day_tally, the activity
 * counts and missed in the same transaction, and Report and Summary read only those tallies.
 * Prepared statements are cached per connection, keyed by SQL literal, and finalized by Close;
 * CurrentJournal keeps one Journal per settings path.
 */
#include "services/Journal.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <memory>

#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/IniFile.h"
#include "platform/ProgramState.h"
#include "services/Shell.h"
#include "services/UserFolder.h"

namespace services {
namespace {

// Created in the folder of the resolved settings file; see CurrentJournal.
constexpr const char* FileName = "journal.db";
// A busy lock is not damage, so after this wait Write logs the record as lost and leaves the file
// where it is.
constexpr int BusyMilliseconds =
    25;  // a second program holding the lock costs one record, not a stall
// Report lists this many days ending today, from 29 days back to today.
constexpr int DaysShown = 30;
// Bound as the LIMIT of the missed query in Report.
constexpr int MissedShown = 20;

// Fills the empty running tallies from the raw answers and visits.
#define TALLY_FILL                                                                          \
  "INSERT INTO day_tally(day) SELECT day FROM answer UNION SELECT day FROM visit;"          \
  "UPDATE day_tally SET"                                                                    \
  " answers = (SELECT count(*) FROM answer a WHERE a.day = day_tally.day),"                 \
  " right = (SELECT coalesce(sum(right), 0) FROM answer a WHERE a.day = day_tally.day),"    \
  " ms = (SELECT coalesce(sum(ms), 0) FROM visit v WHERE v.day = day_tally.day"             \
  "       AND v.event = 0);"                                                                \
  "UPDATE activity SET"                                                                     \
  " answers = (SELECT count(*) FROM answer a WHERE a.activity = activity.id),"              \
  " right = (SELECT coalesce(sum(right), 0) FROM answer a WHERE a.activity = activity.id);" \
  "INSERT INTO missed SELECT a.item, t.area, count(*), max(a.activity) FROM answer a"       \
  " JOIN activity t ON t.id = a.activity WHERE a.right = 0 GROUP BY a.item, t.area;"

// Each step turns the schema of the version before it into its own version.
struct Migration {
  // The user_version the file has after this step; Migrate runs each step above the file's version
  // in array order, so the array stays ascending and its last version matches SchemaVersion (3).
  int version;
  const char* sql;
};
constexpr Migration Migrations[] = {
    {1,
     "CREATE TABLE activity(id INTEGER PRIMARY KEY, form TEXT NOT NULL, area TEXT NOT NULL,"
     " title TEXT NOT NULL, UNIQUE(form, area, title));"
     "CREATE TABLE item(id INTEGER PRIMARY KEY, text TEXT NOT NULL UNIQUE);"
     "CREATE TABLE answer(at INTEGER NOT NULL, activity INTEGER NOT NULL, item INTEGER NOT NULL,"
     " right INTEGER NOT NULL);"
     "CREATE TABLE visit(at INTEGER NOT NULL, activity INTEGER NOT NULL, event INTEGER NOT NULL,"
     " ms INTEGER NOT NULL);"},
    {2,
     "ALTER TABLE answer ADD COLUMN ms INTEGER;"
     "CREATE INDEX answer_at ON answer(at);"
     "CREATE INDEX visit_at ON visit(at);"},
    // Running tallies per local day, per activity and per missed item, so
    // the report reads a few hundred rows however many answers there are.
    {3,
     "ALTER TABLE answer ADD COLUMN day INTEGER;"
     "ALTER TABLE visit ADD COLUMN day INTEGER;"
     "UPDATE answer SET day = CAST(strftime('%Y%m%d', at/1000, 'unixepoch', 'localtime') AS "
     "INTEGER);"
     "UPDATE visit SET day = CAST(strftime('%Y%m%d', at/1000, 'unixepoch', 'localtime') AS "
     "INTEGER);"
     "DROP INDEX answer_at;"
     "DROP INDEX visit_at;"
     "CREATE TABLE day_tally(day INTEGER PRIMARY KEY, answers INTEGER NOT NULL DEFAULT 0,"
     " right INTEGER NOT NULL DEFAULT 0, ms INTEGER NOT NULL DEFAULT 0);"
     "ALTER TABLE activity ADD COLUMN answers INTEGER NOT NULL DEFAULT 0;"
     "ALTER TABLE activity ADD COLUMN right INTEGER NOT NULL DEFAULT 0;"
     "CREATE TABLE missed(item INTEGER NOT NULL, area TEXT NOT NULL, wrong INTEGER NOT NULL,"
     " activity INTEGER NOT NULL, PRIMARY KEY(item, area)) WITHOUT ROWID;"
     "CREATE INDEX missed_most ON missed(wrong);" TALLY_FILL},
};

}  // namespace

// Its plain INSERTs hit the primary keys of day_tally and missed unless those tables are empty
// when it runs.
const char* const JournalTallyFill = TALLY_FILL;

namespace {

// A function-local static, so one sink serves every Journal; it stays empty, and Log writes to
// standard error, until SetLogSink.
Journal::LogSink& Sink() {
  static Journal::LogSink sink;
  return sink;
}

// Masking to the low byte makes extended codes match their primary code. Only corrupt and
// not-a-database count as damage; full, busy or read-only files lose the record without the file
// being moved.
bool Damaged(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Takes the path up to and including the last '/', so "a/b/journal.db" checks "a/b/"; a path with
// no '/' gives an empty folder and false.
bool FolderExists(const std::string& file) {
  std::string folder = file.substr(0, file.find_last_of('/') + 1);
  struct stat info {};
  return !folder.empty() && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A statement of the journal's cache, reset and unbound when done with.
struct Statement {
  // Filled by Prepare and owned by the statements_ cache; this wrapper never finalizes it.
  sqlite3_stmt* handle = nullptr;
  // Resetting lets the cached statement run again on its next use, and clearing the bindings keeps
  // this use's values out of it.
  ~Statement() {
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
  }
  void Bind(int index, std::int64_t value) { sqlite3_bind_int64(handle, index, value); }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the step.
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // The length comes from sqlite3_column_bytes, so embedded NUL bytes survive; a NULL column gives
  // an empty string.
  std::string Text(int column) const {
    const auto* text = sqlite3_column_text(handle, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(handle, column)))
                : std::string();
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(handle, column); }
};

// Milliseconds are truncated to whole seconds before the reentrant localtime_r.
std::tm LocalTime(std::int64_t ms) {
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// Midnight, local time, `daysBack` days before the day of `now`.
std::int64_t LocalMidnight(std::int64_t now, int daysBack) {
  std::tm local = LocalTime(now);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // The day may go to zero or below; mktime normalizes it, so 3 March minus 5 days becomes 26
  // February.
  local.tm_mday -= daysBack;
  // Lets mktime choose daylight saving for the target day, so that midnight is not an hour off
  // across a change.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

std::string DayText(std::int64_t ms) {
  std::tm local = LocalTime(ms);
  char text[16];
  // "2026-12-13" takes 10 characters plus the terminator, which fits the 16-byte buffer.
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// The local day as a number, 20261213: what the tallies are kept by.
std::int64_t DayNumber(std::int64_t ms) {
  // 2026-12-13 gives 2026*10000 + 12*100 + 13 = 20261213. Numeric order matches date order, which
  // the "day >= ?" queries rely on.
  std::tm local = LocalTime(ms);
  return (local.tm_year + 1900) * 10000LL + (local.tm_mon + 1) * 100LL + local.tm_mday;
}

// Second resolution, for example "20261213-094501", used in the name of a file moved aside.
std::string StampText(std::int64_t ms) {
  std::tm local = LocalTime(ms);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

// Opens nothing; the connection is made by the first Open.
Journal::Journal(std::string path) : path_(std::move(path)) {}

// Close finalizes the cached statements before closing the connection.
Journal::~Journal() {
  Close();
}

void Journal::SetLogSink(LogSink sink) {
  Sink() = std::move(sink);
}

// The path prefix tells apart lines from journals beside different settings files.
void Journal::Log(const std::string& what) {
  std::string line = "journal " + path_ + ": " + what;
  if (Sink()) {
    Sink()(line);
  } else {
    std::cerr << line << '\n';
  }
}

// Statements are prepared once per connection; the SQL texts are literals,
// so their addresses name them.
int Journal::Prepare(const char* sql, sqlite3_stmt** statement) {
  // The key is the pointer, not the text, so callers pass string literals; a buffer whose address
  // was reused for other SQL would be handed the wrong statement.
  auto found = statements_.find(sql);
  if (found != statements_.end()) {
    *statement = found->second;
    return lastError_ = SQLITE_OK;
  }
  // A failed prepare is not cached, so the next call tries again.
  lastError_ = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
  if (lastError_ == SQLITE_OK) statements_[sql] = *statement;
  return lastError_;
}

// Statements belong to this connection and are finalized before it closes. The cache is emptied so
// that a reopened connection prepares afresh.
void Journal::Close() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Journal::Open() {
  if (db_) return true;
  // A missing folder gives SQLITE_CANTOPEN; that is not damage, and nothing is created or moved.
  if (!FolderExists(path_)) {
    lastError_ = SQLITE_CANTOPEN;
    return false;
  }
  // Two attempts: the second runs on a fresh file after a damaged one was moved aside. If that
  // file is damaged too, it is also moved and Open returns false.
  for (int attempt = 0; attempt < 2; ++attempt) {
    lastError_ =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (lastError_ == SQLITE_OK) {
      sqlite3_busy_timeout(db_, BusyMilliseconds);
      // WAL keeps every committed answer through a killed process; NORMAL
      // skips the flush per commit that would cost milliseconds an answer.
      lastError_ = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr,
                                nullptr, nullptr);
      // A failed migration falls through to the same damage check as a failed open.
      if (lastError_ == SQLITE_OK && Migrate()) return true;
    }
    bool damaged = Damaged(lastError_);
    // Also releases a handle that a failed sqlite3_open_v2 leaves in db_.
    Close();
    if (!damaged) return false;
    MoveAside();
  }
  return false;
}

bool Journal::Migrate() {
  int version = 0;
  {
    Statement read;
    // A new file reads user_version 0, so every step runs.
    if (Prepare("PRAGMA user_version", &read.handle) != SQLITE_OK) return false;
    lastError_ = sqlite3_step(read.handle);
    if (lastError_ != SQLITE_ROW) return false;
    version = static_cast<int>(read.Int(0));
  }
  if (version > SchemaVersion) {
    // Read-only is not damage, so Open fails without moving the file, and each Record is then
    // logged as lost.
    lastError_ = SQLITE_READONLY;  // written by a newer program: left as it is
    Log("written by a newer program (schema " + std::to_string(version) + "), left alone");
    return false;
  }
  for (const Migration& step : Migrations) {
    if (step.version <= version) continue;
    // A step and its version bump commit together, so a failure leaves the file at the previous
    // version and the next Open retries the same step. A version-1 file runs step 2 and then step
    // 3.
    std::string sql = std::string("BEGIN IMMEDIATE;") + step.sql +
                      "PRAGMA user_version=" + std::to_string(step.version) + ";COMMIT;";
    lastError_ = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (lastError_ != SQLITE_OK) {
      // The failed script may stop after BEGIN, leaving a transaction open.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return true;
}

void Journal::MoveAside() {
  // For example "journal.db.damaged-20261213-094501".
  std::string aside = path_ + ".damaged-" + StampText(WallClockMs());
  std::rename(path_.c_str(), aside.c_str());
  // The write-ahead log moves with its database so its committed pages stay with that file; the
  // -shm index is removed rather than kept.
  std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
  std::remove((path_ + "-shm").c_str());
  Log("damaged, moved aside to " + aside + "; a fresh journal is started");
}

// BEGIN IMMEDIATE takes the write lock up front, so a locked database fails here after the busy
// wait rather than partway through the statements. Returns true only after COMMIT succeeds.
bool Journal::Write(const std::function<bool()>& statements) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!Open()) break;
    lastError_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (lastError_ == SQLITE_OK && statements()) {
      lastError_ = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
      if (lastError_ == SQLITE_OK) return true;
    }
    // The code that ended this attempt, not anything from ROLLBACK, decides the retry and appears
    // in the log line.
    int failure = lastError_;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    lastError_ = failure;
    // Only damage retries: the file is closed and moved, and the next pass reopens a fresh file
    // and runs the same statements again.
    if (!Damaged(lastError_)) break;
    Close();
    MoveAside();
  }
  Log(std::string("record lost: ") + sqlite3_errstr(lastError_));
  return false;
}

// INSERT OR IGNORE followed by a lookup: a positive change count means a new row whose rowid is
// the id; otherwise the UNIQUE(form, area, title) row already exists and is selected. Returns -1,
// with lastError_ set, on any failure.
std::int64_t Journal::ActivityId(const JournalActivity& activity) {
  Statement insert;
  if (Prepare("INSERT OR IGNORE INTO activity(form, area, title) VALUES(?1, ?2, ?3)",
              &insert.handle) != SQLITE_OK)
    return -1;
  insert.Bind(1, activity.form);
  insert.Bind(2, activity.area);
  insert.Bind(3, activity.title);
  if ((lastError_ = sqlite3_step(insert.handle)) != SQLITE_DONE) return -1;
  if (sqlite3_changes(db_) > 0) return sqlite3_last_insert_rowid(db_);
  Statement find;
  if (Prepare("SELECT id FROM activity WHERE form=?1 AND area=?2 AND title=?3", &find.handle) !=
      SQLITE_OK)
    return -1;
  find.Bind(1, activity.form);
  find.Bind(2, activity.area);
  find.Bind(3, activity.title);
  if ((lastError_ = sqlite3_step(find.handle)) != SQLITE_ROW) return -1;
  return find.Int(0);
}

// The same insert-or-find as ActivityId, keyed by the UNIQUE item text.
std::int64_t Journal::ItemId(const std::string& item) {
  Statement insert;
  if (Prepare("INSERT OR IGNORE INTO item(text) VALUES(?1)", &insert.handle) != SQLITE_OK)
    return -1;
  insert.Bind(1, item);
  if ((lastError_ = sqlite3_step(insert.handle)) != SQLITE_DONE) return -1;
  if (sqlite3_changes(db_) > 0) return sqlite3_last_insert_rowid(db_);
  Statement find;
  if (Prepare("SELECT id FROM item WHERE text=?1", &find.handle) != SQLITE_OK) return -1;
  find.Bind(1, item);
  if ((lastError_ = sqlite3_step(find.handle)) != SQLITE_ROW) return -1;
  return find.Int(0);
}

// The raw row and all three tallies change in one transaction, or none do. A wrong answer on
// 20261213 adds an answer row, raises that day's answers by 1 and right by 0, raises the
// activity's answers by 1, and adds 1 to the item's wrong count.
bool Journal::Record(const JournalAnswer& answer) {
  return Write([&] {
    std::int64_t activity = ActivityId(answer.activity);
    std::int64_t item = ItemId(answer.item);
    if (activity < 0 || item < 0) return false;
    // The day is fixed from the answer's own stamp in local time when it is recorded.
    const std::int64_t day = DayNumber(answer.at);
    const std::int64_t right = answer.right ? 1 : 0;
    Statement insert;
    if (Prepare("INSERT INTO answer(at, activity, item, right, ms, day)"
                " VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                &insert.handle) != SQLITE_OK)
      return false;
    insert.Bind(1, answer.at);
    insert.Bind(2, activity);
    insert.Bind(3, item);
    insert.Bind(4, right);
    insert.Bind(5, answer.milliseconds);
    insert.Bind(6, day);
    if ((lastError_ = sqlite3_step(insert.handle)) != SQLITE_DONE) return false;
    Statement days;
    // On an existing day, excluded.right is the bound ?2, so right rises by 1 or 0.
    if (Prepare("INSERT INTO day_tally(day, answers, right) VALUES(?1, 1, ?2) ON CONFLICT(day)"
                " DO UPDATE SET answers = answers + 1, right = right + excluded.right",
                &days.handle) != SQLITE_OK)
      return false;
    days.Bind(1, day);
    days.Bind(2, right);
    if ((lastError_ = sqlite3_step(days.handle)) != SQLITE_DONE) return false;
    Statement counts;
    if (Prepare("UPDATE activity SET answers = answers + 1, right = right + ?2 WHERE id = ?1",
                &counts.handle) != SQLITE_OK)
      return false;
    counts.Bind(1, activity);
    counts.Bind(2, right);
    if ((lastError_ = sqlite3_step(counts.handle)) != SQLITE_DONE) return false;
    // Right answers end here; only wrong ones touch missed.
    if (answer.right) return true;
    Statement missed;
    // Keyed by item and area, so the same item missed in two areas counts twice; activity holds
    // the latest activity where it was missed.
    if (Prepare("INSERT INTO missed(item, area, wrong, activity) VALUES(?1, ?2, 1, ?3)"
                " ON CONFLICT(item, area)"
                " DO UPDATE SET wrong = wrong + 1, activity = excluded.activity",
                &missed.handle) != SQLITE_OK)
      return false;
    missed.Bind(1, item);
    missed.Bind(2, answer.activity.area);
    missed.Bind(3, activity);
    return (lastError_ = sqlite3_step(missed.handle)) == SQLITE_DONE;
  });
}

// Each visit adds a raw row and makes sure a day_tally row exists, so a day with only an opened
// screen still counts as a learning day.
bool Journal::Record(const JournalVisit& visit) {
  return Write([&] {
    std::int64_t activity = ActivityId(visit.activity);
    if (activity < 0) return false;
    const std::int64_t day = DayNumber(visit.at);
    Statement insert;
    if (Prepare("INSERT INTO visit(at, activity, event, ms, day) VALUES(?1, ?2, ?3, ?4, ?5)",
                &insert.handle) != SQLITE_OK)
      return false;
    insert.Bind(1, visit.at);
    insert.Bind(2, activity);
    insert.Bind(3, static_cast<std::int64_t>(visit.event));
    insert.Bind(4, visit.milliseconds);
    insert.Bind(5, day);
    if ((lastError_ = sqlite3_step(insert.handle)) != SQLITE_DONE) return false;
    Statement days;
    if (Prepare("INSERT INTO day_tally(day, ms) VALUES(?1, ?2) ON CONFLICT(day)"
                " DO UPDATE SET ms = ms + excluded.ms",
                &days.handle) != SQLITE_OK)
      return false;
    days.Bind(1, day);
    // Only a close carries time on screen; an open adds 0 ms.
    days.Bind(2, visit.event == VisitEvent::Close ? visit.milliseconds : 0);
    return (lastError_ = sqlite3_step(days.handle)) == SQLITE_DONE;
  });
}

JournalReport Journal::Report(std::int64_t now) {
  JournalReport report;
  if (!Open()) return report;
  // Noon of each day keeps the day number on the intended day even when a day is 23 or 25 hours
  // long. On 2026-12-13 the first day is 20261114.
  const std::int64_t firstDay = DayNumber(LocalMidnight(now, DaysShown - 1) + 12 * 3600 * 1000);
  std::map<std::int64_t, DayFigures> byDay;
  {
    Statement days;
    if (Prepare("SELECT day, answers, right, ms FROM day_tally WHERE day >= ?1", &days.handle) ==
        SQLITE_OK) {
      days.Bind(1, firstDay);
      while (sqlite3_step(days.handle) == SQLITE_ROW) {
        DayFigures& day = byDay[days.Int(0)];
        day.answers = static_cast<int>(days.Int(1));
        day.right = static_cast<int>(days.Int(2));
        day.minutes = static_cast<double>(days.Int(3)) / 60000.0;
      }
    }
  }
  bool anyDay = false;
  // Counting back from 29 to 0 puts the oldest day first, with a zero entry for each day that has
  // no tally row.
  for (int back = DaysShown - 1; back >= 0; --back) {
    const std::int64_t noon = LocalMidnight(now, back) + 12 * 3600 * 1000;
    DayFigures day;
    if (auto found = byDay.find(DayNumber(noon)); found != byDay.end()) day = found->second;
    day.day = DayText(noon);
    anyDay = anyDay || day.answers > 0 || day.minutes > 0;
    report.days.push_back(day);
  }
  {
    Statement activities;
    // Ordering by area puts each area's activities together, so an area total is started each time
    // the area changes; area totals carry an empty title.
    if (Prepare("SELECT area, title, answers, right FROM activity WHERE answers > 0"
                " ORDER BY area, title",
                &activities.handle) == SQLITE_OK) {
      while (sqlite3_step(activities.handle) == SQLITE_ROW) {
        Accuracy activity{activities.Text(0), activities.Text(1),
                          static_cast<int>(activities.Int(2)), static_cast<int>(activities.Int(3))};
        report.totalAnswers += activity.answers;
        if (report.areas.empty() || report.areas.back().area != activity.area) {
          report.areas.push_back({activity.area, "", 0, 0});
        }
        report.areas.back().answers += activity.answers;
        report.areas.back().right += activity.right;
        report.activities.push_back(std::move(activity));
      }
    }
  }
  {
    Statement missed;
    // Ties in the wrong count are ordered by item text.
    if (Prepare("SELECT i.text, m.area, a.title, m.wrong FROM missed m"
                " JOIN item i ON i.id = m.item JOIN activity a ON a.id = m.activity"
                " ORDER BY m.wrong DESC, i.text LIMIT ?1",
                &missed.handle) == SQLITE_OK) {
      missed.Bind(1, MissedShown);
      while (sqlite3_step(missed.handle) == SQLITE_ROW) {
        report.missed.push_back(
            {missed.Text(0), missed.Text(1), missed.Text(2), static_cast<int>(missed.Int(3))});
      }
    }
  }
  // A journal with no answers and no time on screen yields no days, so Empty() is true.
  if (report.totalAnswers == 0 && !anyDay) report.days.clear();
  return report;
}

// learningDays counts every day_tally row ever kept, while the stars count only days from this
// week's Monday on.
ChildSummary Journal::Summary(std::int64_t now) {
  ChildSummary summary;
  if (!Open()) return summary;
  std::tm local = LocalTime(now);
  // Days since Monday: Sunday (0) gives 6, Monday gives 0, Wednesday gives 2.
  const int sinceMonday = (local.tm_wday + 6) % 7;
  Statement days;
  // CASE without ELSE yields NULL for earlier days, which sum skips; coalesce gives 0 when no row
  // qualifies.
  if (Prepare("SELECT count(*), coalesce(sum(CASE WHEN day >= ?1 THEN right END), 0)"
              " FROM day_tally",
              &days.handle) == SQLITE_OK) {
    days.Bind(1, DayNumber(LocalMidnight(now, sinceMonday) + 12 * 3600 * 1000));
    if (sqlite3_step(days.handle) == SQLITE_ROW) {
      summary.learningDays = static_cast<int>(days.Int(0));
      summary.starsThisWeek = static_cast<int>(days.Int(1));
    }
  }
  return summary;
}

bool Journal::Clear() {
  if (!Open()) return false;
  // All six tables are emptied in one transaction, item and activity included.
  lastError_ = sqlite3_exec(db_,
                            "BEGIN IMMEDIATE; DELETE FROM answer; DELETE FROM visit;"
                            " DELETE FROM day_tally; DELETE FROM missed;"
                            " DELETE FROM item; DELETE FROM activity; COMMIT;",
                            nullptr, nullptr, nullptr);
  if (lastError_ != SQLITE_OK) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Log(std::string("not cleared: ") + sqlite3_errstr(lastError_));
    return false;
  }
  // The deleted pages must not linger in the file or in its write-ahead log.
  lastError_ =
      sqlite3_exec(db_, "VACUUM; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
  if (lastError_ != SQLITE_OK) Log(std::string("not compacted: ") + sqlite3_errstr(lastError_));
  return true;
}

namespace {

// The settings path the journal was made for; when the path in use changes, the journal is
// replaced.
struct JournalState {
  std::string settingsPath;
  std::shared_ptr<Journal> journal;
};

std::string SettingsPathInUse() {
  const auto& ini = Shell().SettingsIni;
  // The open Set.ini's name, or the user folder's Set.ini when none is open.
  return ini ? ini->FileName() : UserFile("Set.ini");
}

}  // namespace

Journal& CurrentJournal() {
  auto& state = platform::ModuleState<JournalState>();
  std::string settings = SettingsPathInUse();
  // Replacing the shared_ptr destroys the previous Journal and closes its connection, so a
  // reference from an earlier call must not be kept across a change of settings file.
  if (!state.journal || state.settingsPath != settings) {
    std::string resolved = platform::ResolvePath(settings);
    // Keeps the trailing '/'; a path without '/' gives an empty folder and a bare file name, which
    // Open then refuses.
    std::string folder = resolved.substr(0, resolved.find_last_of('/') + 1);
    state.journal = std::make_shared<Journal>(folder + FileName);
    state.settingsPath = settings;
  }
  return *state.journal;
}

std::int64_t WallClockMs() {
  using namespace std::chrono;
  // System clock in milliseconds since the epoch, the same scale as the at fields.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ChildSummary ChildLearningSummary() {
  return CurrentJournal().Summary(WallClockMs());
}

}  // namespace services
