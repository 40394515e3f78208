#include "services/ActivityForm.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/MovieTable.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace services {

ActivityForm::ActivityForm(std::string name, CommandCompare compare)
    : platform::Form(std::move(name)),
      Flashbg(this, "Flashbg"),
      tim_form("tim_form", 20),
      commands_(compare) {
  Flashbg.SetAlign(platform::Align::Client);
  Flashbg.OnFSCommand = [this](const std::string& command, const std::string& args) {
    FlashbgFSCommand(command, args);
  };
  tim_form.OnTimer = [this] { tim_formTimer(); };
}

void ActivityForm::FlashbgFSCommand(const std::string& command, const std::string& args) {
  commands_.Dispatch(command, args);
}

void ActivityForm::WMSysCommand(platform::SysCommand command) {
  if (command == platform::SysCommand::Minimize) {
    platform::App().Minimize();
  } else {
    platform::Form::WMSysCommand(command);
  }
}

void ActivityForm::LoadMovie() {
  if (const MovieEntry* entry = FindMovieEntry(Name())) LoadMovieFile(entry->path);
}

void ActivityForm::LoadMovieFile(const std::string& relative) {
  platform::guarded([&] { Flashbg.SetMovie(platform::App().AppDir() + relative); });
}

void ActivityForm::LoadIdleMovie() {
  LoadMovieFile(IdleMovie);
}

void ActivityForm::ApplyFlickerFree() {
  SetDoubleBuffered(services::Shell().FlickerFreeFlag);
}

void ActivityForm::FocusMovie() {
  platform::guarded([&] { Flashbg.SetFocus(); });
}

void ActivityForm::StopBackgroundMusic() {
  PauseBackgroundMusic();
}

void ActivityForm::ResumeBackgroundMusic() {
  services::ResumeBackgroundMusic();
}

// Parks only behind a form that is up: a form that failed to show would leave
// no window on the screen.
void ActivityForm::OpenForm(platform::Form* target) {
  platform::guarded([&] {
    if (target) target->Show();
  });
  if (target && platform::App().Alive(target) && target->Visible()) tim_form.SetEnabled(true);
}

void ActivityForm::OpenTextReader(const std::string& category) {
  platform::Form* reader = platform::App().FindForm("frmdzg");
  if (!reader) return;
  platform::guarded([&] {
    if (auto* target = dynamic_cast<CategoryScreen*>(reader)) target->SetCategory(category);
    reader->SetHint(Name());
  });
  OpenForm(reader);
}

// Parking moves a form by the same formula both ways, so each direction acts
// only from its own side: a form opened and closed again within the 20 ms
// (fast clicks queue up ahead of the timer) would otherwise be sent off the
// screen by its own pending park, or by a second un-park, with nothing left
// to bring it back. A form hidden meanwhile has nothing to park. The form
// remembers where it parked: its geometry alone cannot tell, since a window
// that starts left of the screen (a portrait screen, or dragged there) parks
// to a Left that still overlaps the screen. A form placed anew since then
// (shown again after a close) is no longer parked.
namespace {
bool ParkedByGeometry(const platform::Form& form) {
  return form.Left() <= -form.Width();
}
}  // namespace

bool ActivityForm::Parked() const {
  return parkedLeft_ && *parkedLeft_ == Left();
}

void ActivityForm::Unpark(platform::Form* opener) {
  platform::guarded([&] {
    if (!opener || !platform::App().Alive(opener)) return;
    auto* activity = dynamic_cast<ActivityForm*>(opener);
    if (!activity) {
      if (ParkedByGeometry(*opener)) services::Park(*opener);
      return;
    }
    activity->tim_form.SetEnabled(false);
    if (!activity->Parked()) return;
    activity->parkedLeft_.reset();
    services::Park(*opener);
  });
}

void ActivityForm::tim_formTimer() {
  tim_form.SetEnabled(false);
  if (!Visible() || Parked()) return;
  services::Park(*this);
  parkedLeft_ = Left();
}

}  // namespace services
