#include "activities/math/MathMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace math {

using platform::App;
using platform::guarded;

namespace {

struct Activity {
  const char* command;
  const char* form;
};

constexpr Activity Activities[] = {
    {"btnsdxx", "frmsdxx"},     {"btnsdys", "frmsdys"}, {"btnzzgl", "frmzgl"},
    {"btngcyxx", "frmGuanCha"}, {"btnldgz", "frmldgz"},
};

// 数学讲堂, 图形天地, 空间与方位, 数学游戏: categories of the text reader.
constexpr const char* ReaderCommands[] = {"btnsxjt", "btntxtd", "btnkjyfw", "btnsxyx"};

}  // namespace

MathMenu::MathMenu() : ActivityForm("frmsxly") {
  SetCaption("数学乐园");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  for (const Activity& a : Activities) {
    Table().On(a.command, [this, a](const std::string&) { OpenActivity(a.form); });
  }
  // The text reader and the comprehensive quiz are screens of the Chinese
  // area still to be written; until then these tiles do nothing.
  for (const char* command : ReaderCommands) Table().On(command, [](const std::string&) {});
  Table().On("btnzhlx", [](const std::string&) {});
}

void MathMenu::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void MathMenu::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  FocusMovie();
}

void MathMenu::OpenActivity(const std::string& form) {
  OpenAndPark(services::CreateScreen(form));
}

void MathMenu::OpenAndPark(platform::Form* target) {
  if (!target) return;
  guarded([&] { target->Show(); });
  if (App().Alive(target) && target->Visible()) tim_form.SetEnabled(true);
}

void MathMenu::FormClose(platform::CloseAction&) {
  Unpark(App().FindForm("frmMain"));
}

}  // namespace math
