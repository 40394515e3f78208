#pragma once
// The phonetic symbols: 48 symbols in thirteen groups, one item movie a group,
// in a list-and-player screen; the read-along screen takes the place of the
// learning screen in the same movie control, and the symbol matching game
// opens from here.
#include <string>
#include <vector>

#include "services/ListPlayer.h"

namespace english {

// The topic of each row: six groups of vowels, then seven of consonants.
const std::vector<std::string>& PhoneticTopics();

class PhoneticSymbols : public services::ListPlayer {
 public:
  PhoneticSymbols();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  std::string EndTitle() const override;
  void Selected(int row) override;
  void OpenMatchingGame();
  void ReadAlong();
  void BackToLearning();
  void SetTopic(int row);
};

}  // namespace english
