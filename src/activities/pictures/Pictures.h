#pragma once
// State the picture-recognition forms share, one set for the program, and
// the categories of picture cards.
#include <span>
#include <string>

#include "platform/ProgramState.h"

namespace pictures {

struct PicturesState {
  std::string KtrwCategory;     // e.g. "认识动物", the cards' title and catalogue key
  std::string KtrwSection;      // e.g. "动物篇"
  std::string PracticeSection;  // the section the practice shows as its title
  bool AutoBrowse = false;
};

inline PicturesState& Pictures() {
  return platform::ModuleState<PicturesState>();
}

// One category of picture cards. Its content file and picture folder come
// from this table only: a category text handed around between forms never
// becomes part of a path.
struct CardCategory {
  const char* command;        // the picture menu's button; "" for a category other menus open
  const char* category;       // title, catalogue key and name of Data\XML\<category>.xml
  const char* section;        // the practice's title, e.g. "交通工具篇"
  const char* pictureFolder;  // below Data, with a trailing "/"
};

std::span<const CardCategory> CardCategories();
// The row of a known category; nullptr for any other text.
const CardCategory* FindCategory(const std::string& category);
// The animal cards, shown whenever a category has no cards of its own.
const CardCategory& AnimalCards();
// The category the picture screens show now: the one chosen, or the animals
// when the choice is not a known category.
const CardCategory& CurrentCategory();

// Data\XML\<category>.xml, relative to the application directory.
std::string CardsFile(const CardCategory& category);
// The card picture in its category's folder: the .png when there is one,
// else the .jpg, as the movie is handed it (bare URL form).
std::string CardPicturePath(const CardCategory& category, const std::string& name);

// The caption of every message of the area.
inline constexpr const char* LearningCaption = "[ 看图认物 ] 学习说明！";

}  // namespace pictures
