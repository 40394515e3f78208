/*
 * Runs the number-learning screen: a main movie for the practices and a side panel of lesson
 * buttons that load lesson movies into a separately created player. ShowQuestion has
 * NumberQuestions fill a question for a frame number, then writes its slots, options, text, key
 * and picture into the main movie. It then jumps to that frame, logs the question and plays its
 * title. Right answers in counting or number picking start a 1.5 s timer for the next question,
 * while the mixed practice draws its next frame at once from a table. Each lesson gets a new
 * player, with care for a player that is still running its own command.
 */
#include "activities/math/LearningNumbers.h"

#include "activities/math/NumberQuestions.h"
#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/ContentReader.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace math {

using platform::App;
using platform::guarded;

namespace {

constexpr int kNextQuestionMs = 1500;
constexpr int kCounting = 23;      // learn the numbers: count to 9
constexpr int kCompare = 27;       // mixed: the biggest, the smallest, between
constexpr int kSequence = 29;      // mixed: a missing number, how many between
constexpr int kCountingTo18 = 31;  // mixed: count to 18

// The mixed practice's next question for each of the sixteen draws; the last,
// which nothing else claims, counts too.
constexpr int kMixedFrames[16] = {
    kCompare,      kCompare,  kCompare,      kCompare,      kSequence, kCountingTo18,
    kCountingTo18, kCompare,  kCountingTo18, kCompare,      kSequence, kCountingTo18,
    kCountingTo18, kSequence, kCountingTo18, kCountingTo18,
};

// Button captions that are also lesson movie names: a caption becomes the .swf name in
// ReplaceLessonPlayer.
constexpr const char* kLessons[] = {"比多少", "认识大小", "比较大小", "大小排队"};

void StyleLessonButton(platform::Button& button, const char* caption) {
  button.SetCaption(caption);
  button.SetColor(0x000000);
  button.SetFont({"宋体", 19, 0xFFFFFF, false});
}

// Tops of the lesson buttons, 再学一次 and 退出 on the panel, in stage pixels.
constexpr int kPanelButtonTops[] = {40, 100, 160, 220, 300, 380};

}  // namespace

LearningNumbers::LearningNumbers()
    : ActivityForm("frmsdxx"),
      pnl_dh(this, "pnl_dh"),
      btn_shushu1(&pnl_dh, "btn_shushu1"),
      btn_shushu2(&pnl_dh, "btn_shushu2"),
      btn_shushu3(&pnl_dh, "btn_shushu3"),
      btn_shushu4(&pnl_dh, "btn_shushu4"),
      bPlay(&pnl_dh, "bPlay"),
      btnclose(&pnl_dh, "btnclose"),
      tim_xueshuzi("tim_xueshuzi", kNextQuestionMs),
      tim_100rz("tim_100rz", kNextQuestionMs),
      player_(std::make_unique<platform::Movie>(this, "FlashPlay_Main")),
      score_(Flashbg, {"数学乐园", "数的学习", "frmsdxx"}, {"", "", ""}) {
  SetCaption("数的学习");
  SetColor(0x000000);
  SetBorderStyle(platform::BorderStyle::Single);
  SetClientWidth(794);
  SetClientHeight(471);
  // A hidden player exists from the start, so player_ is not null before the first lesson.
  player_->SetVisible(false);
  pnl_dh.SetColor(0x000000);
  pnl_dh.SetVisible(false);
  platform::Button* buttons[] = {&btn_shushu1, &btn_shushu2, &btn_shushu3, &btn_shushu4};
  for (int i = 0; i < 4; ++i) {
    StyleLessonButton(*buttons[i], kLessons[i]);
    // Each button is captured, so its click opens the lesson named by its own caption.
    buttons[i]->OnClick = [this, b = buttons[i]] { btn_shushuClick(*b); };
  }
  StyleLessonButton(bPlay, "再学一次");
  StyleLessonButton(btnclose, "退    出");
  bPlay.OnClick = [this] { bPlayClick(); };
  btnclose.OnClick = [this] { Close(); };
  tim_xueshuzi.OnTimer = [this] { tim_xueshuziTimer(); };
  tim_100rz.OnTimer = [this] { tim_100rzTimer(); };

  Table().On("btnexit", [this](const std::string&) { Close(); });
  // Only right answers start a timer: btnright for counting and btnright_100 for number picking. A
  // wrong answer leaves the question in place.
  Table().On("btn_wrong", [this](const std::string&) { Answered(false, nullptr); });
  Table().On("btn_biaoti", [this](const std::string&) { PlayTitle(); });
  Table().On("btnright", [this](const std::string&) { Answered(true, &tim_xueshuzi); });
  Table().On("btnright_100", [this](const std::string&) { Answered(true, &tim_100rz); });
  Table().On("btn_lian_100", [this](const std::string&) {
    // The stop comes first, so a question pending from the other practice cannot replace the one
    // shown now.
    StopTimers();
    ShowNumberPick();
  });
  Table().On("btn_lian_xueshuzi", [this](const std::string&) {
    StopTimers();
    ShowQuestion(kCounting);
  });
  Table().On("speak", [](const std::string& args) {
    // Only names that pass the content check are played from the Number sounds.
    if (services::IsSafeContentName(args)) services::PlaySound(args, "Number");
  });
  Table().On("btn_zonghe_right", [this](const std::string&) {
    // A mixed right answer is counted and the next mixed question follows at once, without a
    // timer.
    Answered(true, nullptr);
    NextMixedQuestion();
  });
  Table().On("btn_zonghe", [this](const std::string&) { NextMixedQuestion(); });
  Table().On("btn_shushu", [this](const std::string&) { OpenLesson(kLessons[0]); });
  Table().On("btn_daxiao", [this](const std::string&) { OpenLesson(kLessons[1]); });
}

void LearningNumbers::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void LearningNumbers::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  LayOutPanel();
  score_.Opened();
  StopBackgroundMusic();
  FocusMovie();
}

void LearningNumbers::LayOutPanel() {
  services::PlaceScaled(pnl_dh, 623, 0, 145, 480);
  platform::Button* buttons[] = {&btn_shushu1, &btn_shushu2, &btn_shushu3,
                                 &btn_shushu4, &bPlay,       &btnclose};
  // On the panel, so only the panel's scale applies.
  auto scaled = [&](int stage) { return stage * pnl_dh.Height() / 480; };
  for (int i = 0; i < 6; ++i) {
    buttons[i]->SetBounds(scaled(10), scaled(kPanelButtonTops[i]), scaled(125), scaled(48));
  }
}

// A question shown at once must not be overwritten by one still pending from
// another practice.
void LearningNumbers::StopTimers() {
  tim_xueshuzi.SetEnabled(false);
  tim_100rz.SetEnabled(false);
}

void LearningNumbers::ShowQuestion(int frame) {
  switch (frame) {
    case kCompare: {
      // lowerBound is 0..10 and upperBound is one of 20, 30, 40, 50 or 60.
      int lowerBound = platform::Random(11);
      int upperBound = 10 * (2 + platform::Random(5));
      MakeCompareQuestion(0, 100, lowerBound, upperBound);
      break;
    }
    case kCountingTo18:
      MakeCountingQuestion(19, 21);
      break;
    case kSequence: {
      int kind = platform::Random(2);
      MakeSequenceQuestion(0, 71, kind);
      break;
    }
    // kCounting and any other frame give the counting to 9.
    default:
      MakeCountingQuestion(10, 10);
      break;
  }
  const QuestionRecord& q = CurrentQuestion();
  guarded([&] {
    for (int i = 0; i < 6; ++i)
      Flashbg.SetVariable("txt" + std::to_string(i + 1), q.QuestionSlots[i]);
    const char* options[] = {"stra", "strb", "strc", "strd"};
    // Sequence questions keep their options in slots 6 to 9; the others take them from slots 0 to
    // 3, which also fill txt1 to txt4.
    int first = frame == kSequence ? 6 : 0;
    for (int i = 0; i < 4; ++i) Flashbg.SetVariable(options[i], q.QuestionSlots[first + i]);
    Flashbg.SetVariable("txt_timu", q.QuestionText);
    Flashbg.SetVariable("strkey", q.AnswerKey);
    Flashbg.SetVariable("str_pic_shuzi", q.QuestionPicture);
  });
  // Each movie call is guarded on its own, so a failure writing the variables neither stops the
  // jump nor the frame call.
  guarded([&] { Flashbg.GotoFrame(frame); });
  guarded([&] { Flashbg.TCallFrame("_root", frame); });
  score_.Asked(q.QuestionText);
  PlayTitle();
}

void LearningNumbers::ShowNumberPick() {
  std::string number = MakeNumberPickQuestion();
  const QuestionRecord& q = CurrentQuestion();
  guarded([&] {
    Flashbg.SetVariable("str_number", number);
    Flashbg.SetVariable("strkey", q.AnswerKey);
    for (int i = 0; i < 4; ++i)
      Flashbg.SetVariable("txt" + std::to_string(i + 1), q.QuestionSlots[i]);
  });
  score_.Asked(number);
  // The number is spoken from the Number sounds as well as logged.
  services::PlaySound(number, "Number");
}

void LearningNumbers::NextMixedQuestion() {
  StopTimers();
  ShowQuestion(kMixedFrames[platform::Random(16)]);
}

// Praise and the next question after a right answer, a thinking sound after a
// wrong one (the question stays).
void LearningNumbers::Answered(bool right, platform::Timer* next) {
  // The movie's btn_wrong passes no timer, so the question stays after a wrong answer.
  services::PlayFeedback(services::kFeedbackThink7, right);
  score_.Count(right);
  if (next) next->SetEnabled(true);
}

// The sentence's own recording, or the general one for sentences with numbers of the moment.
void LearningNumbers::PlayTitle() {
  const std::string& text = CurrentQuestion().QuestionText;
  // The question's own recording plays only when the text passes the content check and an mp3 of
  // that name is in Data\sound\biaoti; otherwise "TY1" plays.
  bool own = services::IsSafeContentName(text) &&
             platform::FileExists(App().AppDir() + "Data\\sound\\biaoti\\" + text + ".mp3");
  services::PlaySound(own ? text : "TY1", "biaoti");
}

void LearningNumbers::tim_xueshuziTimer() {
  // The timer is switched off first, so it fires once for each right answer.
  tim_xueshuzi.SetEnabled(false);
  ShowQuestion(kCounting);
}

void LearningNumbers::tim_100rzTimer() {
  tim_100rz.SetEnabled(false);
  ShowNumberPick();
}

void LearningNumbers::btn_shushuClick(platform::Button& button) {
  OpenLesson(button.Caption());
}

// Before any lesson there is nothing to play again.
void LearningNumbers::bPlayClick() {
  // The lesson to play again is the hint ReplaceLessonPlayer gave the current player.
  std::string lesson = player_ ? player_->Hint() : std::string();
  if (lesson.empty()) return;
  OpenLesson(lesson);
}

void LearningNumbers::OpenLesson(const std::string& name) {
  StopTimers();
  pnl_dh.SetVisible(true);
  ReplaceLessonPlayer(name);
}

// A new player for each lesson, as the old one may be in any state.
void LearningNumbers::ReplaceLessonPlayer(const std::string& lesson) {
  guarded([&] {
    // Inside the player's own command (depth above 0), destroying it would free the object whose
    // callback is running. So it is hidden and handed to ReleaseControl, and the move leaves
    // player_ null.
    if (player_ && playerCommandDepth_ > 0) {
      // The old player is still running the command that got here.
      player_->SetVisible(false);
      App().ReleaseControl(std::move(player_));
    }
    // Outside a command the old player is destroyed here.
    player_.reset();
  });
  player_ = std::make_unique<platform::Movie>(this, "FlashPlay_Main");
  platform::Movie& player = *player_;
  // The callback keeps the address of its own player, to tell it apart from a later replacement.
  player.OnFSCommand = [this, movie = &player](const std::string& command,
                                               const std::string& args) {
    if (movie != player_.get()) return;  // a replaced player says nothing
    // The depth is counted around the dispatch, so a lesson command that opens another lesson is
    // seen as nested.
    ++playerCommandDepth_;
    guarded([&] { FlashbgFSCommand(command, args); });
    --playerCommandDepth_;
  };
  guarded([&] {
    player.InstallRightClickFilter();
    player.SetAlign(platform::Align::Client);
    player.SetVisible(true);
    // The panel comes to the front so its buttons stay above the client-aligned player.
    pnl_dh.BringToFront();
    player.SetMovie(App().AppDir() + "Data\\flash\\" + lesson + ".swf");
    // The hint records the lesson name that bPlayClick reads back.
    player.SetHint(lesson);
    player.Play();
  });
}

void LearningNumbers::FormClose(platform::CloseAction& action) {
  StopTimers();
  score_.Closed();
  LoadIdleMovie();
  Unpark(App().FindForm("frmsxly"));
  ResumeBackgroundMusic();
  services::StopSound();
  // The form is freed on close; a new one is made for the next visit.
  action = platform::CloseAction::Free;
}

}  // namespace math
