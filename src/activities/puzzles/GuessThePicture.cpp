/*
 * Plays 猜一猜 from cyc.xml. LoadQuestions decodes each list node into a row of the hidden list view
 * and draws a random order of row indices. Serve hands the row at position_ to the movie as
 * variables and reads the question aloud. A right answer counts, advances position_ and starts
 * tim_chuti, whose single tick serves the next question; a wrong answer only counts and plays a
 * sound. After the last question a prompt either restarts the same order or closes the form.
 */
#include "activities/puzzles/GuessThePicture.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/ContentReader.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace puzzles {

using platform::App;
using platform::guarded;

namespace {

// The order fixes the row layout: the first becomes the row caption and the rest become subItems,
// so in Serve f[0] is SKey, f[1] is BigPic and f[2] to f[5] are PicA to PicD.
constexpr const char* Attributes[] = {"CYCTopic", "SKey", "BigPic", "PicA", "PicB", "PicC", "PicD"};

// Empty when the field is missing or is not Base64 of text.
std::string Decoded(const pugi::xml_node& node, const char* attribute) {
  std::string text = node.attribute(attribute).value();
  if (text.empty()) return "";
  try {
    return services::DecodeBase64(text);
  } catch (const std::exception&) {
    return "";
  }
}

// Question texts and picture names become file names: only a plain name
// stays inside its folder.
bool PlainName(const std::string& name) {
  // Rejects any slash, backslash, "..", or colon: "cat" passes, while "../cat" and "C:cat" do not.
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find(':') == std::string::npos;
}

}  // namespace

GuessThePicture::GuessThePicture()
    : ActivityForm("frmcyc"),
      LVList(this, "LVList"),
      tim_chuti("tim_chuti", 2200),
      score_(Flashbg, {"益智训练营", "猜一猜", "frmcyc"}, {}) {
  SetCaption("猜一猜");
  SetColor(0x000000);
  SetClientWidth(970);
  SetClientHeight(481);
  LVList.Columns = {"CYCTopic", "SKey", "BigPic", "PicA", "PicB", "PicC", "PicD"};
  LVList.SetVisible(false);
  tim_chuti.OnTimer = [this] {
    // Switched off before serving, so each right answer brings exactly one new question.
    tim_chuti.SetEnabled(false);
    Serve();
  };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btntype", [this](const std::string&) {
    // A question already on its way would be served twice.
    tim_chuti.SetEnabled(false);
    position_ = 0;
    Serve();
  });
  Table().On("btnright", [this](const std::string&) { Right(); });
  Table().On("btn_wrong", [this](const std::string&) { Wrong(); });
  Table().On("btnspeek", [this](const std::string&) { SpeakQuestion(); });
}

void GuessThePicture::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void GuessThePicture::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  score_.Opened();
  // Leftover rows from an earlier showing would shift the indices that LoadQuestions takes from
  // the row count.
  LVList.ClearRows();
  StopBackgroundMusic();
  LoadQuestions();
  position_ = 0;
  Serve();
  FocusMovie();
}

// Every row carries all six fields; the order takes Random(entries left) from
// the remaining pool each time, so the draws fix it.
void GuessThePicture::LoadQuestions() {
  order_.clear();
  std::vector<int> pool;
  guarded([&] {
    services::XmlDocument document;
    // A missing or unreadable file leaves no rows and an empty order, and Serve then does nothing.
    if (!document.LoadFile(App().AppDir() + "Data\\XML\\cyc.xml")) return;
    for (pugi::xml_node node : document.Root().children("list")) {
      platform::ListViewItem row;
      row.caption = Decoded(node, Attributes[0]);
      for (int i = 1; i < 7; ++i) row.subItems.push_back(Decoded(node, Attributes[i]));
      // The row count before AddRow is the index the new row receives.
      pool.push_back(static_cast<int>(LVList.Rows().size()));
      LVList.AddRow(std::move(row));
    }
  });
  // With rows 0, 1, 2: a draw of 1 takes row 1 and leaves {0,2}; a draw of 0 takes row 0 and
  // leaves {2}; the last draw can only take 2, giving the order 1, 0, 2.
  while (!pool.empty()) {
    int pick = platform::Random(static_cast<int>(pool.size()));
    order_.push_back(pool[pick]);
    pool.erase(pool.begin() + pick);
  }
}

void GuessThePicture::Serve() {
  // With no questions there is nothing to serve and nothing to ask.
  if (order_.empty()) return;
  if (position_ >= order_.size()) {
    int answer = App().MessageBox(this,
                                  "小朋友，你已经完成了本类型的练习了。\r\r是否继续游戏呢？\r\r"
                                  "点击[确定]，可重新游戏，点击[取消]，将退出游戏！",
                                  "[ 猜一猜 ] 说明！", platform::MessageIcon::Question,
                                  platform::MessageButtons::OkCancel);
    // Any answer but OK ends the game; OK replays the same order from its start.
    if (answer != platform::mrOk) {
      Close();
      return;
    }
    position_ = 0;
  }
  int index = order_[position_];
  LVList.SetItemIndex(index);
  const platform::ListViewItem& row = LVList.Rows()[index];
  const std::vector<std::string>& f = row.subItems;
  guarded([&] { Flashbg.SetVariable("Topic", row.caption); });
  guarded([&] { Flashbg.SetVariable("strkey", f[0]); });
  guarded([&] { Flashbg.SetVariable("strbig", PictureUrl(f[1])); });
  guarded([&] { Flashbg.SetVariable("stra", PictureUrl(f[2])); });
  guarded([&] { Flashbg.SetVariable("strb", PictureUrl(f[3])); });
  guarded([&] { Flashbg.SetVariable("strc", PictureUrl(f[4])); });
  guarded([&] { Flashbg.SetVariable("strd", PictureUrl(f[5])); });
  // The frame depends only on whether the row has a big picture.
  guarded([&] { Flashbg.GotoFrame(f[1].empty() ? 4 : 0); });
  guarded([&] { Flashbg.Play(); });
  score_.Asked(row.caption);
  SpeakQuestion();
}

void GuessThePicture::Right() {
  score_.Count(true);
  services::PlaySound("right_" + std::to_string(platform::Random(6)), "bguse");
  // position_ moves only on a right answer, so after a wrong one the same question stays up.
  ++position_;
  tim_chuti.SetEnabled(true);
}

void GuessThePicture::Wrong() {
  score_.Count(false);
  services::PlaySound("think" + std::to_string(platform::Random(7)), "bguse");
}

void GuessThePicture::SpeakQuestion() {
  int index = LVList.ItemIndex();
  // Nothing is selected before the first question is served, so nothing is spoken.
  if (index < 0 || index >= static_cast<int>(LVList.Rows().size())) return;
  const std::string& topic = LVList.Rows()[index].caption;
  // The question text doubles as the sound's name, which is why it must pass the plain-name check.
  if (!topic.empty() && PlainName(topic)) services::PlaySound(topic, "biaoti");
}

std::string GuessThePicture::PictureUrl(const std::string& name) const {
  // A name that is not plain becomes empty, leaving just ".png" in the folder; "cat" gives
  // AppDirUrl + "DATA/picture/Cyc/cat.png".
  return services::Shell().AppDirUrl + "DATA/picture/Cyc/" + (PlainName(name) ? name : "") + ".png";
}

void GuessThePicture::FormClose(platform::CloseAction& action) {
  // Stopped first, so a pending tick cannot serve a question on a closing form.
  tim_chuti.SetEnabled(false);
  score_.Closed();
  Unpark(App().FindForm("frmyzxly"));
  // Undoes the StopBackgroundMusic call in FormShow.
  ResumeBackgroundMusic();
  services::StopSound();
  action = platform::CloseAction::Free;
}

}  // namespace puzzles
