#pragma once
// The handicraft guide "一起做手工": a craft shown step by step, a picture and
// an instruction per step, with the crafts to choose from in the movie's own
// catalogue.
#include <array>
#include <string>

#include "platform/Control.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"

namespace crafts {

class HandicraftGuide : public services::ActivityForm {
 public:
  static constexpr int kMostSteps = 12;

  HandicraftGuide();

  platform::ListBox lbList;  // the craft names; never shown

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  void Getrec(const std::string& key);
  void lbListClick();

 private:
  void LoadCrafts();
  void ShowCraft(int index);
  void HandStep();
  void Restart();
  void ShowCatalogue();
  void Listindex();
  void Warn(const char* text);
  std::string PicturePath(const std::string& name) const;

  services::XmlDocument XMLRead;
  int craftIndex_ = 0;
  std::string craftName_;
  int steps_ = 0;
  std::array<std::string, kMostSteps> pictures_;
  std::array<std::string, kMostSteps> texts_;
  int stepIndex_ = 0;
};

}  // namespace crafts
