#pragma once
// State the picture-recognition forms share, one set for the program.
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

// The card picture: the .png when there is one, else the .jpg, as the movie
// is handed it (bare URL form).
std::string CardPicturePath(const std::string& name);

// The caption of every message of the area.
inline constexpr const char* LearningCaption = "[ 看图认物 ] 学习说明！";

}  // namespace pictures
