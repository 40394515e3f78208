/*
 * Keeps one screen's answer counts, times each answer, and writes open, close and answer events to
 * the trace and the journal. Opened starts both clocks and Closed ends the open one; Asked
 * restarts the answer clock. Count only changes the numbers, and the Hand methods push them into
 * the movie. Answer does both, so a caller that uses Count alone must hand the counts over itself.
 */
#include "services/ScoreKeeper.h"

#include "platform/Guard.h"
#include "platform/Scheduler.h"
#include "platform/Trace.h"

namespace services {
namespace {

std::int64_t ProgramNow() {
  return platform::Scheduler::Instance().Now();
}

}  // namespace

ScoreKeeper::ScoreKeeper(platform::Movie& movie, JournalActivity activity, ScoreNames names)
    : movie_(movie), activity_(std::move(activity)), names_(std::move(names)) {}

void ScoreKeeper::Opened() {
  openedAt_ = ProgramNow();
  // The first answer before any Asked is timed from the opening.
  askedAt_ = openedAt_;
  platform::Trace(activity_.form, "journal", {"open", activity_.area, activity_.title});
  platform::guarded([&] {
    CurrentJournal().Record(JournalVisit{WallClockMs(), activity_, VisitEvent::Open, 0});
  });
}

void ScoreKeeper::Closed() {
  // A Closed without an Opened, or a second Closed, records nothing.
  if (openedAt_ < 0) return;
  std::int64_t open = ProgramNow() - openedAt_;
  openedAt_ = -1;
  platform::Trace(activity_.form, "journal",
                  {"close", activity_.area, activity_.title, std::to_string(open)});
  platform::guarded([&] {
    CurrentJournal().Record(JournalVisit{WallClockMs(), activity_, VisitEvent::Close, open});
  });
}

void ScoreKeeper::Zero() {
  total_ = right_ = wrong_ = 0;
}

void ScoreKeeper::Asked(std::string item) {
  item_ = std::move(item);
  askedAt_ = ProgramNow();
}

void ScoreKeeper::Count(bool right) {
  ++total_;
  // Exactly one of right and wrong moves with total, so after Zero, total equals right plus wrong.
  ++(right ? right_ : wrong_);
  // The time from the last Asked, or from Opened if Asked has not been called; e.g. asked at 1000
  // and answered at 3500 gives 2500.
  std::int64_t took = ProgramNow() - askedAt_;
  platform::Trace(activity_.form, "journal",
                  {"answer", activity_.area, activity_.title, item_, right ? "right" : "wrong",
                   std::to_string(took)});
  platform::guarded([&] {
    CurrentJournal().Record(JournalAnswer{WallClockMs(), activity_, item_, right, took});
  });
}

void ScoreKeeper::Answer(bool right) {
  Count(right);
  HandTotal();
  if (right) {
    HandRight();
  } else {
    HandWrong();
  }
}

void ScoreKeeper::HandTotal() {
  Hand(names_.total, total_);
}

void ScoreKeeper::HandRight() {
  Hand(names_.right, right_);
}

void ScoreKeeper::HandWrong() {
  Hand(names_.wrong, wrong_);
}

void ScoreKeeper::HandCounts() {
  HandTotal();
  HandRight();
  HandWrong();
}

void ScoreKeeper::Hand(const std::string& name, int count) {
  // An empty name leaves the movie untouched, so unshown counts cost nothing.
  if (!name.empty()) movie_.SetVariable(name, std::to_string(count));
}

}  // namespace services
