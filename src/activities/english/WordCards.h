#pragma once
// Word cards: one English word at a time with its picture movie, its Chinese
// meaning and an example sentence cut from one long recording; the word is
// spoken at once and its meaning 3.5 s later, automatic play steps on by
// itself, and the rapid display flashes the words in large letters. The
// consolidation and the practice open from here and come back to the word.
#include <optional>
#include <string>

#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ListPlayer.h"
#include "services/Sound.h"

namespace english {

// The picture movie's file stem of a word: each space as "__", then each "-" as "_".
std::string PictureStem(const std::string& word);

// "m:ss.s" as seconds; nothing for text that is not minutes, a colon and a
// decimal number of seconds (read with a "." whatever the locale).
std::optional<double> SentenceTime(const std::string& text);

// Speaks a word or a meaning from Data/sound/word/; text that is not a plain
// file name (it may come from a movie) speaks nothing.
void SpeakWord(const std::string& text);

// The word the cards show, for the consolidation and the practice.
struct CurrentWord {
  std::string word;
  std::string meaning;
};

class WordCards : public services::ListPlayer {
 public:
  WordCards();
  ~WordCards() override;

  platform::Panel pnldcsj;
  platform::Image Image1;
  platform::Label lblword;
  platform::ComboBox cmbrate;
  platform::Panel pnl_bottom;
  platform::Label lblstate;
  platform::Button btnreturn;
  platform::Timer Timer1;
  platform::Timer Timer2;
  platform::Timer Timer4;
  services::SegmentPlayer Sentence;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  const CurrentWord& Current() const { return current_; }
  bool AutoPlay() const { return auto_; }
  // A child screen closed: the picture and the spoken word come back.
  void Return();

 private:
  void LoadWordList();
  void Selected(int row) override;
  void Stepped() override;
  void PlayerPressed() override;
  std::string EndTitle() const override;
  std::string ItemMovie(int row) const override;

  void OpenPractice();
  void OpenConsolidation();
  void ShowCatalogue();
  void ChooseBook();
  void SetAuto(const std::string& args);
  void lblsnd_click();
  void StopSentence();
  void StopMeaning();

  void StartRapidDisplay();
  void Timer1Timer();
  void Timer2Timer();
  void Timer4Timer();
  void cmbnumberChange();
  void lblwordClick();
  void btnreturnClick();
  std::string RowWord(int row) const;

  CurrentWord current_;
  std::string sentence_;
  std::string translation_;
  std::string sentenceStart_;
  std::string sentenceEnd_;
  bool auto_ = false;
};

}  // namespace english
