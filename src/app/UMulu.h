#pragma once
// The catalogue: every item of the current list over a dimming cover; the
// chosen item goes back to the activity that lists it.
#include <string>

#include "platform/Form.h"
#include "platform/ProgramState.h"
#include "services/ActivityForm.h"

namespace app {

class Tfrmbg;
class Tfrmmulu;

struct MuluState {
  std::string CatalogueKey;
  Tfrmbg* frmbg = nullptr;
  Tfrmmulu* frmmulu = nullptr;
};
inline MuluState& Mulu() {
  return platform::ModuleState<MuluState>();
}

// The form that receives the catalogue's choice for a content key.
std::string ReceiverOf(const std::string& catalogueKey);

// Opens the cover and the catalogue over `opener`, which stays where it is.
void OpenCatalogue(platform::Form& opener, const std::string& catalogueKey,
                   const std::string& hint = {});

class Tfrmbg : public platform::Form {
 public:
  Tfrmbg();
  ~Tfrmbg() override;
  void FormClose(platform::CloseAction& action) override;
};

class Tfrmmulu : public services::ActivityForm {
 public:
  Tfrmmulu();
  ~Tfrmmulu() override;
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void Listindex();
};

}  // namespace app
