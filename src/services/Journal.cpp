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

namespace services {
namespace {

constexpr const char* FileName = "journal.db";
constexpr int BusyMilliseconds =
    25;  // a second program holding the lock costs one record, not a stall
constexpr int DaysShown = 30;
constexpr int MissedShown = 20;

// Each step turns the schema of the version before it into its own version.
struct Migration {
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
};

Journal::LogSink& Sink() {
  static Journal::LogSink sink;
  return sink;
}

bool Damaged(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool FolderExists(const std::string& file) {
  std::string folder = file.substr(0, file.find_last_of('/') + 1);
  struct stat info {};
  return !folder.empty() && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A prepared statement that finalizes itself.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  ~Statement() { sqlite3_finalize(handle); }
  void Bind(int index, std::int64_t value) { sqlite3_bind_int64(handle, index, value); }
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  std::string Text(int column) const {
    const auto* text = sqlite3_column_text(handle, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(handle, column)))
                : std::string();
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(handle, column); }
};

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
  local.tm_mday -= daysBack;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

std::string DayText(std::int64_t ms) {
  std::tm local = LocalTime(ms);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string StampText(std::int64_t ms) {
  std::tm local = LocalTime(ms);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

Journal::Journal(std::string path) : path_(std::move(path)) {}

Journal::~Journal() {
  Close();
}

void Journal::SetLogSink(LogSink sink) {
  Sink() = std::move(sink);
}

void Journal::Log(const std::string& what) {
  std::string line = "journal " + path_ + ": " + what;
  if (Sink()) {
    Sink()(line);
  } else {
    std::cerr << line << '\n';
  }
}

int Journal::Prepare(const char* sql, sqlite3_stmt** statement) {
  lastError_ = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
  return lastError_;
}

void Journal::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Journal::Open() {
  if (db_) return true;
  if (!FolderExists(path_)) {
    lastError_ = SQLITE_CANTOPEN;
    return false;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    lastError_ =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (lastError_ == SQLITE_OK) {
      sqlite3_busy_timeout(db_, BusyMilliseconds);
      // WAL keeps every committed answer through a killed process; NORMAL
      // skips the flush per commit that would cost milliseconds an answer.
      lastError_ = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr,
                                nullptr, nullptr);
      if (lastError_ == SQLITE_OK && Migrate()) return true;
    }
    bool damaged = Damaged(lastError_);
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
    if (Prepare("PRAGMA user_version", &read.handle) != SQLITE_OK) return false;
    lastError_ = sqlite3_step(read.handle);
    if (lastError_ != SQLITE_ROW) return false;
    version = static_cast<int>(read.Int(0));
  }
  if (version > SchemaVersion) {
    lastError_ = SQLITE_READONLY;  // written by a newer program: left as it is
    Log("written by a newer program (schema " + std::to_string(version) + "), left alone");
    return false;
  }
  for (const Migration& step : Migrations) {
    if (step.version <= version) continue;
    std::string sql = std::string("BEGIN IMMEDIATE;") + step.sql +
                      "PRAGMA user_version=" + std::to_string(step.version) + ";COMMIT;";
    lastError_ = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (lastError_ != SQLITE_OK) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return true;
}

void Journal::MoveAside() {
  std::string aside = path_ + ".damaged-" + StampText(WallClockMs());
  std::rename(path_.c_str(), aside.c_str());
  std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
  std::remove((path_ + "-shm").c_str());
  Log("damaged, moved aside to " + aside + "; a fresh journal is started");
}

bool Journal::Write(const std::function<bool()>& statements) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!Open()) break;
    lastError_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (lastError_ == SQLITE_OK && statements()) {
      lastError_ = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
      if (lastError_ == SQLITE_OK) return true;
    }
    int failure = lastError_;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    lastError_ = failure;
    if (!Damaged(lastError_)) break;
    Close();
    MoveAside();
  }
  Log(std::string("record lost: ") + sqlite3_errstr(lastError_));
  return false;
}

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

bool Journal::Record(const JournalAnswer& answer) {
  return Write([&] {
    std::int64_t activity = ActivityId(answer.activity);
    std::int64_t item = ItemId(answer.item);
    if (activity < 0 || item < 0) return false;
    Statement insert;
    if (Prepare("INSERT INTO answer(at, activity, item, right, ms) VALUES(?1, ?2, ?3, ?4, ?5)",
                &insert.handle) != SQLITE_OK)
      return false;
    insert.Bind(1, answer.at);
    insert.Bind(2, activity);
    insert.Bind(3, item);
    insert.Bind(4, answer.right ? 1 : 0);
    insert.Bind(5, answer.milliseconds);
    return (lastError_ = sqlite3_step(insert.handle)) == SQLITE_DONE;
  });
}

bool Journal::Record(const JournalVisit& visit) {
  return Write([&] {
    std::int64_t activity = ActivityId(visit.activity);
    if (activity < 0) return false;
    Statement insert;
    if (Prepare("INSERT INTO visit(at, activity, event, ms) VALUES(?1, ?2, ?3, ?4)",
                &insert.handle) != SQLITE_OK)
      return false;
    insert.Bind(1, visit.at);
    insert.Bind(2, activity);
    insert.Bind(3, static_cast<std::int64_t>(visit.event));
    insert.Bind(4, visit.milliseconds);
    return (lastError_ = sqlite3_step(insert.handle)) == SQLITE_DONE;
  });
}

JournalReport Journal::Report(std::int64_t now) {
  JournalReport report;
  if (!Open()) return report;
  const std::int64_t since = LocalMidnight(now, DaysShown - 1);
  std::map<std::string, DayFigures> byDay;
  {
    Statement days;
    if (Prepare("SELECT date(at/1000, 'unixepoch', 'localtime') d, count(*), sum(right)"
                " FROM answer WHERE at >= ?1 GROUP BY d",
                &days.handle) == SQLITE_OK) {
      days.Bind(1, since);
      while (sqlite3_step(days.handle) == SQLITE_ROW) {
        DayFigures& day = byDay[days.Text(0)];
        day.answers = static_cast<int>(days.Int(1));
        day.right = static_cast<int>(days.Int(2));
      }
    }
  }
  {
    Statement minutes;
    if (Prepare("SELECT date(at/1000, 'unixepoch', 'localtime') d, sum(ms)"
                " FROM visit WHERE event = 0 AND at >= ?1 GROUP BY d",
                &minutes.handle) == SQLITE_OK) {
      minutes.Bind(1, since);
      while (sqlite3_step(minutes.handle) == SQLITE_ROW) {
        byDay[minutes.Text(0)].minutes = static_cast<double>(minutes.Int(1)) / 60000.0;
      }
    }
  }
  bool anyDay = false;
  for (int back = DaysShown - 1; back >= 0; --back) {
    DayFigures day;
    day.day = DayText(LocalMidnight(now, back) + 12 * 3600 * 1000);
    if (auto found = byDay.find(day.day); found != byDay.end()) {
      day.answers = found->second.answers;
      day.right = found->second.right;
      day.minutes = found->second.minutes;
      anyDay = anyDay || day.answers > 0 || day.minutes > 0;
    }
    report.days.push_back(day);
  }
  {
    Statement activities;
    if (Prepare("SELECT a.area, a.title, s.n, s.r FROM"
                " (SELECT activity, count(*) n, sum(right) r FROM answer GROUP BY activity) s"
                " JOIN activity a ON a.id = s.activity ORDER BY a.area, a.title",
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
    if (Prepare("SELECT i.text, a.area, min(a.title), sum(m.n) c FROM"
                " (SELECT item, activity, count(*) n FROM answer WHERE right = 0"
                "  GROUP BY item, activity) m"
                " JOIN item i ON i.id = m.item JOIN activity a ON a.id = m.activity"
                " GROUP BY m.item, a.area ORDER BY c DESC, i.text LIMIT ?1",
                &missed.handle) == SQLITE_OK) {
      missed.Bind(1, MissedShown);
      while (sqlite3_step(missed.handle) == SQLITE_ROW) {
        report.missed.push_back(
            {missed.Text(0), missed.Text(1), missed.Text(2), static_cast<int>(missed.Int(3))});
      }
    }
  }
  if (report.totalAnswers == 0 && !anyDay) report.days.clear();
  return report;
}

ChildSummary Journal::Summary(std::int64_t now) {
  ChildSummary summary;
  if (!Open()) return summary;
  {
    Statement days;
    if (Prepare("SELECT count(*) FROM (SELECT date(at/1000, 'unixepoch', 'localtime') FROM answer"
                " UNION SELECT date(at/1000, 'unixepoch', 'localtime') FROM visit)",
                &days.handle) == SQLITE_OK &&
        sqlite3_step(days.handle) == SQLITE_ROW) {
      summary.learningDays = static_cast<int>(days.Int(0));
    }
  }
  std::tm local = LocalTime(now);
  int sinceMonday = (local.tm_wday + 6) % 7;
  Statement stars;
  if (Prepare("SELECT count(*) FROM answer WHERE right = 1 AND at >= ?1", &stars.handle) ==
      SQLITE_OK) {
    stars.Bind(1, LocalMidnight(now, sinceMonday));
    if (sqlite3_step(stars.handle) == SQLITE_ROW) {
      summary.starsThisWeek = static_cast<int>(stars.Int(0));
    }
  }
  return summary;
}

bool Journal::Clear() {
  if (!Open()) return false;
  lastError_ = sqlite3_exec(db_,
                            "BEGIN IMMEDIATE; DELETE FROM answer; DELETE FROM visit;"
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

struct JournalState {
  std::string settingsPath;
  std::shared_ptr<Journal> journal;
};

std::string SettingsPathInUse() {
  const auto& ini = Shell().SettingsIni;
  return ini ? ini->FileName() : platform::App().AppDir() + "Data/self/Set.ini";
}

}  // namespace

Journal& CurrentJournal() {
  auto& state = platform::ModuleState<JournalState>();
  std::string settings = SettingsPathInUse();
  if (!state.journal || state.settingsPath != settings) {
    std::string resolved = platform::ResolvePath(settings);
    std::string folder = resolved.substr(0, resolved.find_last_of('/') + 1);
    state.journal = std::make_shared<Journal>(folder + FileName);
    state.settingsPath = settings;
  }
  return *state.journal;
}

std::int64_t WallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ChildSummary ChildLearningSummary() {
  return CurrentJournal().Summary(WallClockMs());
}

}  // namespace services
