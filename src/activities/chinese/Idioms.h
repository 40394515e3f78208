#pragma once
// Learn idioms: one idiom a list row, its movie reading the idiom, its
// explanation and an example; the form shows the explanation and example
// too and can move on by itself when the movie is done (auto-play).
#include "platform/Scheduler.h"
#include "services/ListPlayer.h"

namespace chinese {

class Idioms : public services::ListPlayer {
 public:
  Idioms();

  platform::Timer timliandu;

  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  std::string EndTitle() const override;
  void Selected(int row) override;
  void Stepped() override;
  void ShowTitle(int row);
  void StartAuto();
  void StopAuto();
  void timliandTimer();

  int itemLength_ = 0;  // seconds the current idiom's movie takes; 0 unknown
};

}  // namespace chinese
