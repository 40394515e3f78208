/*
 * Random-step tester for the program without a screen. RunMonkey builds a Monkey, which starts a
 * HeadlessSession, picks script steps from a seeded generator and runs each one through the script
 * parser and runner. After each step it checks that some window is still on screen; it checks
 * Set.ini at each restart and at the end, and the SQLite journal at the end. Steps go to a replay
 * file that is emptied at each start, and a crash note is prepared before each step for fatal
 * signals. The transcript is read back after each step to learn saved settings, shown windows and
 * movie variables, which later choices and checks use. The first failure stops the run.
 */
#include "frontend/headless/Monkey.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "frontend/headless/Script.h"
#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Form.h"
#include "platform/IniFile.h"
#include "platform/Movie.h"
#include "platform/TextEncoding.h"
#include "services/ActivityForm.h"
#include "services/UserFolder.h"

#if defined(__SANITIZE_ADDRESS__)
// Defined when built with AddressSanitizer; the crash note then goes through the sanitizer's death
// callback instead of signal handlers.
#define QINGHE_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QINGHE_MONKEY_ASAN 1
#endif
#endif
#ifdef QINGHE_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace headless {
namespace {

// ---------------------------------------------------------------------------
// What a crash prints: set before every step, written without allocating.

char crashNote[1024] = "";

// Only write and strlen on a fixed buffer, so it can run inside a signal handler or death callback
// without allocating.
void WriteCrashNote() {
  ssize_t ignored = write(STDERR_FILENO, crashNote, std::strlen(crashNote));
  (void)ignored;
}

#ifndef QINGHE_MONKEY_ASAN
// After printing, the default action is restored and the signal raised again, so the process still
// dies of the same signal.
void OnFatalSignal(int signal) {
  WriteCrashNote();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void InstallCrashNote() {
#ifdef QINGHE_MONKEY_ASAN
  __sanitizer_set_death_callback(WriteCrashNote);
#else
  // Only these five fatal signals are caught.
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnFatalSignal);
#endif
}

// ---------------------------------------------------------------------------
// The steps since the last start, on disk as they run.

class ReplayFile {
 public:
  // Creates or truncates the file on construction; a failed open leaves fd_ at -1, and every later
  // write is skipped.
  explicit ReplayFile(std::string path) : path_(std::move(path)) {
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  ~ReplayFile() {
    if (fd_ >= 0) close(fd_);
  }
  ReplayFile(const ReplayFile&) = delete;
  ReplayFile& operator=(const ReplayFile&) = delete;

  const std::string& Path() const { return path_; }
  void Begin(const std::string& header) {
    // Empties and rewinds the file, so each start's steps replace the last start's. Writes go
    // straight to the descriptor without a buffer, so everything written is already on disk if the
    // process crashes.
    if (fd_ >= 0 && ftruncate(fd_, 0) == 0) lseek(fd_, 0, SEEK_SET);
    Put(header);
  }
  void Put(const std::string& text) {
    if (fd_ < 0) return;
    ssize_t ignored = write(fd_, text.data(), text.size());
    (void)ignored;
  }

 private:
  std::string path_;
  int fd_ = -1;
};

// ---------------------------------------------------------------------------
// The settings file as the monkey expects to find it.

const char* const kMissing = "(missing)";

using SettingKey = std::pair<std::string, std::string>;  // section, key, lower case

// ASCII only; the bytes of UTF-8 characters are left unchanged.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

// Only spaces and tabs count as blanks; an all-blank string gives an empty one.
std::string TrimBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A value as the file keeps it: one line, code page 936, no surrounding
// blanks, no enclosing quotes.
std::string AsStored(const std::string& value) {
  // Line breaks are dropped, the text takes a lossy round trip through GBK, and then one pair of
  // matching outer quotes is removed: "'abc'\r\n" becomes abc.
  std::string line;
  for (char c : value) {
    if (c != '\r' && c != '\n') line += c;
  }
  std::string text = TrimBlanks(platform::GbkToUtf8Lossy(platform::Utf8ToGbkLossy(line)));
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

// Raw lines with a trailing CR removed; a file that cannot be opened gives an empty list.
std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Every section and key of the file with the names as written, first one wins.
std::map<SettingKey, std::pair<std::string, std::string>> KeysIn(const std::string& path) {
  // The map key is the section and key in lower case; the mapped pair keeps the names as written,
  // so IniFile can be asked with them. emplace keeps the first spelling when a later line differs
  // only in case. Non-ASCII names and lines before any section header are skipped.
  std::map<SettingKey, std::pair<std::string, std::string>> keys;
  std::ifstream in(path, std::ios::binary);
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string text = TrimBlanks(line);
    if (!text.empty() && text[0] == '[') {
      // A header without ']' takes the rest of the line as the section name.
      std::size_t close = text.find(']');
      section =
          TrimBlanks(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      continue;
    }
    // The key is cut from the untrimmed line; lines without '=' are skipped.
    std::size_t equals = line.find('=');
    if (equals == std::string::npos || section.empty()) continue;
    std::string key = TrimBlanks(line.substr(0, equals));
    if (key.empty() || !platform::IsAscii(key) || !platform::IsAscii(section)) continue;
    keys.emplace(SettingKey{LowerAscii(section), LowerAscii(key)}, std::pair{section, key});
  }
  return keys;
}

// ---------------------------------------------------------------------------
// Transcript lines, read back for what the program saved and which movie
// variables it reads.

std::string Unescape(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      text += field[i];
      continue;
    }
    char c = field[++i];
    text += c == 't' ? '\t' : c == 'r' ? '\r' : c == 'n' ? '\n' : c;
  }
  return text;
}

// Splits at every tab, so n tabs give n + 1 fields, empty ones included; on the last field tab is
// npos and substr takes the rest of the line.
std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(Unescape(line.substr(start, tab - start)));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// ---------------------------------------------------------------------------

const char* const kJunkTexts[] = {"",
                                  " ",
                                  "0",
                                  "-1",
                                  "1",
                                  "2",
                                  "7",
                                  "99",
                                  "2147483648",
                                  "-2147483649",
                                  "1e9",
                                  "0x1F",
                                  "abc",
                                  "NaN",
                                  "true",
                                  "false",
                                  "小狗",
                                  "认识动物",
                                  "🐶🐱",
                                  "\u202e",
                                  "\xff\xfe",
                                  "é",
                                  "\"",
                                  "\\",
                                  "a b",
                                  "\r\n",
                                  "\t",
                                  "../../etc/passwd",
                                  "..\\..\\Windows\\win.ini",
                                  "Data\\XML\\认识动物.xml",
                                  "file:///etc/passwd",
                                  "%s%n",
                                  "#",
                                  "iListIndex",
                                  "_root",
                                  "prior",
                                  "next"};

// Seventeen entries, which NextStep's Below(17) indexes.
const char* const kKeys[] = {"a",  "Z", "1", " ", "\r", "\n", "\t", "\x08", "\x1b",
                             "小", "é", "🐶", "?", "\"", "\\", "#",  "ab"};

// Holds one run: the options, the seeded generator, the live session, the result, and what has
// been learnt from the transcript. NextStep and its helpers choose steps, Perform runs them, and
// CheckScreen, CheckSettings and CheckJournal test the outcome.
class Monkey {
 public:
  // The generator is seeded from options.seed, so the same seed and the same program choose the
  // same steps; without a replay path, a file named after the seed in the temp folder is used.
  Monkey(const MonkeyOptions& options, std::function<void()> start, std::ostream& log)
      : options_(options),
        start_(std::move(start)),
        log_(log),
        random_(options.seed),
        replay_(options.replayPath.empty() ? DefaultReplayPath(options.seed) : options.replayPath) {
  }

  MonkeyResult Run();

 private:
  static std::string DefaultReplayPath(std::uint32_t seed) {
    return (std::filesystem::temp_directory_path() /
            ("qinghe-monkey-" + std::to_string(seed) + ".txt"))
        .string();
  }
  std::string SettingsPath() const { return services::UserFile("Set.ini"); }

  // Running steps.
  void Restart();
  void Perform(const std::string& line);
  void RunModal(const std::function<bool()>& done);
  void StepAndCheck();
  void Observe();
  void Fail(const std::string& problem);

  // Checks.
  bool SomethingOnScreen() const;
  void CheckScreen();
  void CheckSettings();
  void CheckJournal();

  // Choosing steps.
  std::string NextStep(platform::Form* only);
  std::vector<platform::Form*> Reachable() const;
  std::string CommandStep(platform::Form& form);
  std::string VariableStep(platform::Form& form);
  std::string ControlStep(platform::Form& form);
  std::string DragStep(platform::Form& form, platform::Control& control);
  std::string WaitStep();
  std::string AnswerStep();
  std::string PickStep();
  void FindPictures();
  std::string Argument();

  // Below(n) is uniform over 0 to n - 1 and gives 0 when n is 0 or below; Between includes both
  // ends.
  int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    // Every caller here makes sure the vector is not empty first; with an empty one, Below gives 0
    // and the index would be past the end.
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

  MonkeyOptions options_;
  std::function<void()> start_;
  std::ostream& log_;
  std::mt19937 random_;
  ReplayFile replay_;

  // Every session writes to this stream; Observe empties it.
  std::ostringstream transcript_;
  std::unique_ptr<HeadlessSession> session_;
  MonkeyResult result_;
  // The last reportSteps steps, printed when a run fails.
  std::deque<std::string> recent_;
  // What the program saved, and the entries the file held before the first start.
  std::map<SettingKey, std::string> saved_;
  // Values the file held before the first start, by lower-case section and key.
  std::map<SettingKey, std::string> original_;
  // Lines present before the first start, which CheckSettings accepts whatever their form.
  std::set<std::string> originalLines_;
  // Movie variables the program set or read, by movie.
  std::map<std::string, std::set<std::string>> variables_;
  // Every command word a form offered, and separately those actually sent, each stored as "form
  // word".
  std::set<std::string> allWords_;
  std::set<std::string> wordsSent_;
  // Up to 20 picture paths from FindPictures.
  std::vector<std::string> pictures_;
  // Form names, the one shown last at the end: a window shown later lies on top.
  std::vector<std::string> shown_;
  // Every window name ever shown, counted in the summary.
  std::set<std::string> windowsShown_;
};

// Pictures a child might pick for the photo card: some from the data folder.
void Monkey::FindPictures() {
  std::error_code error;
  // Walks the data folder recursively and skips folders it may not read; any error ends the walk,
  // and so does the twentieth picture. Extensions are compared in lower case, so .PNG counts.
  std::filesystem::recursive_directory_iterator entry(
      platform::App().AppDir() + "Data", std::filesystem::directory_options::skip_permission_denied,
      error);
  for (;
       !error && entry != std::filesystem::recursive_directory_iterator() && pictures_.size() < 20;
       entry.increment(error)) {
    std::string extension = LowerAscii(entry->path().extension().string());
    if (extension == ".png" || extension == ".jpg" || extension == ".bmp") {
      pictures_.push_back(entry->path().string());
    }
  }
}

// The order of steps matters. The app folder is set first so that SettingsPath resolves. The
// file's values and lines are recorded before the first start. Checks run only while no failure is
// recorded. CheckSettings runs while the session still exists; CheckJournal runs after the session
// is destroyed.
MonkeyResult Monkey::Run() {
  InstallCrashNote();
  result_.replayPath = replay_.Path();
  log_ << "monkey: seed " << options_.seed << ", " << options_.steps << " steps, steps since the "
       << "last start in " << replay_.Path() << "\n";
  platform::App().SetAppDir(options_.session.appDir);
  std::string settings = SettingsPath();
  for (const auto& [key, names] : KeysIn(settings)) {
    // Each value is read through IniFile with the file's own spelling; a key that reads back as
    // kMissing is not recorded.
    std::string value = platform::IniFile(settings).ReadString(names.first, names.second, kMissing);
    if (value != kMissing) original_[key] = value;
  }
  for (const std::string& line : LinesOf(settings)) originalLines_.insert(line);
  FindPictures();
  // Steps continue until the budget is used up or the first failure.
  Restart();
  while (result_.ok && result_.performed < options_.steps) StepAndCheck();
  if (result_.ok) CheckSettings();
  session_.reset();
  if (result_.ok) CheckJournal();
  // Observing after the session is gone picks up lines written during shutdown.
  Observe();
  if (result_.ok) {
    log_ << "monkey: " << result_.performed << " steps, " << result_.restarts << " restarts, "
         << windowsShown_.size() << " windows shown, " << wordsSent_.size() << " of "
         << allWords_.size() << " command words sent, " << result_.messageBoxes
         << " message boxes, " << result_.modalForms << " modal forms, " << result_.drags
         << " drags (" << result_.dragsOntoPlaces << " onto a place of the same size), "
         << result_.settingsChecked << " saved settings found again, " << result_.journalAnswers
         << " answers in a readable journal\n";
  }
  // Clearing the note makes a later fatal signal print nothing.
  crashNote[0] = '\0';
  return result_;
}

// Checks the settings the old session left, destroys it and counts a restart. It then empties the
// transcript, writes a replay header listing the Set.ini lines this start begins with, and starts
// a fresh session whose first step is "start".
void Monkey::Restart() {
  if (session_) {
    CheckSettings();
    session_.reset();
    ++result_.restarts;
  }
  Observe();
  std::ostringstream header;
  header << "# qinghe monkey, seed " << options_.seed << ", start " << result_.restarts
         << " after step " << result_.performed << "; Set.ini at this start:\n";
  std::ifstream settings(SettingsPath(), std::ios::binary);
  for (std::string line; std::getline(settings, line);) header << "#   " << line << "\n";
  replay_.Begin(header.str());
  recent_.clear();
  session_ = std::make_unique<HeadlessSession>(transcript_, start_, options_.session);
  // Replaces the session's own modal loop, so modal forms are driven by random steps instead of a
  // script.
  session_->Backend().SetModalLoop([this](const std::function<bool()>& done) { RunModal(done); });
  Perform("start");
}

// Counts the step and writes it to the replay file before running it, so a crash during the step
// still leaves it on disk. Each step runs through a new ScriptRunner over the same session, and
// any exception that escapes becomes a failure.
void Monkey::Perform(const std::string& line) {
  ++result_.performed;
  replay_.Put(line + "\n");
  recent_.push_back(line);
  // Keeps at most reportSteps lines, dropping the oldest.
  if (recent_.size() > static_cast<std::size_t>(options_.reportSteps)) recent_.pop_front();
  // crashNote has a fixed size; snprintf cuts a long path to fit.
  std::snprintf(crashNote, sizeof(crashNote),
                "\nmonkey: the program crashed at step %ld (seed %u); the steps since the last "
                "start are in %s\n",
                result_.performed, options_.seed, replay_.Path().c_str());
  std::vector<Step> steps;
  ScriptError error;
  if (!ParseScript(line, steps, error)) {
    Fail("the monkey wrote a step the parser refuses: " + error.message);
    return;
  }
  try {
    ScriptRunner runner(*session_, start_);
    if (!runner.Run(steps, error)) Fail("a step could not be done: " + error.message);
  } catch (const std::exception& exception) {
    Fail(std::string("an exception escaped the program: ") + exception.what());
  } catch (...) {
    Fail("an exception escaped the program");
  }
  // Observing after each step lets the next choice see newly shown windows and new variable names.
  Observe();
}

// A modal form runs the next steps, aimed at it, until it ends.
void Monkey::RunModal(const std::function<bool()>& done) {
  // Runs until a failure, the end of the step budget, the program's termination, or done()
  // reporting that the modal form has ended. Steps go to the last visible modal form in Forms()
  // order, or to any reachable form when none is found.
  while (result_.ok && result_.performed < options_.steps && !session_->Terminated() && !done()) {
    platform::Form* modal = nullptr;
    for (platform::Form* form : platform::App().Forms()) {
      if (form->Modal() && form->Visible()) modal = form;
    }
    Perform(NextStep(modal));
    // The screen is not checked once done() is true, since the modal form has just ended.
    if (result_.ok && !done()) CheckScreen();
  }
}

// A terminated program is restarted instead of being stepped; termination is tested again after
// the step so that CheckScreen never looks at a program that has ended.
void Monkey::StepAndCheck() {
  if (session_->Terminated()) {
    Restart();
    return;
  }
  Perform(NextStep(nullptr));
  if (!result_.ok || session_->Terminated()) return;
  CheckScreen();
}

// Transcript lines are tab-separated: field 1 is the subject and field 2 the event. An ini write
// stores the last value per lower-case section and key. A show moves the form to the end of
// shown_, so the order follows stacking. get and set record at most 200 variable names per movie.
void Monkey::Observe() {
  std::istringstream lines(transcript_.str());
  // Clearing the buffer means each line is read only once.
  transcript_.str({});
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f = TabFields(line);
    if (f.size() < 3) continue;
    const std::string& event = f[2];
    if (event == "write" && f[1] == "ini" && f.size() >= 6) {
      saved_[{LowerAscii(f[3]), LowerAscii(f[4])}] = f[5];
    } else if (event == "show") {
      std::erase(shown_, f[1]);
      shown_.push_back(f[1]);
      windowsShown_.insert(f[1]);
    } else if ((event == "get" || event == "set") && f.size() >= 4) {
      if (variables_[f[1]].size() < 200) variables_[f[1]].insert(f[3]);
    } else if (event == "msgbox") {
      ++result_.messageBoxes;
    } else if (event == "modal") {
      ++result_.modalForms;
    }
  }
}

// Only the first failure is kept and logged; later calls return at once.
void Monkey::Fail(const std::string& problem) {
  if (!result_.ok) return;
  result_.ok = false;
  result_.problem = problem;
  log_ << "monkey: " << problem << "\n  at step " << result_.performed << ", seed " << options_.seed
       << ", after " << result_.restarts << " restarts\n  last steps:\n";
  for (const std::string& line : recent_) {
    // Long steps, with arguments of up to 20000 characters, are cut to 160 characters plus "..."
    // in the log.
    log_ << "    " << (line.size() > 160 ? line.substr(0, 160) + "..." : line) << "\n";
  }
  log_ << "  the steps since the last start (with the Set.ini they started from) are in "
       << replay_.Path() << "\n  replay: qinghe --headless --seed " << options_.seed
       << " --appdir DIR --script " << replay_.Path() << "\n";
}

// ---------------------------------------------------------------------------
// Checks.

bool OnScreen(const platform::Form& form, const platform::Rect& screen) {
  // Visible, not minimized, of non-zero size and at least partly inside the screen: an 800-wide
  // form at Left -799 counts, and at Left -800 it does not.
  return form.Visible() && form.GetWindowState() != platform::WindowState::Minimized &&
         form.Width() > 0 && form.Height() > 0 && form.Left() > -form.Width() &&
         form.Top() > -form.Height() && form.Left() < screen.left + screen.width &&
         form.Top() < screen.top + screen.height;
}

bool Monkey::SomethingOnScreen() const {
  auto& app = platform::App();
  if (app.Minimized()) return true;  // the task bar brings it back
  platform::Rect screen = app.Screen();
  for (platform::Form* form : app.Forms()) {
    if (OnScreen(*form, screen)) return true;
  }
  return false;
}

// Parking and getting back take a 20 ms timer: a window may be away for that long.
void Monkey::CheckScreen() {
  // A missing main form is a failure at once.
  if (!platform::App().MainForm()) {
    Fail("the main form is gone while the program runs on");
    return;
  }
  if (SomethingOnScreen()) return;
  // Otherwise one 100 ms wait, run as a counted step, gives a parked window time to come back;
  // only after that is a failure recorded, listing each form with its state and bounds.
  Perform("wait 100");
  if (!result_.ok || session_->Terminated() || SomethingOnScreen()) return;
  std::ostringstream forms;
  for (platform::Form* form : platform::App().Forms()) {
    forms << " " << form->Name() << (form->Visible() ? "(shown " : "(hidden ") << form->Left()
          << "," << form->Top() << " " << form->Width() << "x" << form->Height() << ")";
  }
  Fail("no window is left on the screen:" + forms.str());
}

// Whatever the steps did (clearing it among them), the journal the program
// leaves behind opens, passes SQLite's own check and can be read.
void Monkey::CheckJournal() {
  std::string path = services::UserFile("journal.db");
  // No journal file is not a failure.
  if (!platform::FileExists(path)) return;
  sqlite3* db = nullptr;
  std::string problem;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    problem = "does not open";
  } else {
    sqlite3_stmt* check = nullptr;
    // The integrity check must run, give a row, and that first row must read exactly "ok".
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK ||
        sqlite3_step(check) != SQLITE_ROW ||
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != "ok") {
      problem = "fails its integrity check";
    }
    sqlite3_finalize(check);
    sqlite3_stmt* count = nullptr;
    // The table is counted only when the check passed; otherwise count stays null and the branch
    // below is skipped.
    if (problem.empty() &&
        (sqlite3_prepare_v2(db, "SELECT count(*) FROM answer", -1, &count, nullptr) != SQLITE_OK ||
         sqlite3_step(count) != SQLITE_ROW)) {
      problem = "cannot be read";
    } else if (count) {
      // The row count appears in the final summary.
      result_.journalAnswers = sqlite3_column_int64(count, 0);
    }
    sqlite3_finalize(count);
  }
  sqlite3_close(db);
  if (!problem.empty()) Fail("the journal " + path + " " + problem);
}

void Monkey::CheckSettings() {
  // Every line is one the file held before, or one of the two kinds a write makes.
  for (const std::string& line : LinesOf(SettingsPath())) {
    // A line passes if, once trimmed, it is a bracketed header or has '=' somewhere after its
    // first character, or if it was in the file before the first start.
    std::string text = TrimBlanks(line);
    bool section = !text.empty() && text.front() == '[' && text.back() == ']';
    bool entry = text.find('=') != std::string::npos && text.front() != '=';
    if (!section && !entry && !originalLines_.count(line)) {
      Fail("Set.ini holds a line the program cannot have written: '" + line + "'");
      return;
    }
  }
  // The expected values are the file's original entries, overlaid by every value the program was
  // seen writing, each as AsStored would leave it.
  std::map<SettingKey, std::string> expected = original_;
  for (const auto& [key, value] : saved_) expected[key] = AsStored(value);
  auto names = KeysIn(SettingsPath());
  platform::IniFile settings(SettingsPath());
  for (const auto& [key, value] : expected) {
    auto found = names.find(key);
    // Looked up by lower-case key, then read with the file's spelling; a key no longer in the file
    // reads as kMissing.
    std::string stored = found == names.end() ? kMissing
                                              : settings.ReadString(found->second.first,
                                                                    found->second.second, kMissing);
    if (stored != value) {
      Fail("Set.ini lost [" + key.first + "] " + key.second + ": expected '" + value +
           "', found '" + stored + "'");
      return;
    }
    // Counts each matching key for the summary.
    ++result_.settingsChecked;
  }
}

// ---------------------------------------------------------------------------
// Choosing steps.

bool Covers(const platform::Form& upper, const platform::Form& lower) {
  // True when upper's rectangle wholly contains lower's, edges included, so two equal rectangles
  // cover each other.
  return upper.Left() <= lower.Left() && upper.Top() <= lower.Top() &&
         upper.Left() + upper.Width() >= lower.Left() + lower.Width() &&
         upper.Top() + upper.Height() >= lower.Top() + lower.Height();
}

// The windows a child can reach: on the screen and not wholly covered by a
// window above them (stay-on-top windows above the rest, later shown above
// earlier).
std::vector<platform::Form*> Monkey::Reachable() const {
  // height ranks forms: stay-on-top forms add 1000000, then the position in shown_ counts, and a
  // form never seen shown ranks -1 within its tier. A form is left out when it is disabled or when
  // any higher form covers it.
  platform::Rect screen = platform::App().Screen();
  auto height = [&](const platform::Form* form) {
    auto at = std::find(shown_.begin(), shown_.end(), form->Name());
    long order = at == shown_.end() ? -1 : static_cast<long>(at - shown_.begin());
    return (form->StayOnTop() ? 1000000L : 0L) + order;
  };
  std::vector<platform::Form*> onScreen;
  for (platform::Form* form : platform::App().Forms()) {
    if (OnScreen(*form, screen)) onScreen.push_back(form);
  }
  std::vector<platform::Form*> forms;
  for (platform::Form* form : onScreen) {
    bool covered = std::any_of(onScreen.begin(), onScreen.end(), [&](platform::Form* other) {
      return other != form && height(other) > height(form) && Covers(*other, *form);
    });
    if (!covered && form->Enabled()) forms.push_back(form);
  }
  return forms;
}

std::string Monkey::NextStep(platform::Form* only) {
  // While the program is minimized, 70% of steps either restore it (half of them) or wait.
  if (platform::App().Minimized() && Chance(0.7)) return Chance(0.5) ? "restore" : WaitStep();
  std::vector<platform::Form*> forms = only ? std::vector<platform::Form*>{only} : Reachable();
  // Out of 100: 0–11 wait, 12–15 answer, 16 pick, 17 restore, 18–57 command, 58–67 variable, 68–70
  // key, 71–95 control, 96–97 minimize and 98–99 close; with no form to aim at, the step always
  // waits.
  int roll = Below(100);
  if (forms.empty() || roll < 12) return WaitStep();
  if (roll < 16) return AnswerStep();
  if (roll < 17) return PickStep();
  if (roll < 18) return "restore";
  platform::Form& form = *Pick(forms);
  if (roll < 58) return CommandStep(form);
  if (roll < 68) return VariableStep(form);
  if (roll < 71) return "key " + QuoteField(form.Name()) + " " + QuoteField(kKeys[Below(17)]);
  if (roll < 96) return ControlStep(form);
  if (roll < 98) return "minimize " + QuoteField(form.Name());
  return "close " + QuoteField(form.Name());
}

// The movies of a form, as script addresses: the form's own and its players.
std::vector<std::string> MovieAddresses(platform::Form& form) {
  // Only direct movie children are listed; the one named Flashbg is addressed by the form name
  // alone, and the others as form.child.
  std::vector<std::string> addresses;
  for (platform::Control* child : form.Children()) {
    if (child->Kind() != platform::ControlKind::Movie) continue;
    addresses.push_back(child->Name() == "Flashbg" ? form.Name()
                                                   : form.Name() + "." + child->Name());
  }
  return addresses;
}

// Only activity forms offer words, and all of them go into allWords_ whatever is sent. A form with
// no movie falls back to a control step.
std::string Monkey::CommandStep(platform::Form& form) {
  std::vector<std::string> words;
  if (auto* activity = dynamic_cast<services::ActivityForm*>(&form)) {
    words = activity->Commands().Words();
  }
  for (const std::string& word : words) allWords_.insert(form.Name() + " " + word);
  std::vector<std::string> movies = MovieAddresses(form);
  if (movies.empty()) return ControlStep(form);
  std::string word;
  // With no words, or 5% of the time, the word is either a junk argument or a lower-cased known
  // word ("btnexit" when there is none), half and half, and it is not counted as sent.
  if (words.empty() || Chance(0.05)) {
    word = Chance(0.5) ? Argument() : LowerAscii(words.empty() ? "btnexit" : Pick(words));
  } else {
    word = Pick(words);
    wordsSent_.insert(form.Name() + " " + word);
  }
  std::string line = "cmd " + QuoteField(Pick(movies)) + " " + QuoteField(word);
  // 60% of commands carry one random argument.
  if (Chance(0.6)) line += " " + QuoteField(Argument());
  return line;
}

std::string Monkey::VariableStep(platform::Form& form) {
  std::vector<std::string> movies = MovieAddresses(form);
  if (movies.empty()) return ControlStep(form);
  std::string movie = Pick(movies);
  // Variables of a form's own movie are recorded under form.Flashbg, so a bare form address is
  // widened to match.
  std::string subject = movie.find('.') == std::string::npos ? movie + ".Flashbg" : movie;
  std::vector<std::string> names;
  auto known = variables_.find(subject);
  if (known != variables_.end()) names.assign(known->second.begin(), known->second.end());
  // Known names are used 95% of the time when there are any; an empty junk name becomes "junk".
  std::string name = names.empty() || Chance(0.05) ? Argument() : Pick(names);
  if (name.empty()) name = "junk";
  return "var " + QuoteField(movie) + " " + QuoteField(name) + " " + QuoteField(Argument());
}

// Depth first over visible children only; a hidden control's children are skipped along with it.
void Collect(platform::Control& control, std::vector<platform::Control*>& into) {
  for (platform::Control* child : control.Children()) {
    if (!child->Visible()) continue;
    into.push_back(child);
    Collect(*child, into);
  }
}

std::string Monkey::ControlStep(platform::Form& form) {
  // The form itself is also a possible target.
  std::vector<platform::Control*> controls{&form};
  Collect(form, controls);
  platform::Control& control = *Pick(controls);
  std::string target = QuoteField(form.Name()) + " " + QuoteField(control.Name());
  auto* items = dynamic_cast<platform::ItemsControl*>(&control);
  int roll = Below(100);
  // For list controls, 40% of the time: a row from 0 to Count (one past the last) in 80% of cases,
  // otherwise from -3 to Count + 3.
  if (items && roll < 40) {
    int row = Chance(0.8) ? Below(items->Count() + 1) : Between(-3, items->Count() + 3);
    return "click " + target + " " + std::to_string(row);
  }
  if (roll < 50) return "click " + target;
  // Mouse points may fall up to 20 pixels outside the control.
  int x = Between(-20, control.Width() + 20);
  int y = Between(-20, control.Height() + 20);
  // A control that drags (a jigsaw piece) is dragged half the time, often
  // onto a place of its own size, where it may belong.
  if (control.OnDrag && roll >= 50 && Chance(0.8)) return DragStep(form, control);
  // Rolls below 90, or any roll when the target is the form itself, give a mouse action; the rest
  // drag.
  if (roll < 90 || &control == &form) {
    static const char* actions[] = {"move", "down", "up", "dblclick", "rdown", "rup"};
    return "mouse " + target + " " + actions[Below(6)] + " " + std::to_string(x) + " " +
           std::to_string(y);
  }
  return DragStep(form, control);
}

// Controls are dragged within their form; windows are not dragged. A control
// that moves its panel goes, two times in three, a few pixels off a visible
// control of the panel's size.
std::string Monkey::DragStep(platform::Form& form, platform::Control& control) {
  ++result_.drags;
  // For a control with a parent the parent is the piece's panel, and the places looked for match
  // the parent's size.
  const platform::Control* moved = control.Parent() ? control.Parent() : &control;
  std::vector<platform::Control*> places;
  if (control.OnDrag && Chance(0.67)) {
    std::vector<platform::Control*> all;
    Collect(form, all);
    for (platform::Control* other : all) {
      if (other != moved && other->Width() == moved->Width() && other->Height() == moved->Height())
        places.push_back(other);
    }
  }
  // Without a place, the target is a random point from -50 up to the client size.
  int x = Between(-50, form.ClientWidth());
  int y = Between(-50, form.ClientHeight());
  if (!places.empty()) {
    ++result_.dragsOntoPlaces;
    const platform::Control& place = *Pick(places);
    // A place is hit within 4 pixels of its top-left corner.
    x = place.Left() + Between(-4, 4);
    y = place.Top() + Between(-4, 4);
  }
  return "drag " + QuoteField(form.Name()) + " " + QuoteField(control.Name()) + " " +
         std::to_string(x) + " " + std::to_string(y);
}

std::string Monkey::WaitStep() {
  int roll = Below(10);
  // Waits: 40% from 0 to 30 ms, 30% from 31 to 600 ms and 30% from 601 to 6000 ms.
  int milliseconds = roll < 4 ? Between(0, 30) : roll < 7 ? Between(31, 600) : Between(601, 6000);
  return "wait " + std::to_string(milliseconds);
}

std::string Monkey::AnswerStep() {
  static const char* answers[] = {"ok", "cancel", "yes", "no"};
  return std::string("answer ") + answers[Below(4)];
}

std::string Monkey::PickStep() {
  int roll = Below(5);
  // One in five picks cancel, and every pick does when no pictures were found; the rest are split
  // between a missing file, the app folder itself and a found picture (two in five).
  if (roll == 0 || pictures_.empty()) return "pick cancel";
  if (roll == 1) return "pick " + QuoteField("/nonexistent/小狗.png");
  if (roll == 2) return "pick " + QuoteField(options_.session.appDir);
  return "pick " + QuoteField(Pick(pictures_));
}

// 60% junk text, 15% an integer from -5 to 60, 10% a known command word, 10% from 1 to 12
// printable ASCII characters, and 5% a run of 1000 to 20000 'x' or '9'. With no known words yet,
// rolls 75–84 fall through to random text.
std::string Monkey::Argument() {
  int roll = Below(100);
  if (roll < 60) return kJunkTexts[Below(static_cast<int>(std::size(kJunkTexts)))];
  if (roll < 75) return std::to_string(Between(-5, 60));
  if (roll < 85 && !allWords_.empty()) {
    auto word = allWords_.begin();
    std::advance(word, Below(static_cast<int>(allWords_.size())));
    // Words are stored as "form word", so the text after the first space is the word.
    return word->substr(word->find(' ') + 1);
  }
  if (roll < 95) {
    std::string text;
    int length = Between(1, 12);
    for (int i = 0; i < length; ++i) text += static_cast<char>(Between(32, 126));
    return text;
  }
  return std::string(static_cast<std::size_t>(Between(1000, 20000)), Chance(0.5) ? 'x' : '9');
}

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options, std::function<void()> start,
                       std::ostream& log) {
  Monkey monkey(options, std::move(start), log);
  return monkey.Run();
}

}  // namespace headless
