/*
 * Runs the consolidation movie for the word the cards show. Each time it is shown, it reads the
 * word and meaning from the cards form, hands them to the movie with the sound folder, and starts
 * the movie from frame 0. Its word and Chinese buttons speak them again. Closing only hides it and
 * tells the cards to bring back their picture and word.
 */
#include "activities/english/WordConsolidation.h"

#include "activities/english/WordCards.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {

// Looks the cards form up by name each time. If it is absent or is not a WordCards, an empty word
// and meaning come back.
CurrentWord CardsWord() {
  if (auto* cards = dynamic_cast<WordCards*>(App().FindForm("frmkljdc"))) return cards->Current();
  return {};
}

}  // namespace

WordConsolidation::WordConsolidation() : ActivityForm("frmbcgg") {
  SetCaption("本词巩固");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnword", [this](const std::string&) { Speak(false); });
  Table().On("btnchinese", [this](const std::string&) { Speak(true); });
}

void WordConsolidation::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void WordConsolidation::FormShow() {
  ApplyFlickerFree();
  services::ApplyScreenMode(*this);
  FocusMovie();
  guarded([&] {
    const CurrentWord word = CardsWord();
    Flashbg.SetVariable("strkey", word.word);
    Flashbg.SetVariable("strchinese", word.meaning);
    Flashbg.SetVariable("str_path", services::Shell().AppDirUrl + "Data/sound/");
    Flashbg.TCallFrame("_root", 0);
    Flashbg.Play();
  });
}

void WordConsolidation::Speak(bool meaning) {
  // Read again at each press, so the word spoken is the one the cards hold now.
  const CurrentWord word = CardsWord();
  const std::string& text = meaning ? word.meaning : word.word;
  SpeakWord(text);
}

// Lives for the whole run: hidden, and the cards show their word again.
void WordConsolidation::FormClose(platform::CloseAction& action) {
  if (auto* cards = dynamic_cast<WordCards*>(App().FindForm("frmkljdc"))) cards->Return();
  action = platform::CloseAction::Hide;
}

}  // namespace english
