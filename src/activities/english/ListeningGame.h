#pragma once
// The listening game: a letter is spoken, four letters drift down on round
// backdrops, and the child clicks the one heard.
#include <array>
#include <string>

#include "platform/Control.h"
#include "platform/Movie.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace english {

class ListeningGame : public services::ActivityForm {
 public:
  ListeningGame();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  platform::Image imga, imgb, imgc, imgd;
  platform::Label lbla, lblb, lblc, lbld;
  platform::Panel pnlbottom;
  platform::Label lblstate;
  platform::Button btnreturn;
  platform::Movie flashword;
  platform::Timer Timer1;
  platform::Timer Timer2;
  platform::Timer tmrok;

  const std::string& CurrentLetter() const { return letter_; }

 private:
  void LayOut();
  void StartTurn();
  void lblaClick(platform::Label& label);
  void Timer1Timer();
  void Timer2Timer();
  void tmrokTimer();
  void ShowProgress();
  void ShowLetters(bool visible);

  std::array<platform::Image*, 4> pictures_;
  std::array<platform::Label*, 4> labels_;
  std::string letter_;
  services::ScoreKeeper score_;
};

}  // namespace english
