/*
 * Runs the listening game. Each turn draws four different letters, plays the sound of one, and
 * lets four picture-and-label pairs drift down one pixel per Timer1 tick. A turn ends when the
 * child clicks a letter or the fourth pair reaches the bottom bar. The right label is the one with
 * Tag 1, and score_ records each letter asked and each answer. A right click plays the explosion
 * and waits for tmrok. A wrong click leaves only the right letter showing and waits for Timer2. A
 * letter that reaches the bar counts as wrong and a new turn starts at once.
 */
#include "activities/english/ListeningGame.h"

#include <utility>

#include "activities/english/LettersMenu.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;
using platform::Random;

namespace {

constexpr const char* Instructions = "根据对应的发音，用鼠标选择相应的字母！";
constexpr const char* Backdrop = "Data\\picture\\abc\\bubble.png";
constexpr int LetterSize = 96;
constexpr int BarHeight = 57;
constexpr int OutOfSight = -200;

// Four different letters, the first the one to hear.
std::array<int, 4> DrawLetters() {
  int x = Random(26);
  int y = Random(26);
  // On a clash y is redrawn on one side of x: with x = 4 it becomes 5 + Random(21), with x = 15 it
  // becomes Random(15).
  if (y == x) y = x <= 10 ? x + 1 + Random(25 - x) : Random(x);
  int z = Random(26);
  while (z == x || z == y) z = Random(26);
  int w = Random(26);
  while (w == x || w == y || w == z) w = Random(26);
  return {x, y, z, w};
}

std::string LetterOf(int index) {
  // Index 0 gives "A", index 25 gives "Z".
  return std::string(1, static_cast<char>('A' + index));
}

}  // namespace

ListeningGame::ListeningGame()
    : ActivityForm("frmabcgame"),
      imga(this, "imga"),
      imgb(this, "imgb"),
      imgc(this, "imgc"),
      imgd(this, "imgd"),
      lbla(this, "lbla"),
      lblb(this, "lblb"),
      lblc(this, "lblc"),
      lbld(this, "lbld"),
      pnlbottom(this, "pnlbottom"),
      lblstate(&pnlbottom, "lblstate"),
      btnreturn(&pnlbottom, "btnreturn"),
      flashword(this, "flashword"),
      Timer1("Timer1", 10),
      Timer2("Timer2", 1000),
      tmrok("tmrok", 400),
      pictures_{&imga, &imgb, &imgc, &imgd},
      labels_{&lbla, &lblb, &lblc, &lbld},
      score_(Flashbg, {"英语广角", "听读音选字母", "frmabcgame"}, {}) {
  SetCaption("开心学字母——听读音选字母");
  SetColor(0x000000);
  Flashbg.SetVisible(false);  // ordinary controls only
  for (platform::Image* picture : pictures_) {
    picture->SetBounds(0, 0, LetterSize, LetterSize);
    picture->Stretch = true;
    picture->SetVisible(false);
  }
  for (platform::Label* label : labels_) {
    label->SetBounds(0, 0, LetterSize, LetterSize);
    label->Transparent = true;
    label->Centered = true;
    label->Middle = true;
    label->SetFont({"Arial", 56, 0x000000, true});
    label->SetVisible(false);
    // Each label passes itself to the one shared handler, which reads its Tag.
    label->OnClick = [this, label] { lblaClick(*label); };
  }
  pnlbottom.SetColor(0x525252);
  lblstate.Transparent = true;
  lblstate.Centered = true;
  lblstate.SetFont({"宋体", 14, 0x00FFFF, false});
  lblstate.SetCaption(Instructions);
  btnreturn.SetBounds(0, 10, 110, 37);
  btnreturn.SetFont({"微软雅黑", 17, 0x000080, true});
  btnreturn.SetCaption("返　回");
  btnreturn.OnClick = [this] { Close(); };
  flashword.SetBounds(0, 0, 178, 152);
  flashword.SetVisible(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
  tmrok.OnTimer = [this] { tmrokTimer(); };
}

void ListeningGame::FormCreate() {
  guarded([&] {
    // The explosion movie is loaded once and stopped; it is shown and played only after a right
    // answer.
    flashword.SetMovie(App().AppDir() + "Data\\systxt\\lose.txt");
    flashword.Stop();
  });
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  for (platform::Image* picture : pictures_) {
    guarded([&] { picture->SetPicture(App().AppDir() + Backdrop); });
  }
}

void ListeningGame::FormShow() {
  LayOut();
  score_.Opened();
  letter_.clear();
  lblstate.SetCaption(Instructions);
  StartTurn();
  Timer1.SetEnabled(true);
}

// The columns follow the chooser this game was opened from.
void ListeningGame::LayOut() {
  int width = ClientWidth();
  if (platform::Form* chooser = App().FindForm("frmABCChoise")) {
    width = chooser->Width();
    // The form moves to the chooser's position but keeps its own size.
    SetBounds(chooser->Left(), chooser->Top(), Width(), Height());
  }
  pnlbottom.SetBounds(0, ClientHeight() - BarHeight, ClientWidth(), BarHeight);
  lblstate.SetBounds(0, (BarHeight - 20) / 2, ClientWidth(), 20);
  btnreturn.SetLeft(width - btnreturn.Width() - 25);
  // With a width of 800, first is 200 - 48 = 152 and width / 6 is 133, so the lefts are 152, 285,
  // 418 and 552.
  int first = width / 4 - LetterSize / 2;
  const int lefts[4] = {first, first + width / 6, first + 2 * (width / 6),
                        (width / 4) * 3 - LetterSize / 2};
  for (int i = 0; i < 4; ++i) {
    pictures_[i]->SetLeft(lefts[i]);
    labels_[i]->SetLeft(lefts[i]);
  }
}

void ListeningGame::StartTurn() {
  for (int i = 0; i < 4; ++i) {
    // Each pair gets its own start height, so the letters fall staggered; the picture and label
    // share it, so the letter stays on its backdrop.
    int top = -30 + Random(80);
    pictures_[i]->SetTop(top);
    labels_[i]->SetTop(top);
  }
  platform::Randomize();
  std::array<int, 4> letters = DrawLetters();
  letter_ = LetterOf(letters[0]);
  score_.Asked(letter_);
  // The sound is named by the lowercase letter: index 2 plays "c" from the "word" sounds.
  services::PlaySound(std::string(1, static_cast<char>('a' + letters[0])), "word");
  int answer = Random(4);
  // The heard letter moves from slot 0 into a random slot, and the letter that was there takes
  // slot 0; only that answer slot gets Tag 1.
  std::swap(letters[0], letters[answer]);
  for (int i = 0; i < 4; ++i) {
    labels_[i]->SetCaption(LetterOf(letters[i]));
    labels_[i]->Tag = i == answer ? 1 : 0;
  }
  ShowLetters(true);
  Timer1.SetEnabled(true);
}

void ListeningGame::ShowLetters(bool visible) {
  for (int i = 0; i < 4; ++i) {
    pictures_[i]->SetVisible(visible);
    labels_[i]->SetVisible(visible);
  }
}

void ListeningGame::ShowProgress() {
  lblstate.SetCaption("已经做了[" + std::to_string(score_.Total()) + "]个字母的练习，做对[" +
                      std::to_string(score_.Right()) + "]题，做错[" +
                      std::to_string(score_.Wrong()) + "]");
}

void ListeningGame::lblaClick(platform::Label& label) {
  // A click that arrives during a pause answers nothing: the turn is over.
  if (tmrok.Enabled() || Timer2.Enabled() || !label.Visible()) return;
  bool right = label.Tag == 1;
  score_.Count(right);
  ShowProgress();
  if (right) {
    // The explosion starts at the clicked letter's place, keeping its own size.
    flashword.SetBounds(label.Left(), label.Top(), flashword.Width(), flashword.Height());
    flashword.SetVisible(true);
    flashword.BringToFront();
    guarded([&] {
      // Still playing from the last answer: start the explosion again.
      if (flashword.IsPlaying()) flashword.Stop();
      flashword.Play();
    });
    services::PlaySound("ding", "bguse");
    // The letters are parked above the form so that only the explosion shows during tmrok's pause;
    // Timer1 keeps moving them down a pixel a tick until the next turn sets new heights.
    for (int i = 0; i < 4; ++i) {
      pictures_[i]->SetTop(OutOfSight);
      labels_[i]->SetTop(OutOfSight);
    }
    tmrok.SetEnabled(true);
    return;
  }
  services::PlaySound("wrong", "bguse");
  // Only the right letter stays visible, so the child sees the answer; Timer1 stops so it stays
  // still until Timer2 starts the next turn.
  for (int i = 0; i < 4; ++i) {
    if (labels_[i]->Tag == 1) continue;
    pictures_[i]->SetVisible(false);
    labels_[i]->SetVisible(false);
  }
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(true);
}

void ListeningGame::Timer1Timer() {
  // Only imgd is tested: it moves one pixel a tick, so its top meets the bar's top exactly;
  // reaching the bar counts as a wrong answer.
  if (imgd.Top() == pnlbottom.Top()) {
    score_.Count(false);
    ShowProgress();
    StartTurn();
    return;
  }
  for (int i = 0; i < 4; ++i) {
    pictures_[i]->SetTop(pictures_[i]->Top() + 1);
    labels_[i]->SetTop(labels_[i]->Top() + 1);
  }
}

void ListeningGame::Timer2Timer() {
  // Timer2 and tmrok each turn themselves off first, so each pause fires once.
  Timer2.SetEnabled(false);
  StartTurn();
  Timer1.SetEnabled(true);
}

void ListeningGame::tmrokTimer() {
  tmrok.SetEnabled(false);
  StartTurn();
}

void ListeningGame::FormClose(platform::CloseAction& action) {
  // All three timers and the sound are stopped before the form is freed, so no tick runs after the
  // close.
  LettersMenu::BringBack();
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  tmrok.SetEnabled(false);
  services::StopSound();
  score_.Closed();
  action = platform::CloseAction::Free;
}

}  // namespace english
