/*
 * Runs a fill-in-the-missing-character word drill. cmblistChange loads word rows into the hidden
 * list view and shuffles their indexes into order_. Ask walks order_ by position_, and
 * MakeQuestion blanks one character of the word, mixes it with three random decoy letters and
 * passes the question to the movie. A right answer from the movie is scored and starts Timer1, and
 * its tick moves to the next word. A wrong answer is only scored, so the same question stays up.
 */
#include "activities/english/CompleteTheWord.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/ContentReader.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* ContentFile = "Data\\XML\\EngLish_Word_1.xml";
constexpr const char* BoxTitle = "[ 补全单词 ] 说明！";
constexpr const char* EndText =
    "小朋友，你已经完成了本类型的练习了。\r\r是否继续练习呢？\r\r"
    "点击[确定]，可重新练习，点击[取消]，将退出本练习！";
constexpr const char* NoWordsText = "单词表里没有单词，还不能做练习。";
constexpr const char* Letters = "abcdefghijklmnopqrstuvwxyz";
constexpr int NextDelay = 2000;

// The byte length of the UTF-8 character starting at `at`.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte gives the sequence length: 0xE5 gives 3, 0xC3 gives 2, and a stray continuation
  // byte counts as 1. The min clamps a sequence cut short at the end, so 0xE5 with only 2 bytes
  // left gives 2.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - at);
}

std::string DrawLetter(const std::vector<std::string>& taken) {
  for (;;) {
    // Redraws until the letter is in none of `taken`. Callers pass at most four entries, so a free
    // letter always remains.
    std::string letter(1, Letters[platform::Random(26)]);
    bool free = true;
    for (const std::string& other : taken) free = free && other != letter;
    if (free) return letter;
  }
}

}  // namespace

int CharacterCount(const std::string& word) {
  int count = 0;
  // Steps by whole characters: "cat" counts 3, and "café" in UTF-8 counts 4 though it is 5 bytes.
  for (std::size_t at = 0; at < word.size(); at += CharacterLength(word, at)) ++count;
  return count;
}

BlankedWord BlankCharacter(const std::string& word, int place) {
  std::size_t at = 0;
  // Skips `place` characters: "apple" with place 2 stops at byte 2 and gives "ap__le" with missing
  // "p". A place past the end returns the word unchanged with an empty missing character.
  for (int i = 0; i < place && at < word.size(); ++i) at += CharacterLength(word, at);
  if (at >= word.size()) return {word, ""};
  const std::size_t length = CharacterLength(word, at);
  return {word.substr(0, at) + "__" + word.substr(at + length), word.substr(at, length)};
}

CompleteTheWord::CompleteTheWord()
    : ActivityForm("frmbqdc"),
      LVList(this, "LVList"),
      cmblist(this, "cmblist"),
      Timer1("Timer1", NextDelay),
      score_(Flashbg, {"英语广角", "补全单词", "frmbqdc"}, {}) {
  SetCaption("补全单词");
  SetColor(0x000000);
  LVList.SetVisible(false);
  cmblist.SetFont({"微软雅黑", 9, 0x0000FF, false});
  cmblist.SetItems({"学前单词 1", "学前单词 2", "学前单词 3", "学前单词 4", "一年级  上册",
                    "一年级  下册", "二年级  上册", "二年级  下册"});
  cmblist.OnChange = [this] { cmblistChange(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnright", [this](const std::string&) {
    // Only a right answer starts the timer. Its tick advances position_, so a wrong answer leaves
    // the question in place.
    score_.Count(true);
    Timer1.SetEnabled(true);
  });
  Table().On("btnwrong", [this](const std::string&) { score_.Count(false); });
}

// ---- create, show ----

void CompleteTheWord::FormCreate() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  guarded([&] { Flashbg.SetVariable("str_read", "英文"); });
  ApplyFlickerFree();
  services::PlaceScaled(cmblist, 669, 19, 77, 22);
  const auto& shell = services::Shell();
  // True for screens of 16:10 or wider: 1920x1080 gives 19200 >= 17280, so the box moves 2 pixels
  // right.
  if (shell.FullScreenFlag && App().ScreenWidth() * 10 >= App().ScreenHeight() * 16) {
    cmblist.SetLeft(cmblist.Left() + 2);
  }
  platform::Font font = cmblist.GetFont();
  // Scales the font to the stage height with integer division: size 9 on a 720-high stage gives
  // 9*720/480 = 13, plus 1, so 14.
  font.size = font.size * shell.StageHeight / 480 + 1;
  cmblist.SetFont(font);
  InstallRightClickFilter();
}

void CompleteTheWord::FormShow() {
  score_.Opened();
  cmblist.SetItemIndex(0);
  cmblist.BringToFront();
  StopBackgroundMusic();
  cmblistChange();
  FocusMovie();
}

// Every category reads the one word file and shuffles it anew. Rows without
// an English word have nothing to blank and are left out.
void CompleteTheWord::cmblistChange() {
  // Stops a pending advance so that it cannot move through the new list.
  Timer1.SetEnabled(false);
  order_.clear();
  guarded([&] {
    LVList.ClearRows();
    const std::string file = App().AppDir() + ContentFile;
    const auto chinese = services::LoadDecodedList(file, "list", "ChineseName");
    const auto english = services::LoadDecodedList(file, "list", "EnglishName");
    for (std::size_t i = 0; i < english.size() && i < chinese.size(); ++i) {
      // Only index pairs present in both lists are used, and a blank or single-space English word
      // has nothing to blank.
      if (english[i].empty() || english[i] == " ") continue;
      LVList.AddRow({chinese[i], {english[i]}});
    }
  });
  platform::Randomize();
  std::vector<int> pool;
  // A draw without replacement: each pick leaves the pool, so every row appears exactly once. For
  // pool {0,1,2}, picking at 1 gives order [1] and pool {0,2}.
  for (int i = 0; i < static_cast<int>(LVList.Rows().size()); ++i) pool.push_back(i);
  while (!pool.empty()) {
    const int at = platform::Random(static_cast<int>(pool.size()));
    order_.push_back(pool[static_cast<std::size_t>(at)]);
    pool.erase(pool.begin() + at);
  }
  position_ = 0;
  Ask();
}

// ---- questions ----

void CompleteTheWord::Ask() {
  if (order_.empty()) {
    App().MessageBox(this, NoWordsText, BoxTitle, platform::MessageIcon::Information);
    Close();
    return;
  }
  // Past the last word the child may start again. position_ returns to 0 but order_ keeps the same
  // shuffle.
  if (position_ > static_cast<int>(order_.size()) - 1) {
    const int answer = App().MessageBox(this, EndText, BoxTitle, platform::MessageIcon::Question,
                                        platform::MessageButtons::OkCancel);
    if (answer != platform::mrOk) {
      Close();
      return;
    }
    position_ = 0;
  }
  const int line = order_[static_cast<std::size_t>(position_)];
  LVList.SetItemIndex(line);
  MakeQuestion(line);
}

void CompleteTheWord::MakeQuestion(int line) {
  const platform::ListViewItem& row = LVList.Rows()[static_cast<std::size_t>(line)];
  const std::string& word = row.subItems.front();
  const std::string& meaning = row.caption;
  // The blanked place runs over the word's characters, so a multi-byte character is blanked whole.
  const BlankedWord blanked = BlankCharacter(word, platform::Random(CharacterCount(word)));
  // k is where the right answer is inserted among the three decoys. With k = 2 it lands in "strc"
  // and str_key is "c".
  const int k = platform::Random(4);
  platform::Randomize();
  std::vector<std::string> taken = {blanked.missing};
  std::vector<std::string> options;
  for (int i = 0; i < 3; ++i) {
    options.push_back(DrawLetter(taken));
    taken.push_back(options.back());
  }
  options.insert(options.begin() + k, blanked.missing);
  const std::string url = services::Shell().AppDirUrl;
  guarded([&] {
    Flashbg.SetVariable("str_word", blanked.shown);
    Flashbg.SetVariable("str_cur",
                        std::to_string(position_ + 1) + "/" + std::to_string(LVList.Rows().size()));
    const char* names[] = {"stra", "strb", "strc", "strd"};
    for (std::size_t i = 0; i < 4; ++i) Flashbg.SetVariable(names[i], options[i]);
    Flashbg.SetVariable("str_key", std::string(1, static_cast<char>('a' + k)));
    Flashbg.SetVariable("allword", word);
    Flashbg.SetVariable("showchinese", meaning);
    Flashbg.SetVariable("str_chinese", "file:///" + url + "Data/sound/word/" + meaning + ".mp3");
    Flashbg.SetVariable("str_english", "file:///" + url + "Data/sound/word/" + word + ".mp3");
    Flashbg.TCallFrame("_root", 1);
    Flashbg.Play();
  });
  score_.Asked(word);
}

// ---- timers ----

void CompleteTheWord::Timer1Timer() {
  // Disabled first so that each right answer advances exactly one word.
  Timer1.SetEnabled(false);
  ++position_;
  Ask();
}

// ---- close ----

void CompleteTheWord::FormClose(platform::CloseAction& action) {
  // The timer is stopped before the form goes, so no tick can reach Ask after closing.
  Timer1.SetEnabled(false);
  score_.Closed();
  Unpark(App().FindForm("frmyygj"));
  ResumeBackgroundMusic();
  action = platform::CloseAction::Free;
}

}  // namespace english
