#pragma once
// Consolidation of the word on the cards: the movie exercises it; the
// program hands it the word and its meaning and speaks them on request.
#include "services/ActivityForm.h"

namespace english {

class WordConsolidation : public services::ActivityForm {
 public:
  WordConsolidation();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void Speak(bool meaning);
};

}  // namespace english
