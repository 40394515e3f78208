/*
 * Runs the spot-the-difference puzzle around the movie in Flashbg. Each time the form is shown, it
 * shuffles the frame numbers 1, 3, 5, 7 and 9 into lblistnew and sends the movie to the first of
 * them. After that, the movie's btngood and btnwrong commands either step through that order or
 * play a hint sound. lblistyuan only serves as the pool the shuffle draws from, and both lists
 * stay hidden. The score keeper hears of the opening, each picture asked, each right or wrong
 * answer, and the closing.
 */
#include "activities/puzzles/SpotTheDifference.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace puzzles {

using platform::App;
using platform::guarded;

SpotTheDifference::SpotTheDifference()
    : ActivityForm("frmzbt"),
      lblistyuan(this, "lblistyuan"),
      lblistnew(this, "lblistnew"),
      Timer1("Timer1", 1000),
      score_(Flashbg, {"益智训练营", "找不同", "frmzbt"}, {}) {
  SetCaption("找不同");
  SetColor(0x000000);
  SetClientWidth(845);
  SetClientHeight(324);
  lblistyuan.SetVisible(false);
  lblistnew.SetVisible(false);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  // A wrong tap is counted as a wrong answer and plays a "think" sound, whose suffix comes from
  // platform::Random(6).
  Table().On("btnwrong", [this](const std::string&) {
    score_.Count(false);
    services::PlaySound("think" + std::to_string(platform::Random(6)), "bguse");
  });
  Table().On("btngood", [this](const std::string&) { NextPicture(); });
}

void SpotTheDifference::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

// The order is a random permutation of the frames 1, 3, 5, 7, 9, drawn once
// per opening.
void SpotTheDifference::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  score_.Opened();
  lblistyuan.Clear();
  lblistnew.Clear();
  // Refills the pool with "1", "3", "5", "7" and "9", from 2 * i - 1 for i = 1 to 5.
  for (int i = 1; i <= 5; ++i) lblistyuan.AddItem(std::to_string(2 * i - 1));
  for (int i = 0; i < 5; ++i) {
    // Draws without replacement: it picks an index into what is left, appends that item to the
    // order and rebuilds the pool without it. With the pool "1,3,5,7,9", pick 2 moves "5" and
    // leaves "1,3,7,9"; after five passes the pool is empty.
    int pick = platform::Random(lblistyuan.Count());
    lblistnew.AddItem(lblistyuan.Item(pick));
    std::vector<std::string> left = lblistyuan.Items();
    left.erase(left.begin() + pick);
    lblistyuan.SetItems(left);
  }
  lblistnew.SetItemIndex(0);
  ShowPicture();
  services::PlaySound("zbt", "biaoti");
  FocusMovie();
}

void SpotTheDifference::ShowPicture() {
  // Falls back to frame 1 if the current item does not read as an integer.
  int frame = platform::StrToIntDef(lblistnew.Item(lblistnew.ItemIndex()), 1);
  guarded([&] { Flashbg.GotoFrame(frame); });
  guarded([&] { Flashbg.TCallFrame("_root", frame); });
  score_.Asked("第" + std::to_string(frame) + "帧");
}

// All differences of the picture found: the next one, round and round.
void SpotTheDifference::NextPicture() {
  score_.Count(true);
  int next = lblistnew.ItemIndex() + 1;
  // Wraps past the end: with five pictures, index 4 gives next = 5, which is not below 5, so the
  // order restarts at 0.
  lblistnew.SetItemIndex(next < lblistnew.Count() ? next : 0);
  ShowPicture();
}

void SpotTheDifference::FormClose(platform::CloseAction& action) {
  score_.Closed();
  // Gives the screen back to the form named frmyzxly, the puzzle menu.
  Unpark(App().FindForm("frmyzxly"));
  action = platform::CloseAction::Free;
}

}  // namespace puzzles
