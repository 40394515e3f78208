#pragma once
// Brain teasers and riddles: one form for both; the caption the puzzle-camp
// menu gives it picks the collection. The child steps through numbered items
// or picks a number; the movie shows the question and, on request, the answer.
#include <memory>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace puzzles {

class BrainTeasers : public services::ActivityForm {
 public:
  BrainTeasers();

  platform::ComboBox cmbnumber;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  struct Item {
    std::string topic;
    std::string answer;
  };
  bool Riddles() const;
  std::string Section() const;
  void LoadItems();
  void PlaceNumberList();
  void ShowItem();
  void Step(int delta);

  std::vector<Item> items_;
  std::unique_ptr<services::ScoreKeeper> score_;
};

}  // namespace puzzles
