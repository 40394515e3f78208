#pragma once
// An area menu: a movie of buttons, each sending a word that opens one
// screen. A menu keeps only its tables of words; how a word opens its screen
// is the same for every area.
#include <span>
#include <string>

#include "services/ActivityForm.h"

namespace services {

// A word that makes its screen anew at every opening.
struct MenuScreen {
  const char* command;
  const char* form;
  const char* hint = "";      // what the opened screen reads to find its way back
  const char* category = "";  // what a screen of several categories shows first
};

// A word that opens the long-lived text reader on one of its categories.
struct MenuReaderCategory {
  const char* command;
  const char* category;
};

class AreaMenu : public ActivityForm {
 public:
  AreaMenu(std::string name, const std::string& caption, const std::string& exitWord);

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 protected:
  void AddScreens(std::span<const MenuScreen> screens);
  void AddReaderCategories(std::span<const MenuReaderCategory> categories);
  // A form the program does not have opens nothing and the menu stays where
  // it is; a category goes only to a screen of several categories.
  void OpenScreen(const MenuScreen& screen);
  // A screen just made, before it learns its hint and category.
  virtual void PrepareScreen(platform::Form&) {}
};

}  // namespace services
