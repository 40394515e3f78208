#pragma once
// The photo card: the child's name, age, hobby and profile picture, chosen
// from ready-made pictures or three own photos, saved to the settings file
// and shown on the main menu at once.
#include <string>

#include "services/ActivityForm.h"

namespace photocard {

// The three parts of "name$age$hobby": a missing part is empty, and the
// hobby is everything after the second "$".
struct Profile {
  std::string name, age, hobby;
};
Profile SplitProfile(const std::string& args);

// A field as the settings file keeps it: without control characters or
// characters code page 936 cannot write, and without blanks at either end
// (the file would not give them back).
std::string Storable(const std::string& field);

class PhotoCard : public services::ActivityForm {
 public:
  PhotoCard();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  const std::string& ChosenPicture() const { return chosen_; }

 private:
  void HandProfileToMovie();
  void PickPhoto(int slot);
  void Save(const std::string& args);
  void ShowOnMainMenu();
  // Writes one UserSet key; false when the file could not take it.
  bool WriteSetting(const std::string& key, const std::string& value);
  void TellNotSaved();

  std::string chosen_;
};

}  // namespace photocard
