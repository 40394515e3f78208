#pragma once
// The list-and-player screen: a main movie framing a run-time item player
// that plays Data\RES\<folder>\<n>.dat for the current row, a play list
// hidden at the left edge that slides in when the pointer reaches it, a
// double-click that enlarges the player with a button to restore it, and
// right clicks swallowed everywhere. Each screen that has this shape gives
// its values and adds its own commands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/Control.h"
#include "platform/Movie.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"

namespace services {

struct ListPlayerValues {
  std::string caption;     // also names the message boxes: "[ caption ] 学习说明！"
  std::string listFile;    // under the application directory
  std::string itemFolder;  // Data\RES\<itemFolder>\<n>.dat
  std::string playerName = "FlashPlay_Main";
  platform::Rect playerDesign;  // on the 768 x 480 stage
  int movieReveal = 20;         // pixels from the left edge of the main movie
  int playerReveal = 20;        // ... and of an enlarged item player
  std::uint32_t listColor = 5263440;
  std::string firstText;  // "prior" on the first row
  std::string lastText;   // "next" on the last row
  platform::MessageIcon endIcon = platform::MessageIcon::Warning;
  bool itemCommands = false;  // the item movies' commands go to the form's table
  bool itemsByName = false;   // Data\RES\<itemFolder>\<row text>.dat instead of <n>.dat
  bool enlarge = true;        // a double-click enlarges the item player
};

// One set for every list-and-player screen: the player's bounds before it
// was enlarged.
struct ListPlayerShared {
  platform::Rect SavedPlayerBounds;
};

class ListPlayer : public ActivityForm, public CatalogueReceiver {
 public:
  ListPlayer(std::string name, ListPlayerValues values);
  ~ListPlayer() override;

  platform::ListBox lbList;
  platform::Button btnnotfull;
  XmlDocument XMLRead;

  // The current item player, or null.
  platform::Movie* ItemPlayer() const { return player_.get(); }
  int CurrentIndex() const { return index_; }
  const ListPlayerValues& Values() const { return values_; }

  int ItemCount() override { return lbList.Count(); }
  void SetItemIndex(int index) override { index_ = index; }
  // "prior", "next" or "iListIndex" (the index set just before): shows that
  // row, or warns and keeps the current one.
  void Getrec(const std::string& key) override;
  // Plays the current row again in a new item player.
  void Reselect();

  // The usual creation: the movie, a play list as tall as the main form,
  // drawing without flicker, the message hook and the right-click filter.
  void FormCreate() override;

 protected:
  // The buttons every such screen has: exit, prior, next, replay and the
  // catalogue under its key.
  void AddSteppingCommands(std::string catalogueKey);
  // The same buttons, with the screen's own way of opening its catalogue.
  void AddSteppingCommands(std::function<void()> openCatalogue);
  // The play list as tall as the main form's client area.
  void FitListToMainForm();
  // The usual close: the item player and the hook go, the opener comes back
  // with the background music, and the form is freed.
  void CloseBackTo(platform::Form* opener, platform::CloseAction& action);
  // Puts this form's message filter in front of every message.
  void InstallMessageHook();
  // Takes it out again if it is still this form's.
  void RemoveMessageHook();
  // Reads the play list; the current index goes to 0. A list that cannot be
  // read stays empty.
  void LoadList();
  // Shows the first row, if there is one.
  void SelectFirst();
  // The first row's title in brackets over the main movie, which goes to its
  // first frame; with no rows, neither.
  void ShowFirstTitle();
  // The selection of the list's current row (lbListClick).
  void lbListClick();
  // The movie chose a row: reads "iListIndex" and shows it.
  void Listindex();
  void btnnotfullClick();
  void DestroyPlayer();

  // A screen that serves several categories reads another list into other items.
  void SetListSource(std::string listFile, std::string itemFolder);
  // The title of the two end warnings.
  virtual std::string EndTitle() const;

  // What a screen does after a row was selected, and after each step.
  virtual void Selected(int) {}
  virtual void Stepped() {}
  // A command of the item player, for screens whose item movies' commands
  // do not go to the form's table.
  virtual void PlayerFSCommand(const std::string&, const std::string&) {}
  // A left-button press on the item player.
  virtual void PlayerPressed() {}
  // The item movie of a row, under the application directory; empty for none.
  virtual std::string ItemMovie(int row) const;

 private:
  bool ApplicationEvents1ActionExecute(platform::Message& message);
  bool RevealList(int left, int x, int reveal);
  void Enlarge();
  void Warn(const std::string& text);

  ListPlayerValues values_;
  std::unique_ptr<platform::Movie> player_;
  int itemCommandDepth_ = 0;
  int index_ = 0;
  int shown_ = -1;
};

}  // namespace services
