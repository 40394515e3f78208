/*
 * Teaches the characters of one book in groups, one character per list row read from the book's
 * XML. Each selection destroys and rebuilds the stroke-movie player for the current row, puts the
 * character's word, pinyin, sentence and group into the main movie, and plays its pinyin sound.
 * index_ is the current row and group_ follows from it. The place is saved to the settings file on
 * close and restored on show unless remembering is off (-1). The practice screen opens for a full
 * group and sets a Hint, so the next show returns without reloading.
 */
#include "activities/chinese/LearnCharacters.h"

#include "activities/chinese/CharacterPractice.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "services/Screens.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {
constexpr const char* BookFile = "Data\\XML\\学汉字1.xml";
// Stroke movies are numbered from 1: row 0 plays "1.dat".
constexpr const char* ItemFolder = "Data\\RES\\xhz\\1\\";
constexpr const char* PracticeHint = "汉字练习";
constexpr int Book = 1;
}  // namespace

LearnCharacters::LearnCharacters() : ActivityForm("frmxhz"), lbList(this, "lbList") {
  SetCaption("学汉字");
  SetColor(0x000000);
  lbList.SetVisible(false);
  // Marks that no player exists yet, so the first selection builds one without destroying any.
  Tag = -1;
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprior", [this](const std::string&) { Step("prior"); });
  Table().On("btnnext", [this](const std::string&) { Step("next"); });
  // One button per position in a group, btnzu1 up to btnzu<CharactersPerGroup>.
  for (int k = 1; k <= CharactersPerGroup; ++k) {
    Table().On("btnzu" + std::to_string(k), [this, k](const std::string&) { GroupButton(k); });
  }
  Table().On("btnpriorzu", [this](const std::string&) { PriorGroup(); });
  Table().On("btnnextzu", [this](const std::string&) { NextGroup(); });
  Table().On("chkNotRem", [this](const std::string&) { Remember(false); });
  Table().On("chkRem", [this](const std::string&) { Remember(true); });
  Table().On("btnexcise", [this](const std::string&) { OpenPractice(); });
  Table().On("btnmulu", [this](const std::string&) { DestroyPlayer(); });
  Table().On("choicebook", [this](const std::string&) { lbListClick(); });
  Table().On("btnzonghe", [this](const std::string&) { lbListClick(); });
}

LearnCharacters::~LearnCharacters() {
  // Removes the hook even when FormClose has not run, so the hook never calls into a freed form.
  App().RemoveMessageHook(this);
}

void LearnCharacters::FormCreate() {
  LoadMovie();
  ApplyFlickerFree();
  App().SetMessageHook(
      [this](platform::Message& message) { return ApplicationEvents1ActionExecute(message); },
      this);
  InstallRightClickFilter();
}

void LearnCharacters::FormShow() {
  // Showing again after the practice closes keeps the place. The Hint is cleared so a later
  // showing reloads the book.
  if (Hint() == PracticeHint) {
    SetHint("");
    return;
  }
  services::ApplyScreenMode(*this);
  StopBackgroundMusic();
  remembered_ = 0;
  guarded([&] {
    if (auto& ini = services::Shell().SettingsIni) {
      // -1 means remembering is off; otherwise this is the row to return to, and 0 is the default.
      remembered_ = ini->ReadInteger("XHZSet", "RemChinese", 0);
      ini->ReadInteger("XHZSet", "ibooksel", Book);
    }
  });
  LoadBook();
  FocusMovie();
}

// A remembered place past the end of the book starts at its first character.
void LearnCharacters::LoadBook() {
  index_ = 0;
  guarded([&] {
    services::FillListFromXml(App().AppDir() + BookFile, XMLRead, lbList, "list", "HanZi");
    Flashbg.SetVariable("strsndpath", "file:///" + services::Shell().AppDirUrl + "Data/sound/");
    if (remembered_ < 0) {
      Flashbg.SetVariable("chkRem", "0");
      Flashbg.SetVariable("ichoise", std::to_string(Book));
      group_ = 1;
    } else {
      Flashbg.SetVariable("chkRem", "1");
      Flashbg.SetVariable("ichoise", std::to_string(Book));
      // A remembered row of 12 in a book of 30 rows selects row 12. With groups of 5 that is group
      // 12/5+1 = 3. A remembered row of 40 starts at row 0.
      index_ = remembered_ < lbList.Count() ? remembered_ : 0;
      lbList.SetItemIndex(index_);
      group_ = index_ / CharactersPerGroup + 1;
    }
    Flashbg.TCallFrame("_root", 0);
  });
  // Builds the player and shows the selected character.
  lbListClick();
}

void LearnCharacters::Step(const std::string& key) {
  index_ = services::StepListIndex(key, index_, lbList);
  lbListClick();
}

// A group button without its character (a short last group) does nothing.
void LearnCharacters::GroupButton(int k) {
  // With groups of 5, button 2 in group 3 selects row (3-1)*5+2-1 = 11.
  int row = (group_ - 1) * CharactersPerGroup + k - 1;
  if (row < 0 || row >= lbList.Count()) return;
  index_ = row;
  Step("iListIndex");
}

void LearnCharacters::PriorGroup() {
  if (group_ > 1) {
    --group_;
    // Jumps to the first row of the group before.
    index_ = (group_ - 1) * CharactersPerGroup;
    lbList.SetItemIndex(index_);
  } else {
    // In the first group the selection stays, and the current character is shown again.
    Warn("当前已经是第一组汉字！");
  }
  lbListClick();
}

// The last group is the one that holds the last character, however long the book.
void LearnCharacters::NextGroup() {
  // With 23 rows and groups of 5, group 4 (20 < 23) may move on to group 5. Group 5 (25 >= 23)
  // warns.
  if (group_ * CharactersPerGroup >= lbList.Count()) {
    Warn("已经学到最后一组汉字！");
  } else {
    ++group_;
    index_ = (group_ - 1) * CharactersPerGroup;
    lbList.SetItemIndex(index_);
  }
  lbListClick();
}

void LearnCharacters::Remember(bool on) {
  guarded([&] { Flashbg.SetVariable("chkRem", on ? "1" : "0"); });
  // On, it stores the current row. FormClose saves the row current at closing whenever this is not
  // -1.
  remembered_ = on ? index_ : -1;
}

void LearnCharacters::OpenPractice() {
  // Only a full group can be practised: group 3 needs at least 15 rows with groups of 5.
  if (lbList.Count() < CharactersPerGroup * group_) {
    App().MessageBox(this, "本组汉字数量少于5个，不能练习！", "学汉字练习___提示！",
                     platform::MessageIcon::Warning);
    return;
  }
  if (!GroupCanBeAsked()) {
    App().MessageBox(this, "本组汉字读音相同的太多，不能练习！", "学汉字练习___提示！",
                     platform::MessageIcon::Warning);
    return;
  }
  bool opened = false;
  guarded([&] {
    platform::Form* practice = services::CreateScreen("frmhanzilianxi");
    // Thrown inside guarded, so opened stays false and the selection is rebuilt below.
    if (!practice) throw platform::Failure("no character practice");
    if (auto* target = dynamic_cast<services::CategoryScreen*>(practice)) {
      target->SetCategory(std::to_string(group_));
    }
    practice->Show();
    // A practice that did not show leaves no Hint, so the next show reloads normally.
    if (!practice->Visible()) return;
    SetHint(PracticeHint);
    tim_form.SetEnabled(true);
    opened = true;
  });
  if (!opened) lbListClick();
}

// Every question needs three wrong choices that do not sound like the answer.
bool LearnCharacters::GroupCanBeAsked() const {
  std::vector<std::string> pinyin;
  int first = (group_ - 1) * CharactersPerGroup;
  // Reads the pinyin of the current group's rows, stopping at the end of the book.
  for (int row = first; row < first + CharactersPerGroup && row < lbList.Count(); ++row) {
    pinyin.push_back(services::ReadNodeAttribute(
        XMLRead, "list[@HanZi=\"" + services::EncodeField(lbList.Item(row)) + "\"]", "PinYin"));
  }
  return CanAskGroup(pinyin);
}

// The selection: a new item player with the stroke movie of the current row,
// then the character's texts and its sound.
void LearnCharacters::lbListClick() {
  if (Tag == -1) {
    Tag = 0;
  } else {
    // Each selection gets a new player, and the old one goes first.
    DestroyPlayer();
  }
  guarded([&] {
    player_ = std::make_unique<platform::Movie>(this, "FlashPlay_Main");
    services::PlaceScaled(*player_, 129, 169, 152, 152);
    player_->SetFocus();
    guarded([&] {
      int row = lbList.ItemIndex();
      if (row >= 0 && row < lbList.Count()) {
        // The movie follows the list's selection, and the texts below follow index_.
        player_->SetMovie(App().AppDir() + ItemFolder + std::to_string(row + 1) + ".dat");
      }
    });
  });
  // An index_ outside the book shows no texts and plays no sound.
  if (index_ < 0 || index_ >= lbList.Count()) return;
  guarded([&] { ShowCharacter(); });
  guarded([&] {
    if (services::IsSafeContentName(pinyin_)) services::PlaySound(pinyin_, "pinyin");
  });
}

void LearnCharacters::ShowCharacter() {
  hanzi_ = lbList.Item(index_);
  std::string query = "list[@HanZi=\"" + services::EncodeField(hanzi_) + "\"]";
  word_ = services::ReadNodeAttribute(XMLRead, query, "ZuCi");
  pinyin_ = services::ReadNodeAttribute(XMLRead, query, "PinYin");
  sentence_ = services::ReadNodeAttribute(XMLRead, query, "JuZi");
  // Recomputed from index_, so stepping past a group's end updates the group number and its
  // buttons.
  group_ = index_ / CharactersPerGroup + 1;
  Flashbg.SetVariable("str_hanzi", PictureUrl());
  Flashbg.SetVariable("txt_zuci", word_);
  Flashbg.SetVariable("txt_pinyin", pinyin_);
  Flashbg.SetVariable("txt_juzi", sentence_);
  Flashbg.SetVariable("txt_zu", std::to_string(group_));
  int first = (group_ - 1) * CharactersPerGroup;
  for (int k = 0; k < CharactersPerGroup; ++k) {
    // In a short last group the missing positions get empty text.
    int row = first + k;
    Flashbg.SetVariable("txt_zu" + std::to_string(k + 1),
                        row < lbList.Count() ? lbList.Item(row) : std::string());
  }
  Flashbg.TCallFrame("_root", 1);
}

// A word that is no plain file name has no picture.
std::string LearnCharacters::PictureUrl() const {
  if (!services::IsSafeContentName(word_)) return "";
  std::string base = services::Shell().AppDirUrl + "DATA/picture/XHZ/" + word_;
  bool png = false;
  guarded([&] {
    // A .png of the word is preferred. Otherwise a .jpg is assumed without checking that it
    // exists.
    png = platform::FileExists(App().AppDir() + "Data\\picture\\XHZ\\" + word_ + ".png");
  });
  return base + (png ? ".png" : ".jpg");
}

void LearnCharacters::DestroyPlayer() {
  player_.reset();
}

// A press on the stroke movie plays it and the character's sound again.
bool LearnCharacters::ApplicationEvents1ActionExecute(platform::Message& message) {
  // Reacts only to a mouse press on the current stroke player and always returns false, so the
  // message is still handled as usual.
  if (!player_ || message.window != player_.get()) return false;
  if (message.mouse.action != platform::MouseAction::Down) return false;
  guarded([&] { player_->Play(); });
  guarded([&] {
    if (services::IsSafeContentName(pinyin_)) services::PlaySound(pinyin_, "pinyin");
  });
  guarded([&] { player_->SetFocus(); });
  return false;
}

void LearnCharacters::Warn(const std::string& text) {
  App().MessageBox(this, text, "学汉字___提示！", platform::MessageIcon::Warning);
}

void LearnCharacters::FormClose(platform::CloseAction& action) {
  DestroyPlayer();
  App().RemoveMessageHook(this);
  Unpark(App().FindForm("frmywtd"));
  ResumeBackgroundMusic();
  guarded([&] {
    if (auto& ini = services::Shell().SettingsIni) {
      // With remembering off, -1 and book 1 are written. Otherwise the row current at closing and
      // this book are saved.
      bool off = remembered_ < 0;
      ini->WriteInteger("XHZSet", "RemChinese", off ? -1 : index_);
      ini->WriteInteger("XHZSet", "ibooksel", off ? 1 : Book);
    }
  });
  action = platform::CloseAction::Free;
}

}  // namespace chinese
