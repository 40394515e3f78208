/*
 * Shows the seat-the-word game's wrong words in a fixed-size, always-on-top table centred on the
 * screen. Each show clears the table and copies the game's two parallel lists, words and counts,
 * row by row. A click speaks the word of the chosen row, and closing hides the window with an OK
 * modal result.
 */
#include "activities/english/WrongWordStats.h"

#include "activities/english/SeatTheWord.h"
#include "activities/english/WordCards.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Sound.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {
constexpr int TableWidth = 695;
constexpr int TableHeight = 460;
// The report list draws no pictures in its columns; the speaker is a sign.
constexpr const char* Speaker = "🔊";
}  // namespace

WrongWordStats::WrongWordStats() : Form("frmcuoci"), LVmodify(this, "LVmodify") {
  SetCaption("错词情况统计");
  SetBorderStyle(platform::BorderStyle::Single);
  SetStayOnTop(true);
  SetClientWidth(TableWidth);
  SetClientHeight(TableHeight);
  SetColor(0xFFFFFF);
  LVmodify.Columns = {" ", "序号", "单词", "做错次数", "发音"};
  LVmodify.SetColor(0xFFFFFF);
  LVmodify.SetFont({"微软简粗黑", 19, 0x000000, false});
  LVmodify.SetBounds(0, 0, TableWidth, TableHeight);
  LVmodify.OnClick = [this] { LVmodifyClick(); };
}

// Rebuilt at every show from the game's list as it is now.
void WrongWordStats::FormShow() {
  const platform::Rect screen = App().Screen();
  SetBounds(screen.left + (screen.width - Width()) / 2, screen.top + (screen.height - Height()) / 2,
            Width(), Height());
  LVmodify.ClearRows();
  auto* game = dynamic_cast<SeatTheWord*>(App().FindForm("frmdhrz"));
  if (game) {
    // Stops at the shorter list, so a word without a count, or a count without a word, is left
    // out.
    for (int i = 0; i < game->SListCuoCi.Count() && i < game->NListCuoCi.Count(); ++i) {
      // The sub-items are number, word, count and speaker sign; the word is sub-item 1, which the
      // click reads.
      LVmodify.AddRow(
          {"",
           {std::to_string(i + 1), game->SListCuoCi.Item(i), game->NListCuoCi.Item(i), Speaker},
           -1});
    }
  }
  SetDoubleBuffered(true);
}

void WrongWordStats::LVmodifyClick() {
  guarded([&] {
    const int row = LVmodify.ItemIndex();
    // A click that selects no row, or a row past the end, speaks nothing.
    if (row < 0 || row >= static_cast<int>(LVmodify.Rows().size())) return;
    SpeakWord(LVmodify.Rows()[static_cast<std::size_t>(row)].subItems.at(1));
  });
}

void WrongWordStats::FormClose(platform::CloseAction& action) {
  SetModalResult(platform::mrOk);
  action = platform::CloseAction::Hide;
}

}  // namespace english
