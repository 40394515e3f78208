#pragma once
// What every screen shares: the movie control filling the client area, the
// command words its movie sends, the parking timer, and the steps of loading,
// showing, opening another form and getting back.
#include <optional>
#include <string>

#include "platform/Form.h"
#include "platform/Movie.h"
#include "platform/Scheduler.h"
#include "services/CommandTable.h"

namespace services {

class ActivityForm : public platform::Form {
 public:
  explicit ActivityForm(std::string name, CommandCompare compare = CommandCompare::Exact);

  platform::Movie Flashbg;
  platform::Timer tim_form;

  // The words this form's movie may send.
  const CommandTable& Commands() const { return commands_; }
  // The movie sent a command: runs its action; unknown words are ignored.
  virtual void FlashbgFSCommand(const std::string& command, const std::string& args);
  // A minimize request minimizes the whole program.
  void WMSysCommand(platform::SysCommand command) override;

 protected:
  CommandTable& Table() { return commands_; }

  // Loads the form's movie from the movie table (guarded).
  void LoadMovie();
  // Loads a movie given relative to the application directory (guarded).
  void LoadMovieFile(const std::string& relative);
  void LoadIdleMovie();
  void InstallRightClickFilter() { Flashbg.InstallRightClickFilter(); }
  // Double buffering follows the flicker-free option.
  void ApplyFlickerFree();
  void FocusMovie();

  // Activity forms with their own sound silence the background music while shown.
  void StopBackgroundMusic();
  void ResumeBackgroundMusic();

  // Shows `target` (failures ignored), then parks this form 20 ms later when
  // the target is visible.
  void OpenForm(platform::Form* target);
  // Opens the long-lived text reader on a category; its Hint names this
  // form, which the reader brings back when it closes.
  void OpenTextReader(const std::string& category);
  // Brings a parked opener back where it was.
  static void Unpark(platform::Form* opener);
  bool Parked() const;
  virtual void tim_formTimer();

 private:
  CommandTable commands_;
  std::optional<int> parkedLeft_;  // where the parking timer put this form
};

// A form that shows the item the catalogue chose.
class CatalogueReceiver {
 public:
  virtual ~CatalogueReceiver() = default;
  virtual int ItemCount() = 0;
  virtual void SetItemIndex(int index) = 0;
  virtual void Getrec(const std::string& key) = 0;
};

// A screen that several menus open, each with a category of its own.
class CategoryScreen {
 public:
  virtual ~CategoryScreen() = default;
  virtual void SetCategory(const std::string& category) = 0;
};

// A screen a menu hides itself to open; it shows that menu again on close.
class ReturnsToHidingOpener {
 public:
  virtual ~ReturnsToHidingOpener() = default;
  virtual void SetHidingOpener(platform::Form* opener) = 0;
};

}  // namespace services
