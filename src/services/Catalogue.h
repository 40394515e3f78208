#pragma once
// The catalogue: every item of the current list over a dimming cover; the
// chosen item goes back to the activity that lists it.
#include <string>

#include "platform/Form.h"
#include "platform/ProgramState.h"
#include "services/ActivityForm.h"

namespace services {

class CatalogueCover;
class Catalogue;

struct CatalogueState {
  std::string CatalogueKey;
  std::string PictureFolder;  // the opener's own, or "" for the one its hint names
  CatalogueCover* cover = nullptr;
  Catalogue* form = nullptr;
};
inline CatalogueState& CatalogueShared() {
  return platform::ModuleState<CatalogueState>();
}

// The form that receives the catalogue's choice for a content key.
std::string ReceiverOf(const std::string& catalogueKey);

// Opens the cover and the catalogue over `opener`, which stays where it is.
// An opener whose lists keep their pictures in folders of their own names
// the folder (below the application directory, "/" at the end).
void OpenCatalogue(platform::Form& opener, const std::string& catalogueKey,
                   const std::string& hint = {}, const std::string& pictureFolder = {});

class CatalogueCover : public platform::Form {
 public:
  CatalogueCover();
  ~CatalogueCover() override;
  void FormClose(platform::CloseAction& action) override;
};

class Catalogue : public ActivityForm {
 public:
  Catalogue();
  ~Catalogue() override;
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void Listindex();
};

}  // namespace services
