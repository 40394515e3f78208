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

struct ReaderCategory {
  const char* command;
  const char* category;
};

// Categories of the text reader.
constexpr ReaderCategory ReaderCategories[] = {
    {"btnsxjt", "数学讲堂"},
    {"btntxtd", "图形天地"},
    {"btnkjyfw", "空间与方位"},
    {"btnsxyx", "数学游戏"},
};

}  // namespace

MathMenu::MathMenu() : ActivityForm("frmsxly") {
  SetCaption("数学乐园");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  for (const Activity& a : Activities) {
    Table().On(a.command, [this, a](const std::string&) { OpenActivity(a.form); });
  }
  for (const ReaderCategory& entry : ReaderCategories) {
    Table().On(entry.command,
               [this, entry](const std::string&) { OpenTextReader(entry.category); });
  }
  Table().On("btnzhlx", [this](const std::string&) { OpenQuiz(); });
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
  OpenForm(services::CreateScreen(form));
}

// The quiz brings this menu back by the subject word of its Hint.
void MathMenu::OpenQuiz() {
  platform::Form* quiz = services::CreateScreen("frmzhlx");
  if (quiz) guarded([&] { quiz->SetHint("数学"); });
  OpenForm(quiz);
}

void MathMenu::FormClose(platform::CloseAction&) {
  Unpark(App().FindForm("frmMain"));
}

}  // namespace math
