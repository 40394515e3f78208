/*
 * Hosts the seat-the-word movie and counts the wrong words it reports. Commands from the movie's
 * table record a word, clear both lists, or show the statistics form "frmcuoci". The two hidden
 * list boxes run in parallel: row i of NListCuoCi holds the count for the word in row i of
 * SListCuoCi. Showing the form passes the sound and XML folders to the movie. Closing un-parks
 * "frmyygj" and closes the statistics if they are visible.
 */
#include "activities/english/SeatTheWord.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

SeatTheWord::SeatTheWord()
    : ActivityForm("frmdhrz"), SListCuoCi(this, "SListCuoCi"), NListCuoCi(this, "NListCuoCi") {
  SetCaption("对号入座");
  SetColor(0x000000);
  SListCuoCi.SetVisible(false);
  NListCuoCi.SetVisible(false);
  Table().On("ZeroListCuoCi", [this](const std::string&) { ClearWrongWords(); });
  Table().On("strListCuoCi", [this](const std::string& word) { RecordWrongWord(word); });
  Table().On("btncuoci", [this](const std::string&) { ShowStatistics(); });
  // "btninfo" is registered with an empty handler, so that command has no effect here.
  Table().On("btninfo", [](const std::string&) {});
  Table().On("btnExit", [this](const std::string&) { Close(); });
}

void SeatTheWord::FormCreate() {
  InstallRightClickFilter();
}

void SeatTheWord::FormShow() {
  ApplyFlickerFree();
  LoadMovie();
  services::ApplyScreenMode(*this);
  guarded([&] {
    // Both folders are built as URLs under the application's directory URL, with forward slashes.
    const std::string url = services::Shell().AppDirUrl;
    Flashbg.SetVariable("strpath", url + "Data/sound/dhrz/");
    Flashbg.SetVariable("strxmlpath", url + "Data/XML/");
    Flashbg.TCallFrame("_root", 0);
  });
  StopBackgroundMusic();
  FocusMovie();
}

// ---- commands ----

void SeatTheWord::RecordWrongWord(const std::string& word) {
  // A word already listed at row 2 with count "3" gets "4": the counts are copied, that row is
  // changed, and the whole list is set back.
  for (int i = 0; i < SListCuoCi.Count(); ++i) {
    if (SListCuoCi.Item(i) != word) continue;
    std::vector<std::string> counts = NListCuoCi.Items();
    counts[static_cast<std::size_t>(i)] =
        std::to_string(std::stoi(counts[static_cast<std::size_t>(i)]) + 1);
    NListCuoCi.SetItems(std::move(counts));
    return;
  }
  // A new word is appended together with the count "1", which keeps the two lists row for row.
  SListCuoCi.AddItem(word);
  NListCuoCi.AddItem("1");
}

void SeatTheWord::ClearWrongWords() {
  SListCuoCi.Clear();
  NListCuoCi.Clear();
}

void SeatTheWord::ShowStatistics() {
  guarded([] {
    // The statistics form is only shown if it already exists; it is not created here.
    if (platform::Form* statistics = App().FindForm("frmcuoci")) statistics->Show();
  });
}

// ---- close ----

// The list goes with the form; the statistics, which show it, go out of sight.
void SeatTheWord::FormClose(platform::CloseAction& action) {
  Unpark(App().FindForm("frmyygj"));
  ResumeBackgroundMusic();
  LoadIdleMovie();
  guarded([] {
    platform::Form* statistics = App().FindForm("frmcuoci");
    if (statistics && statistics->Visible()) statistics->Close();
  });
  action = platform::CloseAction::Free;
}

}  // namespace english
