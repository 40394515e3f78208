#include "services/ActivityForm.h"

#include "app/Position_Scale.h"
#include "app/Shell.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/MovieTable.h"
#include "services/Sound.h"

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
  SetDoubleBuffered(app::Shell().FlickerFreeFlag);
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

void ActivityForm::OpenForm(platform::Form* target) {
  platform::guarded([&] {
    if (target) target->Show();
  });
  tim_form.SetEnabled(true);
}

void ActivityForm::Unpark(platform::Form* opener) {
  platform::guarded([&] {
    if (opener && platform::App().Alive(opener)) app::Park(*opener);
  });
}

void ActivityForm::tim_formTimer() {
  tim_form.SetEnabled(false);
  app::Park(*this);
}

}  // namespace services
