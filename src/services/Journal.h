#pragma once
// The learning journal: every answer a child gives and every visit to a
// practice screen, kept in a local SQLite database beside the Set.ini in use.
// Recording never blocks or fails a screen: a record that cannot be written
// (full disk, read-only folder, locked database) is lost with one line in the
// log, and a damaged file is moved aside and a fresh one started.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

// Where an answer or a visit happened: the area and the activity as a reader
// sees them, and the form name.
struct JournalActivity {
  std::string area;   // "看图认物"
  std::string title;  // "看图认物练习"
  std::string form;   // "frmktrw_lianxi"
};

struct JournalAnswer {
  std::int64_t at = 0;  // wall clock, milliseconds since 1970 (UTC)
  JournalActivity activity;
  std::string item;  // the item asked: its text or a stable key
  bool right = false;
  std::int64_t milliseconds = 0;  // from the question being shown to the answer
};

enum class VisitEvent { Open = 1, Close = 0 };

struct JournalVisit {
  std::int64_t at = 0;
  JournalActivity activity;
  VisitEvent event = VisitEvent::Open;
  std::int64_t milliseconds = 0;  // a close: how long the screen was open
};

// What the report shows.
struct DayFigures {
  std::string day;  // "2026-12-13", local time
  int answers = 0;
  int right = 0;
  double minutes = 0;
};
struct Accuracy {
  std::string area;
  std::string title;  // empty for a whole area
  int answers = 0;
  int right = 0;
};
struct MissedItem {
  std::string item;
  std::string area;
  std::string title;
  int wrong = 0;
};
struct JournalReport {
  std::vector<DayFigures> days;  // the last 30 days, oldest first, every day present
  std::vector<Accuracy> areas;
  std::vector<Accuracy> activities;
  std::vector<MissedItem> missed;  // the 20 items most often answered wrong
  int totalAnswers = 0;
  bool Empty() const { return totalAnswers == 0 && days.empty(); }
};

// The child's summary for the photo card.
struct ChildSummary {
  int learningDays = 0;   // days with any answer or visit
  int starsThisWeek = 0;  // right answers since Monday 00:00, local time
};

class Journal {
 public:
  // The schema this program writes; older files are migrated when opened.
  static constexpr int SchemaVersion = 3;

  explicit Journal(std::string path);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::string& Path() const { return path_; }

  // One short transaction each; false (and one log line) when the record is lost.
  bool Record(const JournalAnswer& answer);
  bool Record(const JournalVisit& visit);

  // `now` in wall-clock milliseconds; days are counted in local time.
  JournalReport Report(std::int64_t now);
  ChildSummary Summary(std::int64_t now);
  // Deletes every record and gives the space back (VACUUM).
  bool Clear();

  // Where the lines of lost records go (standard error unless set).
  using LogSink = std::function<void(const std::string& line)>;
  static void SetLogSink(LogSink sink);

 private:
  bool Open();
  void Close();
  bool Migrate();
  bool Write(const std::function<bool()>& statements);
  void MoveAside();
  void Log(const std::string& what);
  int Prepare(const char* sql, sqlite3_stmt** statement);
  std::int64_t ActivityId(const JournalActivity& activity);
  std::int64_t ItemId(const std::string& item);

  std::string path_;
  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> statements_;
  int lastError_ = 0;
};

// SQL that fills the empty running tallies from the raw answers and visits:
// what recording one answer at a time keeps (the last schema migration, and
// tools that write answers in bulk).
extern const char* const JournalTallyFill;

// The journal beside the Set.ini in use (in the child's folder, UserFolder(),
// when no Set.ini is open yet), opened on first use.
Journal& CurrentJournal();
// Wall-clock milliseconds, as journal records are stamped.
std::int64_t WallClockMs();
// The child's summary from the journal in use; the photo card shows it.
ChildSummary ChildLearningSummary();

}  // namespace services
