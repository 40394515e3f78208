#pragma once
// The main menu: where start-up sets up the whole program, and the screen
// from which every area opens.
#include <string>

#include "services/ActivityForm.h"

namespace app {

class MainMenu : public services::ActivityForm {
 public:
  MainMenu();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void ReadProfile();
  void ReadOptions();
  void ComputeWindowSize();
  void CheckAudioLibrary();
  void HandProfileToMovie();

  void Open(const std::string& formName);
  void OpenNew(const std::string& formName, const std::string& hint = {},
               const std::string& category = {});
  void OpenWebPage(const char* page);
  void SwitchScreenMode(bool fullScreen);
};

// The ownership notice the main movie shows.
inline constexpr const char* OwnershipNotice = "青禾书童 · 自由的儿童学习软件";

}  // namespace app
