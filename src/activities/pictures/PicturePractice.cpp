/*
 * Runs the picture practice for the current category: FormShow loads the card names from its XML
 * file, resets the score and draws a question. DrawQuestion picks the answer and three other
 * distinct cards, puts the answer into one of four picture slots at random and tells the movie
 * which slot is right. The movie reports right or wrong, and Answered scores that before drawing
 * the next question. On close it gives the card browser back its movie and, if the practice
 * stopped it, its automatic browsing.
 */
#include "activities/pictures/PicturePractice.h"

#include <array>

#include "activities/pictures/CardBrowser.h"
#include "activities/pictures/Pictures.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace pictures {

using platform::App;
using platform::guarded;
using platform::Random;
using platform::RandomRange;

namespace {

constexpr const char* PracticeCaption = "[ 看图认物 ] 练习说明！";
constexpr const char* TooFewCardsText =
    "这一类的图片不到四张，还不能做练习。\r\r请点击［返回］回到图片学习。";
constexpr const char* OkSounds[] = {"mysoundwell", "mysoundOK", "verygood"};
constexpr const char* WrongSounds[] = {"60down", "jiayou", "wrong"};

// A distractor that met another card moves away from it: below the half
// when that card lies above it, else somewhere after it.
int MoveAway(int from, int half, int count) {
  // Example with 10 cards and half 5: from 7 gives 0 to 4, and from 3 gives a row after 3. Either
  // way the result is never from itself.
  return from > half ? Random(half) : RandomRange(from + 1, count);
}

}  // namespace

PicturePractice::PicturePractice()
    : ActivityForm("frmktrw_lianxi"),
      lbList(this, "lbList"),
      score_(Flashbg, {"看图认物", "看图认物练习", "frmktrw_lianxi"},
             {"txttotal", "txtright", "txtwrong"}) {
  SetCaption("看图认物练习");
  SetColor(0x000000);
  lbList.SetVisible(false);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnchinese", [this](const std::string&) { SetLanguage(false); });
  Table().On("btnenglish", [this](const std::string&) { SetLanguage(true); });
  Table().On("btnright", [this](const std::string&) { Answered(true); });
  Table().On("btnwrong", [this](const std::string&) { Answered(false); });
}

void PicturePractice::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
  ApplyFlickerFree();
}

void PicturePractice::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  score_.Zero();
  score_.Opened();
  english_ = false;
  guarded([&] {
    std::string file = App().AppDir() + CardsFile(CurrentCategory());
    if (!XMLRead.LoadFile(file)) throw platform::Failure("cannot load " + file);
    lbList.Clear();
    lbList.SetItems(services::LoadPlainList(file, "list", "ChineseName"));
    Flashbg.SetVariable("strbiaoti", "(" + Pictures().PracticeSection + ")");
    score_.HandTotal();
    score_.HandWrong();
    score_.HandRight();
    if (!EnoughCards()) {
      App().MessageBox(this, TooFewCardsText, PracticeCaption, platform::MessageIcon::Information);
      // With too few cards the zeroed counts are shown but no question is drawn.
      return;
    }
    DrawQuestion(Random(lbList.Count()));
  });
  FocusMovie();
}

// A question needs four different cards.
bool PicturePractice::EnoughCards() {
  return lbList.Count() >= 4;
}

void PicturePractice::SetLanguage(bool english) {
  english_ = english;
  // Only the written name changes at once; the spoken word follows the language from the next
  // question.
  Flashbg.SetVariable("txttimu", english ? answerEnglish_ : answerName_);
}

void PicturePractice::Answered(bool right) {
  score_.Answer(right);
  guarded([&] {
    if (EnoughCards()) DrawQuestion(Random(lbList.Count()));
  });
}

void PicturePractice::DrawQuestion(int answer) {
  if (!EnoughCards()) return;
  platform::Randomize();
  const int n = lbList.Count();
  const int h = n / 2;
  const int a = answer;
  const int slot = Random(4);
  int b = Random(n);
  // b is moved off a: above a when a lies below the half, else below the half. Example: 8 cards,
  // half 4, a 6 and b 6 give b from 0 to 3.
  if (b == a) b = a < h ? RandomRange(a + 1, n) : Random(h);
  int c = Random(n);
  // Each pass ends with c off b, since MoveAway never returns its starting row; the loop repeats
  // only while c has landed back on a. d is handled the same way against a, b and c.
  do {
    if (c == a) c = MoveAway(a, h, n);
    if (c == b) c = MoveAway(b, h, n);
  } while (c == a);
  int d = Random(n);
  do {
    if (d == a) d = MoveAway(a, h, n);
    if (d == b) d = MoveAway(b, h, n);
    if (d == c) d = MoveAway(c, h, n);
  } while (d == a || d == b);

  guarded([&] {
    answerIndex_ = a;
    answerName_ = lbList.Item(a);
    score_.Asked(answerName_);
    answerEnglish_ = services::ReadNodeAttribute(
        XMLRead, "list[@ChineseName=\"" + answerName_ + "\"]", "EnglishName");
    const std::string& url = services::Shell().AppDirUrl;
    bool english = english_;
    Flashbg.SetVariable("str_read", english ? url + "DATA/sound/word/" + answerEnglish_ + ".mp3"
                                            : url + "DATA/sound/zici/" + answerName_ + ".mp3");
    Flashbg.SetVariable("txttimu", english ? answerEnglish_ : answerName_);
    Flashbg.SetVariable("strpath", url);
    const CardCategory& cards = CurrentCategory();
    std::string pictureB = CardPicturePath(cards, lbList.Item(b));
    std::string pictureC = CardPicturePath(cards, lbList.Item(c));
    std::string pictureD = CardPicturePath(cards, lbList.Item(d));
    std::string pictureA = CardPicturePath(cards, answerName_);
    std::array<std::string, 4> slots = {pictureA, pictureB, pictureC, pictureD};
    // The swap puts the answer in slot and the picture that was there in slot 0. Example: slot 2
    // gives C, B, A, D, and strkey "2" tells the movie which one is right.
    if (slot != 0) std::swap(slots[0], slots[static_cast<std::size_t>(slot)]);
    Flashbg.SetVariable("stra", slots[0]);
    Flashbg.SetVariable("strb", slots[1]);
    Flashbg.SetVariable("strc", slots[2]);
    Flashbg.SetVariable("strd", slots[3]);
    Flashbg.SetVariable("strkey", std::to_string(slot));
    Flashbg.SetVariable("sndok", OkSounds[Random(3)]);
    Flashbg.SetVariable("sndwrong", WrongSounds[Random(3)]);
    Flashbg.TCallFrame("_root", 1);
  });
}

void PicturePractice::FormClose(platform::CloseAction&) {
  score_.Closed();
  auto* cards = dynamic_cast<CardBrowser*>(App().FindForm("frmktrwall"));
  guarded([&] {
    // Restarts the browsing that Practice stopped and clears its mark.
    if (cards && cards->HelpKeyword == "自动浏览") {
      Pictures().AutoBrowse = true;
      cards->Timer1.SetEnabled(true);
      cards->HelpKeyword.clear();
    }
  });
  guarded([&] {
    if (cards) cards->Flashbg.SetEnabled(true);
  });
  Unpark(cards);
}

}  // namespace pictures
