#include "activities/puzzles/PuzzleMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace puzzles {

using platform::App;
using platform::guarded;

namespace {

struct Game {
  const char* command;
  const char* form;
  const char* caption;  // empty: the game keeps its own
};

constexpr Game Games[] = {
    {"btnjyl", "frmjyl", ""}, {"btnptx", "frmptx", ""},       {"btnzbt", "frmzbt", ""},
    {"btncyc", "frmcyc", ""}, {"btnjzw", "frmjzw", "急转弯"}, {"btncmy", "frmjzw", "猜谜语"},
    {"btnqqb", "frmqqb", ""},
};

}  // namespace

PuzzleMenu::PuzzleMenu() : ActivityForm("frmyzxly") {
  SetCaption("益智训练营");
  SetColor(0x000000);
  SetClientWidth(922);
  SetClientHeight(452);
  for (const Game& game : Games) {
    Table().On(game.command,
               [this, game](const std::string&) { OpenGame(game.form, game.caption); });
  }
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btntxz", [](const std::string&) {});
}

void PuzzleMenu::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void PuzzleMenu::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  FocusMovie();
}

// A game still to come has no screen: the menu then stays where it is rather
// than park with no window left in front.
void PuzzleMenu::OpenGame(const std::string& formName, const std::string& caption) {
  platform::Form* game = services::CreateScreen(formName);
  if (!game) return;
  if (!caption.empty()) guarded([&] { game->SetCaption(caption); });
  OpenForm(game);
}

void PuzzleMenu::FormClose(platform::CloseAction&) {
  Unpark(App().FindForm("frmMain"));
}

}  // namespace puzzles
