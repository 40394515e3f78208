#pragma once
// Learning numbers "数的学习": count the things in a picture, hear a number to
// 100 and find it, and a mixed practice of comparing, sequences and counting;
// beside them four short lessons on a panel. The form makes the questions and
// plays the sounds; the movie takes the choice and says whether it was right.
#include <memory>
#include <string>

#include "platform/Control.h"
#include "platform/Movie.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace math {

class LearningNumbers : public services::ActivityForm {
 public:
  LearningNumbers();

  platform::Panel pnl_dh;
  platform::Button btn_shushu1;
  platform::Button btn_shushu2;
  platform::Button btn_shushu3;
  platform::Button btn_shushu4;
  platform::Button bPlay;
  platform::Button btnclose;
  platform::Timer tim_xueshuzi;
  platform::Timer tim_100rz;

  // The lesson player; hidden until the first lesson.
  platform::Movie& FlashPlay_Main() { return *player_; }

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  void btn_shushuClick(platform::Button& button);
  void bPlayClick();
  void tim_xueshuziTimer();
  void tim_100rzTimer();

 private:
  void StopTimers();
  void ShowQuestion(int frame);
  void ShowNumberPick();
  void NextMixedQuestion();
  void Answered(bool right, platform::Timer* next);
  void PlayTitle();
  void OpenLesson(const std::string& name);
  void ReplaceLessonPlayer(const std::string& lesson);
  void LayOutPanel();

  std::unique_ptr<platform::Movie> player_;
  int playerCommandDepth_ = 0;  // commands of the lesson player being run
  services::ScoreKeeper score_;
};

}  // namespace math
