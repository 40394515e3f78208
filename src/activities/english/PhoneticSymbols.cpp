#include "activities/english/PhoneticSymbols.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* LearningMovie = "Data\\systxt\\XYB.txt";
constexpr const char* ReadAlongMovie = "Data\\systxt\\DYB.txt";

services::ListPlayerValues PhoneticValues() {
  services::ListPlayerValues values;
  values.caption = "跟我读音标";
  values.listFile = "Data\\XML\\学音标.xml";
  values.itemFolder = "yb";
  values.playerDesign = {58, 98, 466, 340};
  // The movie's own navigation chooses the rows: the play list never slides in.
  values.movieReveal = 0;
  values.playerReveal = 0;
  values.listColor = 5263440;
  values.firstText = "当前已经是第一个学习内容了！";
  values.lastText = "已经是最后一个学习内容！\r\r你可以通过右侧的导航区，进行其它音标的学习！";
  values.endIcon = platform::MessageIcon::Warning;
  return values;
}

}  // namespace

const std::vector<std::string>& PhoneticTopics() {
  static const std::vector<std::string> topics = {
      "元音第１组", "元音第２组", "元音第３组", "元音第４组", "元音第５组",
      "元音第６组", "辅音第１组", "辅音第２组", "辅音第３组", "辅音第４组",
      "辅音第５组", "辅音第６组", "辅音第７组"};
  return topics;
}

PhoneticSymbols::PhoneticSymbols() : ListPlayer("frmxyb", PhoneticValues()) {
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprior", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("Listindex", [this](const std::string&) { Listindex(); });
  Table().On("btnddp", [this](const std::string&) { OpenMatchingGame(); });
  Table().On("btndyb", [this](const std::string&) { ReadAlong(); });
  Table().On("btnxyb", [this](const std::string&) { BackToLearning(); });
}

// ---- create, show ----

void PhoneticSymbols::FormCreate() {
  ListPlayer::FormCreate();
  services::ApplyScreenMode(*this);
}

void PhoneticSymbols::FormShow() {
  InstallMessageHook();
  LoadList();
  SelectFirst();
  ShowFirstTitle();
  StopBackgroundMusic();
  guarded([&] {
    if (ItemPlayer()) ItemPlayer()->SetFocus();
  });
  FocusMovie();
  FitListToMainForm();
  lbList.SetVisible(false);
}

std::string PhoneticSymbols::EndTitle() const {
  return "[ " + Caption() + " ] 说明！";
}

// ---- the selection ----

void PhoneticSymbols::Selected(int row) {
  SetTopic(row);
}

void PhoneticSymbols::SetTopic(int row) {
  const auto& topics = PhoneticTopics();
  if (row < 0 || row >= static_cast<int>(topics.size())) return;
  guarded([&] { Flashbg.SetVariable("strtopic", topics[static_cast<std::size_t>(row)]); });
}

// ---- commands ----

// The group's movie plays on under the game; this screen parks only when the
// game really showed.
void PhoneticSymbols::OpenMatchingGame() {
  platform::Form* game = nullptr;
  guarded([&] {
    game = services::CreateScreen("frmpyddp");
    if (game) game->SetCaption("音标对对碰");
  });
  OpenForm(game);
}

// The read-along movie takes the learning screen's place: a new movie in the
// same control, which keeps its name, its commands and its right-click filter.
void PhoneticSymbols::ReadAlong() {
  DestroyPlayer();
  LoadMovieFile(ReadAlongMovie);
  FocusMovie();
}

void PhoneticSymbols::BackToLearning() {
  LoadMovieFile(LearningMovie);
  SetTopic(CurrentIndex());
  Reselect();
  guarded([&] {
    if (ItemPlayer()) ItemPlayer()->SetFocus();
  });
  FocusMovie();
}

// ---- close ----

// A close on the read-along screen closes the form as well.
void PhoneticSymbols::FormClose(platform::CloseAction& action) {
  CloseBackTo(App().FindForm("frmyygj"), action);
}

}  // namespace english
