#pragma once
// The score of one practice screen: counts total, right and wrong answers,
// hands them to the movie under the form's own variable names, and records
// each answer and each opening and closing of the screen in the journal.
#include <cstdint>
#include <string>

#include "platform/Movie.h"
#include "services/Journal.h"

namespace services {

// The movie variables a form shows its counts in; an empty name is a count
// the movie does not show.
struct ScoreNames {
  std::string total;
  std::string right;
  std::string wrong;
};

class ScoreKeeper {
 public:
  // `activity` names the screen in the journal: area, readable title, form name.
  ScoreKeeper(platform::Movie& movie, JournalActivity activity, ScoreNames names);

  // The screen was opened / closed (recorded with how long it was open).
  void Opened();
  void Closed();

  // Counts := 0; the movie is not told (see HandCounts).
  void Zero();
  // A question is on screen: `item` is what is asked (its text or a stable
  // key); the time to the answer runs from here.
  void Asked(std::string item);
  // Counts an answer to the question asked and records it; the movie is not told.
  void Count(bool right);
  // Count, then hand the movie the total and the count that changed, in that order.
  void Answer(bool right);

  // Each sets its one variable (when the movie shows it) to the count in decimal.
  void HandTotal();
  void HandRight();
  void HandWrong();
  // Total, right, wrong, in this order.
  void HandCounts();

  int Total() const { return total_; }
  int Right() const { return right_; }
  int Wrong() const { return wrong_; }
  const std::string& Item() const { return item_; }

 private:
  void Hand(const std::string& name, int count);

  platform::Movie& movie_;
  JournalActivity activity_;
  ScoreNames names_;
  int total_ = 0;
  int right_ = 0;
  int wrong_ = 0;
  std::string item_;
  std::int64_t askedAt_ = 0;    // program clock
  std::int64_t openedAt_ = -1;  // program clock; -1 while closed
};

}  // namespace services
