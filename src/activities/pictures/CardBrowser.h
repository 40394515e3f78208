#pragma once
// The picture cards: one card at a time with prior and next, automatic
// browsing, the catalogue of all cards and the way into the practice.
#include <string>

#include "activities/pictures/Pictures.h"
#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"

namespace pictures {

class CardBrowser : public services::ActivityForm,
                    public services::CatalogueReceiver,
                    public services::CategoryScreen,
                    public services::ReturnsToHidingOpener {
 public:
  CardBrowser();

  platform::ListBox lbList;
  services::XmlDocument XMLRead;
  platform::Timer Timer1;
  platform::Timer Timer2;

  void FormCreate() override;
  void FormShow() override;
  void FlashbgFSCommand(const std::string& command, const std::string& args) override;
  void FormClose(platform::CloseAction& action) override;

  // The catalogue's choice, and stepping through the cards.
  int ItemCount() override { return lbList.Count(); }
  void SetItemIndex(int index) override { index_ = index; }
  void Getrec(const std::string& key) override;
  int CardIndex() const { return index_; }

  // A menu that hid itself to open these cards gets them back on close;
  // without one, the picture menu is un-parked.
  void SetHidingOpener(platform::Form* opener) override { hidingOpener_ = opener; }
  void SetCategory(const std::string& category) override;

 private:
  const CardCategory& CategoryToShow();
  void ShowCard(int index);
  void Practice();
  void Timer1Timer();

  int index_ = 0;
  const CardCategory* cards_ = &AnimalCards();
  platform::Form* hidingOpener_ = nullptr;
};

}  // namespace pictures
