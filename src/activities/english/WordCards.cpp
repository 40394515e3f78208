/*
 * Runs the word cards, a list-and-player screen whose rows are words read from an XML list.
 * Selecting a row reads the word's meaning, its example sentence and the sentence's translation,
 * passes them to the movie and speaks the word. Timer4 speaks the meaning 3.5 s later, and in auto
 * mode its second tick steps to the next row. The rapid display panel shows each word in turn with
 * Timer1 and slides it down with Timer2. The sentence audio is a start-to-end time span of one
 * shared file, given by the record's "snd_juzi".
 */
#include "activities/english/WordCards.h"

#include <charconv>

#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/Guard.h"
#include "services/MovieTable.h"
#include "services/Screens.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* CardsCaption = "快乐记单词";
constexpr const char* ContentKey = "EngLish_Word_1";
constexpr const char* SentenceFile = "Data\\systxt\\sten.dat";
constexpr const char* BoxTitle = "[ 快乐记单词 ] 说明！";
constexpr const char* FirstText = "当前已经是第一个学习内容了！";
constexpr const char* LastText = "已经是当前列表中最后一个学习内容，可以选择其它内容进行学习！";
constexpr int MeaningDelay = 3500;
constexpr int RapidFirstDelay = 4000;
// These are indexed by the rate box's item, in the order of its three items; the middle one equals
// RapidFirstDelay.
constexpr int RapidRates[] = {2000, 4000, 8000};
constexpr int WordTop = -151;
constexpr int SlideStep = 30;
constexpr int SmallWordSize = 25;
constexpr int LargeWordSize = 80;
constexpr std::uint32_t Yellow = 0x00FFFF;  // colours are $00BBGGRR

services::ListPlayerValues WordValues() {
  services::ListPlayerValues values;
  values.caption = CardsCaption;
  values.listFile = std::string("Data\\XML\\") + ContentKey + ".xml";
  values.playerDesign = {18, 155, 315, 227};
  values.movieReveal = 10;
  values.playerReveal = 10;
  values.listColor = 0x505050;
  values.firstText = FirstText;
  values.lastText = LastText;
  values.enlarge = false;
  return values;
}

std::string Trim(const std::string& text) {
  // "  cat\r\n" becomes "cat"; a string made only of blanks becomes empty.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again: "a b" with " " to "__" gives "a__b".
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The list's look-up: the record whose key is the word, as the file stores it.
std::string RecordPath(const std::string& word) {
  // The word goes inside quotes in the path expression, encoded the same way the file stores its
  // keys.
  return "//list[@EnglishName=\"" + services::EncodeField(word) + "\"]";
}

}  // namespace

void SpeakWord(const std::string& text) {
  // Names that fail the content-name check are not played at all.
  if (services::IsSafeContentName(text)) services::PlaySound(text, "word");
}

std::string PictureStem(const std::string& word) {
  // Spaces are replaced first, then hyphens: "ice-cream cone" gives "ice_cream__cone".
  return Replace(Replace(word, " ", "__"), "-", "_");
}

// Reads "minutes:seconds" as seconds: "1:02.5" gives 62.5. A missing or leading colon, minutes
// that are not a whole non-negative integer, or seconds that do not parse up to the end of the
// text (as in "1:") give no value.
std::optional<double> SentenceTime(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  int minutes = 0;
  const char* begin = text.data();
  const char* split = begin + colon;
  const char* end = begin + text.size();
  auto [atMinutes, minutesError] = std::from_chars(begin, split, minutes);
  if (minutesError != std::errc() || atMinutes != split || minutes < 0) return std::nullopt;
  double seconds = 0;
  auto [atSeconds, secondsError] =
      std::from_chars(split + 1, end, seconds, std::chars_format::fixed);
  if (secondsError != std::errc() || atSeconds != end || !(seconds >= 0)) return std::nullopt;
  return minutes * 60.0 + seconds;
}

WordCards::WordCards()
    : ListPlayer("frmkljdc", WordValues()),
      pnldcsj(this, "pnldcsj"),
      Image1(&pnldcsj, "Image1"),
      lblword(&pnldcsj, "lblword"),
      cmbrate(&pnldcsj, "cmbrate"),
      pnl_bottom(&pnldcsj, "pnl_bottom"),
      lblstate(&pnl_bottom, "lblstate"),
      btnreturn(&pnl_bottom, "btnreturn"),
      Timer1("Timer1", RapidFirstDelay),
      Timer2("Timer2", 1),
      Timer4("Timer4", MeaningDelay) {
  pnldcsj.SetVisible(false);
  pnldcsj.SetColor(0x000000);
  lblword.Centered = true;
  lblword.SetFont({"Arial", SmallWordSize, Yellow, true});
  lblword.SetCaption("即将开始单词快速学习！");
  lblword.OnClick = [this] { lblwordClick(); };
  cmbrate.SetFont({"微软雅黑", 17, 0x800080, false});
  cmbrate.SetItems({"单词速度: 快", "单词速度: 中", "单词速度: 慢"});
  cmbrate.SetItemIndex(1);
  cmbrate.OnChange = [this] { cmbnumberChange(); };
  pnl_bottom.SetColor(0x808080);
  lblstate.Centered = true;
  lblstate.SetFont({"宋体", 14, Yellow, false});
  btnreturn.SetCaption("返　回");
  btnreturn.OnClick = [this] { btnreturnClick(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
  Timer4.OnTimer = [this] { Timer4Timer(); };

  // Auto mode is turned off first, so a pending Timer4 tick cannot step the list while the form
  // closes.
  Table().On("btnexit", [this](const std::string&) {
    auto_ = false;
    Close();
  });
  Table().On("btnprev", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("btnkllx", [this](const std::string&) { OpenPractice(); });
  Table().On("btnbcgg", [this](const std::string&) { OpenConsolidation(); });
  Table().On("btnmulu", [this](const std::string&) { ShowCatalogue(); });
  Table().On("btnauto", [this](const std::string& args) { SetAuto(args); });
  Table().On("btnjuzi", [this](const std::string&) { lblsnd_click(); });
  Table().On("btndcsj", [this](const std::string&) { StartRapidDisplay(); });
  Table().On("choicebook", [this](const std::string&) { ChooseBook(); });
}

WordCards::~WordCards() {
  RemoveMessageHook();
}

// ---- create, show ----

void WordCards::FormCreate() {
  InstallRightClickFilter();
}

void WordCards::FormShow() {
  LoadMovie();
  InstallMessageHook();
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  LoadWordList();
  platform::Form* main = App().MainForm();
  // The list and the word label are sized from the main form when there is one, and from this form
  // otherwise.
  const int mainHeight = main ? main->ClientHeight() : ClientHeight();
  const int mainWidth = main ? main->Width() : Width();
  lbList.SetBounds(-1, 0, lbList.Width(), mainHeight);
  StopBackgroundMusic();
  auto_ = false;
  pnldcsj.SetBounds(0, 0, ClientWidth(), ClientHeight());
  Image1.SetBounds(0, ClientHeight() - 400, ClientWidth(), 400);
  pnl_bottom.SetBounds(0, ClientHeight() - 57, ClientWidth(), 57);
  lblstate.SetBounds(0, 18, ClientWidth(), 24);
  // The word label starts at -151 with a height of 150, entirely above the panel, until the rapid
  // display moves it.
  lblword.SetBounds(0, WordTop, mainWidth, 150);
  btnreturn.SetBounds(mainWidth - 110 - 25, 12, 110, 32);
  cmbrate.SetBounds(btnreturn.Left(), 10, 130, 30);
  guarded([&] {
    Flashbg.SetVariable("strsndpath", "file:///" + services::Shell().AppDirUrl + "Data/sound/");
  });
  guarded([&] {
    if (ItemPlayer()) ItemPlayer()->SetFocus();
  });
  FocusMovie();
}

// Rows are the words with four spaces in front; an empty list leaves nothing
// to select or step through.
void WordCards::LoadWordList() {
  guarded([&] {
    const std::string file = App().AppDir() + Values().listFile;
    XMLRead.LoadFile(file);
    lbList.Clear();
    SetItemIndex(0);
    lbList.SetItems(services::LoadIndentedList(file, "list", "EnglishName"));
  });
  SelectFirst();
}

// ---- the selection ----

std::string WordCards::ItemMovie(int row) const {
  // Row "    ice cream" gives "Data\sound\EngLish\ice__cream.mp3"; a stem that fails the name
  // check gives an empty path.
  const std::string stem = PictureStem(Trim(lbList.Item(row)));
  if (!services::IsSafeContentName(stem)) return {};
  return "Data\\sound\\EngLish\\" + stem + ".mp3";
}

void WordCards::Selected(int row) {
  // Any sentence still playing from the previous row is stopped before the new row's data is read.
  StopSentence();
  current_.word = Trim(lbList.Item(row));
  guarded([&] {
    const std::string path = RecordPath(current_.word);
    current_.meaning = Trim(services::ReadNodeAttribute(XMLRead, path, "ChineseName"));
    sentence_ = Trim(services::ReadNodeAttribute(XMLRead, path, "EngJuzi"));
    translation_ = Trim(services::ReadNodeAttribute(XMLRead, path, "ChJuzi"));
    Flashbg.SetVariable("ichoise", "1");
    Flashbg.SetVariable("txt_English", current_.word);
    Flashbg.SetVariable("txt_Chinese", current_.meaning);
    Flashbg.SetVariable("txt_English_juzi", sentence_);
    Flashbg.SetVariable("txt_Chinese_juzi", translation_);
    // The position is one-based: row 0 of a 20-word list shows word 1 of 20.
    Flashbg.SetVariable("str_cur", "第" + std::to_string(row + 1) + "词，共" +
                                       std::to_string(lbList.Count()) + "词");
    Flashbg.TCallFrame("_root", 0);
  });
  SpeakWord(current_.word);
  // Tag 0 makes the next tick speak the meaning; turning the timer off and on restarts the 3500 ms
  // wait for each new row.
  Timer4.Tag = 0;
  Timer4.SetEnabled(false);
  Timer4.SetEnabled(true);
  // Both times are cleared first, so a record without "snd_juzi" or without a comma leaves them
  // empty, and the sentence button then plays nothing.
  sentenceStart_.clear();
  sentenceEnd_.clear();
  guarded([&] {
    const std::string place =
        services::ReadNodeAttribute(XMLRead, RecordPath(current_.word), "snd_juzi");
    const auto comma = place.find(',');
    if (comma == std::string::npos) return;
    sentenceStart_ = Trim(place.substr(0, comma));
    sentenceEnd_ = Trim(place.substr(comma + 1));
  });
}

std::string WordCards::EndTitle() const {
  return BoxTitle;
}

void WordCards::Stepped() {
  guarded([&] {
    Flashbg.SetVariable("str_biaoti", Trim(lbList.Item(CurrentIndex())));
    Flashbg.TCallFrame("_root", 0);
  });
}

void WordCards::PlayerPressed() {
  guarded([&] {
    SpeakWord(current_.word);
    if (ItemPlayer()) ItemPlayer()->SetFocus();
  });
}

void WordCards::Return() {
  // The cards are un-parked and the current row is selected again, which brings the item player
  // back.
  Unpark(this);
  Reselect();
}

// ---- commands ----

// Only a child screen that really showed parks the cards.
void WordCards::OpenPractice() {
  auto_ = false;
  StopMeaning();
  StopSentence();
  platform::Form* practice = nullptr;
  guarded([&] {
    practice = services::CreateScreen("frmkllx");
    if (!practice) return;
    practice->SetHint(ContentKey);
  });
  OpenForm(practice);
  // The player is destroyed only when the practice form is still alive and showing after OpenForm.
  if (practice && App().Alive(practice) && practice->Visible()) DestroyPlayer();
}

void WordCards::OpenConsolidation() {
  auto_ = false;
  StopMeaning();
  StopSentence();
  // The consolidation screen is found by name, not created; if it is missing or does not show, the
  // player stays.
  platform::Form* consolidation = App().FindForm("frmbcgg");
  OpenForm(consolidation);
  if (consolidation && consolidation->Visible()) DestroyPlayer();
}

void WordCards::ShowCatalogue() {
  guarded([&] { Flashbg.BringToFront(); });
}

// The movie's catalogue hands back the row it chose in "iListIndex"; without
// a valid one the current row shows again.
void WordCards::ChooseBook() {
  guarded([&] {
    const std::string text = Flashbg.GetVariable("iListIndex");
    int row = 0;
    // Only a whole-string integer within the list's rows is taken: "3a", "-1" or a row past the
    // end keeps the current row.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
    if (error == std::errc() && end == text.data() + text.size() && row >= 0 &&
        row < lbList.Count()) {
      SetItemIndex(row);
    }
  });
  // With an empty list there is no row to select again.
  if (lbList.Count() == 0) return;
  Reselect();
  Stepped();
}

void WordCards::SetAuto(const std::string& args) {
  // Only the exact argument "1" turns auto mode on; anything else turns it off.
  auto_ = args == "1";
  if (auto_ && lbList.Count() > 0) Reselect();
}

void WordCards::lblsnd_click() {
  // A start time with no colon, or with a colon in first place, stops any sentence and plays
  // nothing.
  if (sentenceStart_.find(':') == std::string::npos || sentenceStart_.find(':') < 1) {
    StopSentence();
    return;
  }
  const auto start = SentenceTime(sentenceStart_);
  const auto end = SentenceTime(sentenceEnd_);
  if (!start || !end) {
    StopSentence();
    return;
  }
  // A zero-length span returns before opening the file, leaving any sentence that is already
  // playing.
  if (*start == *end) return;
  Sentence.SentenceOpen(App().AppDir() + SentenceFile, *start, *end);
}

void WordCards::StopSentence() {
  // Both the sentence's channel and its timer are stopped.
  guarded([&] { platform::Audio().ChannelStop(Sentence.FHandle); });
  Sentence.FTimer.SetEnabled(false);
}

void WordCards::StopMeaning() {
  Timer4.SetEnabled(false);
}

// ---- the rapid display ----

void WordCards::StartRapidDisplay() {
  auto_ = false;
  StopMeaning();
  StopSentence();
  pnldcsj.BringToFront();
  pnldcsj.SetVisible(true);
  DestroyPlayer();
  SetCaption("单词速记");
  // Each start restarts at the first word with the 4000 ms first delay, and resets the box to its
  // middle item, whose rate matches that delay.
  Timer1.SetInterval(RapidFirstDelay);
  Timer1.Tag = 0;
  Timer1.SetEnabled(true);
  cmbrate.SetItemIndex(1);
  lblword.SetFont({"Arial", SmallWordSize, Yellow, true});
  lblword.SetCaption("即将开始单词快速学习！\r\r右上方列表项可调节单词速度！");
  // The intro text stands near the middle of the panel, 10 pixels lower.
  lblword.SetTop(pnldcsj.Height() / 2 - lblword.Height() / 2 + 10);
  lblstate.SetCaption("单词类别为：《学前单词 1 》，单词总量：" + std::to_string(lbList.Count()));
}

std::string WordCards::RowWord(int row) const {
  return Trim(lbList.Item(row));
}

void WordCards::Timer1Timer() {
  const int count = lbList.Count();
  // Tag is the next row to show. Once it passes the last row, the child is asked whether to start
  // again. With an empty list this happens on the first tick.
  if (Timer1.Tag > count - 1) {
    Timer1.SetEnabled(false);
    Timer1.Tag = 0;
    int answer = App().MessageBox(
        this,
        "本类中的单词已经全部学习完毕，您是否要重新进行单词速记学习呢？\r\r"
        "点击确定，将重新开始单词速记的学习，点击取消，将返回单词学习界面。",
        "单词速记学习完毕！", platform::MessageIcon::Question, platform::MessageButtons::OkCancel);
    // A restart needs at least one word; Tag is already back at 0, so the words start again from
    // the first.
    if (answer == platform::mrOk && count > 0) {
      Timer1.SetEnabled(true);
    } else {
      btnreturnClick();
    }
    return;
  }
  // The first word switches the label from the small intro font to the large one; later words keep
  // it.
  if (lblword.GetFont().size == SmallWordSize) {
    lblword.SetFont({"Arial", LargeWordSize, Yellow, true});
  }
  // Each word starts above the panel, and Timer2 slides it down.
  lblword.SetTop(WordTop);
  Timer2.SetEnabled(true);
  const std::string word = RowWord(Timer1.Tag);
  lblword.SetCaption(word);
  lblstate.SetCaption("当前词是第" + std::to_string(Timer1.Tag + 1) + "个，单词总量：" +
                      std::to_string(count));
  SpeakWord(word);
  // After this, Tag is one past the row on show, which is why lblwordClick speaks row Tag - 1.
  ++Timer1.Tag;
}

void WordCards::Timer2Timer() {
  // With a panel of 600, a bar of 57 and a label of 150, stop is 300 - 57 - 75 = 168; from -151 in
  // steps of 30 the word stops at 179 after 11 steps.
  const int stop = pnldcsj.Height() / 2 - pnl_bottom.Height() - lblword.Height() / 2;
  if (lblword.Top() < stop) {
    lblword.SetTop(lblword.Top() + SlideStep);
  } else {
    Timer2.SetEnabled(false);
  }
}

void WordCards::cmbnumberChange() {
  const int item = cmbrate.ItemIndex();
  // An index outside the three items is ignored; a new rate applies from the next tick.
  if (item >= 0 && item < 3) Timer1.SetInterval(RapidRates[item]);
}

void WordCards::lblwordClick() {
  // Tag 0 means no word has been shown yet, so the click speaks nothing.
  if (Timer1.Tag > 0 && Timer1.Tag <= lbList.Count()) {
    SpeakWord(RowWord(Timer1.Tag - 1));
  }
}

void WordCards::btnreturnClick() {
  pnldcsj.SetVisible(false);
  // The speech channel is freed so that a word still being spoken stops with the panel.
  guarded([] { platform::Audio().StreamFree(services::SoundModule().SpeechChannel); });
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  // Selecting the current row again restores the cards' player, which the rapid display destroyed.
  if (lbList.Count() > 0) Reselect();
  SetCaption(CardsCaption);
}

// ---- timers ----

void WordCards::Timer4Timer() {
  // Timer4 works in two phases: tick one speaks the meaning, and in auto mode a second tick 3500
  // ms later steps to the next row. Outside auto mode the timer stops after the meaning.
  if (Timer4.Tag == 0) {
    SpeakWord(current_.meaning);
    if (auto_) {
      Timer4.Tag = 1;
    } else {
      Timer4.SetEnabled(false);
    }
    return;
  }
  Timer4.SetEnabled(false);
  if (!auto_) return;
  // On the last row the step stops with a message; auto stays on, but Timer4 stays off until a new
  // row is selected.
  if (CurrentIndex() + 1 >= lbList.Count()) {
    App().MessageBox(this, LastText, BoxTitle, platform::MessageIcon::Warning);
    return;
  }
  SetItemIndex(CurrentIndex() + 1);
  Reselect();
  Stepped();
}

// ---- close ----

// The rapid display takes the close box back to the cards.
void WordCards::FormClose(platform::CloseAction& action) {
  // While the rapid display is up, a close only returns to the cards: CloseAction::None keeps the
  // form open.
  if (pnldcsj.Visible()) {
    btnreturnClick();
    action = platform::CloseAction::None;
    return;
  }
  auto_ = false;
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  StopMeaning();
  ResumeBackgroundMusic();
  StopSentence();
  guarded([&] {
    // The item player is switched to the idle movie before it is destroyed.
    if (ItemPlayer()) ItemPlayer()->SetMovie(App().AppDir() + services::IdleMovie);
  });
  DestroyPlayer();
  LoadIdleMovie();
  // The destructor also removes the message hook, so this is done both when the form closes and
  // when it is destroyed.
  RemoveMessageHook();
  Unpark(App().FindForm("frmyygj"));
  action = platform::CloseAction::Free;
}

}  // namespace english
