/*
 * Runs a falling-character typing game built from ordinary labels over a hidden movie. Eleven
 * labels fall in pnlabc, and each Timer1 tick moves each label down by its Tag in pixels, chosen
 * from the current speed. Timer2 counts down seconds in its own Tag for the time limit. A key that
 * matches a hittable label sets off an explosion in one of three movie players, respawns that
 * label and counts right. A key with no match, or a label reaching the bottom bar, counts wrong.
 * Any change of speed or limit restarts the run through cmb_timerChange, and ended_ ignores keys
 * after EndRun until then.
 */
#include "activities/english/KeyboardGame.h"

#include <iterator>

#include "activities/english/LettersMenu.h"
#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Letters.h"

namespace english {

using platform::App;
using platform::guarded;
using platform::Random;

namespace {

constexpr const char* Greeting = "敲击键盘上对应字母，打掉下落的字母！";
constexpr const char* Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int CharacterCount = 36;
constexpr int LetterSize = 80;
constexpr int BarHeight = 55;
// A letter can be hit once 31 of its 80 pixels are in the field.
constexpr int HittableTop = -49;
// How long the explosion movie plays before its player is free again.
constexpr int ExplosionMs = 480;

// Colours are stored blue-green-red, so Red is 0x0000FF and Blue is 0xFF0000.
constexpr std::uint32_t Lime = 0x00FF00;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Yellow = 0x00FFFF;
constexpr std::uint32_t Blue = 0xFF0000;
constexpr std::uint32_t Fuchsia = 0xFF00FF;
constexpr std::uint32_t Aqua = 0xFFFF00;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Lilac = 0xFF8080;        // RGB(128,128,255)
constexpr std::uint32_t SpringGreen = 0x00FF80;  // RGB(128,255,0)

// One colour per label, in letters_ order.
constexpr std::uint32_t LetterColours[KeyboardGame::LetterCount] = {
    Lime, Red, Yellow, Blue, Fuchsia, Aqua, White, Lilac, SpringGreen, Red, Yellow};

struct Band {
  int from;
  int to;  // inclusive
};

// Spawn bands keep the letters staggered: the last two start higher.
Band SpawnBand(int index, bool restart) {
  // Index 9 gets a narrower band on restart, ending 30 pixels higher than in play.
  if (index == 9) return restart ? Band{-310, -151} : Band{-310, -121};
  if (index == 10) return {-300, -221};
  return {-250, -81};
}

int Draw(Band band) {
  // The +1 counts `to` in, so {-250, -81} spans 170 possible tops.
  return band.from + Random(band.to - band.from + 1);
}

struct Speed {
  int interval;
  int stepLimit;  // steps are 1 .. stepLimit - 1 pixels a tick
  const char* status;
};

constexpr Speed Speeds[] = {
    {50, 2, "转换字母下落速度为：[较慢]，重新记录数据。"},
    {38, 3, "转换字母下落速度为：[一般]，重新记录数据。"},
    {30, 5, "转换字母下落速度为：[稍快]，重新记录数据。"},
};

// Seconds of each time limit; 0 runs without an end.
constexpr int Limits[] = {0, 60, 180, 300};

bool IsLetterOrDigit(const std::string& key) {
  // Only a single ASCII letter or digit counts. Multi-byte characters and other keys are ignored
  // before scoring.
  if (key.size() != 1) return false;
  char c = key[0];
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

KeyboardGame::KeyboardGame()
    : ActivityForm("frmABCKeyboard"),
      pnlabc(this, "pnlabc"),
      lbl1(&pnlabc, "lbl1"),
      lbl2(&pnlabc, "lbl2"),
      lbl3(&pnlabc, "lbl3"),
      lbl4(&pnlabc, "lbl4"),
      lbl5(&pnlabc, "lbl5"),
      lbl6(&pnlabc, "lbl6"),
      lbl7(&pnlabc, "lbl7"),
      lbl8(&pnlabc, "lbl8"),
      lbl9(&pnlabc, "lbl9"),
      lbl10(&pnlabc, "lbl10"),
      lbl11(&pnlabc, "lbl11"),
      ShockwaveFlash1(&pnlabc, "ShockwaveFlash1"),
      flashword(&pnlabc, "flashword"),
      flashword2(&pnlabc, "flashword2"),
      flashword3(&pnlabc, "flashword3"),
      pnl_bottom(this, "pnl_bottom"),
      lblstate(&pnl_bottom, "lblstate"),
      lbl16(&pnl_bottom, "lbl16"),
      rb1(&pnl_bottom, "rb1"),
      rb2(&pnl_bottom, "rb2"),
      rb3(&pnl_bottom, "rb3"),
      cmb_timer(&pnl_bottom, "cmb_timer"),
      btnreturn(&pnl_bottom, "btnreturn"),
      lbltotal(&pnl_bottom, "lbltotal"),
      lblright(&pnl_bottom, "lblright"),
      lblwrong(&pnl_bottom, "lblwrong"),
      Timer1("Timer1", 38),
      Timer2("Timer2", 1000),
      letters_{&lbl1, &lbl2, &lbl3, &lbl4, &lbl5, &lbl6, &lbl7, &lbl8, &lbl9, &lbl10, &lbl11},
      explosions_{&flashword, &flashword2, &flashword3},
      score_(Flashbg, {"英语广角", "键盘练习", "frmABCKeyboard"}, {}) {
  SetCaption("键盘练习");
  SetColor(0x000000);
  SetBorderStyle(platform::BorderStyle::None);
  SetStayOnTop(true);
  Flashbg.SetVisible(false);  // the field is ordinary controls
  pnlabc.SetColor(0x000000);
  for (int i = 0; i < LetterCount; ++i) {
    platform::Label& letter = *letters_[i];
    letter.Transparent = true;
    letter.Centered = true;
    letter.Middle = true;
    // Parks each label 320 pixels above the field until Spawn places it.
    letter.SetBounds(0, -LetterSize * 4, LetterSize, LetterSize);
    letter.SetFont({"微软雅黑", 64, LetterColours[i], true});
  }
  for (platform::Movie* player : explosions_) {
    player->SetBounds(0, 0, 178, 152);
    player->SetVisible(false);
  }
  ShockwaveFlash1.SetVisible(false);
  pnl_bottom.SetColor(0x525252);
  lblstate.Transparent = true;
  lblstate.Centered = true;
  lblstate.SetFont({"宋体", 14, Yellow, false});
  lblstate.SetCaption(Greeting);
  lbl16.Transparent = true;
  lbl16.SetFont({"宋体", 16, Lime, false});
  lbl16.SetCaption("速度选择：");
  const char* speedNames[] = {"慢", "中", "快"};
  platform::RadioButton* speeds[] = {&rb1, &rb2, &rb3};
  for (int i = 0; i < 3; ++i) {
    speeds[i]->SetColor(0x525252);
    speeds[i]->SetFont({"宋体", 16, Lime, true});
    speeds[i]->SetCaption(speedNames[i]);
    speeds[i]->OnClick = [this] { cmb_timerChange(); };
  }
  // Starts at middle speed with the three-minute limit (item 2).
  rb2.SetChecked(true);
  cmb_timer.SetColor(0xC0C0C0);
  cmb_timer.SetFont({"微软雅黑", 20, Red, false});
  cmb_timer.SetItems({"无时间限制", "１分钟练习", "３分钟练习", "５分钟练习"});
  cmb_timer.SetItemIndex(2);
  cmb_timer.OnChange = [this] { cmb_timerChange(); };
  btnreturn.SetFont({"微软雅黑", 20, 0x000000, true});
  btnreturn.SetCaption("返回");
  btnreturn.OnClick = [this] { btnreturnClick(); };
  for (platform::Label* counter : {&lbltotal, &lblright, &lblwrong}) {
    counter->SetVisible(false);
    counter->SetCaption("0");
  }
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
  Timer1.SetEnabled(true);
}

void KeyboardGame::FormCreate() {
  for (platform::Movie* player : explosions_) {
    guarded([&] { player->SetMovie(App().AppDir() + "Data\\systxt\\lose.txt"); });
    // Each explosion player is loaded and stopped at once, so IsPlaying starts false and
    // FreeExplosionPlayer can pick it.
    guarded([&] { player->Stop(); });
  }
  // LayOut sizes from the client area, so the form must cover the screen first.
  SetBounds(0, 0, App().ScreenWidth(), App().ScreenHeight());
  LayOut();
  auto& audio = platform::Audio();
  // Compares the high 16 bits of both versions. A mismatch only warns, and start-up goes on.
  if ((audio.GetVersion() >> 16) != (platform::kAudioVersion >> 16)) {
    App().MessageBox(nullptr, "播放声音的库文件版本不合适!", "", platform::MessageIcon::Error);
  }
  // The program has normally initialised the library already; that failure is fine.
  guarded([&] { audio.Init(-1, 44100, 0); });
}

void KeyboardGame::LayOut() {
  int width = ClientWidth();
  int height = ClientHeight();
  // The bar takes the bottom 55 pixels and the field the rest: 768 high puts the bar at 713.
  pnl_bottom.SetBounds(0, height - BarHeight, width, BarHeight);
  pnlabc.SetBounds(0, 0, width, height - BarHeight);
  ShockwaveFlash1.SetBounds(0, 0, width, height - BarHeight);
  lblstate.SetBounds(0, 19, width, 20);
  lbl16.SetBounds(16, 18, 90, 20);
  rb1.SetBounds(110, 15, 52, 26);
  rb2.SetBounds(166, 15, 52, 26);
  rb3.SetBounds(222, 15, 52, 26);
  cmb_timer.SetBounds(0, 11, 150, 33);
  btnreturn.SetBounds(0, 9, 90, 37);
}

void KeyboardGame::FormShow() {
  lblstate.SetCaption(Greeting);
  // Right-aligns the return button 25 pixels from the edge, and the limit box 25 pixels left of
  // it. LayOut leaves both at left 0.
  btnreturn.SetLeft(Width() - btnreturn.Width() - 25);
  cmb_timer.SetLeft(btnreturn.Left() - cmb_timer.Width() - 25);
  score_.Opened();
  score_.Zero();
  ShowCounts();
  rb2.SetChecked(true);
  stepLimit_ = Speeds[1].stepLimit;
  Timer1.SetInterval(Speeds[1].interval);
  Timer1.SetEnabled(true);
  // Starts the first run: limit, speed, zeroed score and fresh letters.
  cmb_timerChange();
  ShockwaveFlash1.SetVisible(false);
  for (int i = 0; i < LetterCount; ++i) Spawn(i, true);
  guarded([&] { rb2.SetFocus(); });
}

void KeyboardGame::PickLetter() {
  picked_ = std::string(1, Characters[Random(CharacterCount)]);
}

void KeyboardGame::Spawn(int index, bool restart) {
  platform::Label& letter = *letters_[index];
  PickLetter();
  letter.SetCaption(picked_);
  // The left edge runs from 0 up to Width() - 80, so the whole 80-pixel label stays on screen.
  int left = Random(Width() - LetterSize);
  int top = Draw(SpawnBand(index, restart));
  letter.SetBounds(left, top, LetterSize, LetterSize);
  // Tag is the label's fall in pixels per tick. A step limit of 2 always gives 1, and a limit of 5
  // gives 1 to 4.
  letter.Tag = 1 + Random(stepLimit_ - 1);
}

// Any change of speed or time limit starts a new run.
void KeyboardGame::cmb_timerChange() {
  int limit = cmb_timer.ItemIndex();
  if (limit >= 0 && limit < static_cast<int>(std::size(Limits))) {
    Timer2.Tag = Limits[limit];
    // Limit 0 leaves Timer2 off, so that run ends only when the form closes.
    Timer2.SetEnabled(limit > 0);
    Timer1.SetEnabled(true);
  }
  ShockwaveFlash1.SetVisible(false);
  platform::RadioButton* speeds[] = {&rb1, &rb2, &rb3};
  // Falls back to middle speed when no button is checked.
  int speed = 1;
  for (int i = 0; i < 3; ++i) {
    if (speeds[i]->Checked()) speed = i;
  }
  stepLimit_ = Speeds[speed].stepLimit;
  Timer1.SetInterval(Speeds[speed].interval);
  score_.Zero();
  ShowCounts();
  lblstate.SetCaption(Speeds[speed].status);
  guarded([&] { speeds[speed]->SetFocus(); });
  for (int i = 0; i < LetterCount; ++i) Spawn(i, true);
  // Clears the end of the last run so keys count again.
  ended_ = false;
}

void KeyboardGame::ShowCounts() {
  lbltotal.SetCaption(std::to_string(score_.Total()));
  lblright.SetCaption(std::to_string(score_.Right()));
  lblwrong.SetCaption(std::to_string(score_.Wrong()));
}

void KeyboardGame::CountAnswer(bool right, const std::string& item) {
  score_.Asked(item);
  score_.Count(right);
  ShowCounts();
  // Whole-number percentage, rounded down (2 right of 3 shows 66).
  lblstate.SetCaption("共输入：[" + std::to_string(score_.Total()) + "]个字母，有[" +
                      std::to_string(score_.Wrong()) + "]个不正确，正确率：【" +
                      std::to_string(score_.Right() * 100 / score_.Total()) + "%】");
}

void KeyboardGame::Timer1Timer() {
  StopFinishedExplosions();
  // A label whose top reaches the bar's top has landed.
  int bottom = pnl_bottom.Top();
  for (platform::Label* letter : letters_) {
    if (letter->Top() >= bottom) {
      // One miss a tick, however many letters reached the bar in it.
      CountAnswer(false, letter->Caption());
      break;
    }
  }
  // Every landed label respawns, although only one miss was counted above.
  for (int i = 0; i < LetterCount; ++i) {
    if (letters_[i]->Top() >= bottom) Spawn(i, false);
  }
  // Moves every label by its own Tag, including those just respawned.
  for (platform::Label* letter : letters_) letter->SetTop(letter->Top() + letter->Tag);
}

void KeyboardGame::FormKeyPress(const std::string& character) {
  if (!IsLetterOrDigit(character) || ended_) return;
  // Captions are upper-case letters and digits, so "a" matches "A".
  std::string key = services::UpperCase(character);
  // When two hittable labels show the same character, the lower index is hit.
  for (int i = 0; i < LetterCount; ++i) {
    const platform::Label& letter = *letters_[i];
    // Top >= -49 means at least 31 of the 80 pixels are in view.
    if (letter.Top() >= HittableTop && letter.Caption() == key) {
      Hit(i);
      return;
    }
  }
  // A key with no hittable match is a wrong answer, scored under the key pressed.
  CountAnswer(false, key);
  PlayKeySound("wrong.WAV");
}

void KeyboardGame::Hit(int index) {
  platform::Label& letter = *letters_[index];
  std::string key = letter.Caption();
  letter.SetCaption("");
  platform::Movie& player = FreeExplosionPlayer();
  // Places the explosion where the letter was before the letter is moved back to the top.
  player.SetBounds(letter.Left(), letter.Top(), player.Width(), player.Height());
  player.SetVisible(true);
  player.BringToFront();
  guarded([&] {
    // A busy player starts its explosion again at the new place.
    if (player.IsPlaying()) player.Stop();
    player.Play();
  });
  for (std::size_t i = 0; i < explosions_.size(); ++i) {
    if (explosions_[i] == &player) {
      // Records when this player's explosion ends, so StopFinishedExplosions can free it.
      explosionEnds_[i] = platform::Scheduler::Instance().Now() + ExplosionMs;
    }
  }
  // A hit respawns with the in-play band (restart false), not the wider restart band.
  letter.SetTop(Draw(SpawnBand(index, false)));
  CountAnswer(true, key);
  PickLetter();
  letter.SetCaption(picked_);
  letter.SetLeft(Random(Width() - LetterSize));
  letter.Tag = 1 + Random(stepLimit_ - 1);
  PlayKeySound("ding.wav");
}

platform::Movie& KeyboardGame::FreeExplosionPlayer() {
  // Returns the first idle player. When all three are busy, flashword3 is reused and restarted in
  // Hit.
  if (!flashword.IsPlaying()) return flashword;
  if (!flashword2.IsPlaying()) return flashword2;
  return flashword3;
}

// The explosion movie runs a fixed time; the fall tick frees its player after
// it, on the program's clock, so that headless runs see what the desktop sees.
void KeyboardGame::StopFinishedExplosions() {
  std::int64_t now = platform::Scheduler::Instance().Now();
  for (std::size_t i = 0; i < explosions_.size(); ++i) {
    // Stops a player only once its recorded end time has passed on the same clock Hit used.
    if (explosions_[i]->IsPlaying() && now >= explosionEnds_[i]) {
      guarded([&] { explosions_[i]->Stop(); });
    }
  }
}

void KeyboardGame::PlayKeySound(const char* file) {
  guarded([&] {
    auto& audio = platform::Audio();
    // Frees the last key sound before creating the next, so a quick key cuts off the previous
    // sound.
    audio.StreamFree(stream_);
    stream_ =
        audio.StreamCreateFile(App().AppDir() + "Data\\sndsoft\\" + file, platform::kAudioUnicode);
    audio.ChannelPlay(stream_, false);
  });
}

void KeyboardGame::Timer2Timer() {
  // Tag holds the seconds left. From 60 it reaches 0 after 60 ticks, and EndRun comes on the 61st,
  // when Tag is -1.
  --Timer2.Tag;
  if (Timer2.Tag < 0) EndRun();
}

void KeyboardGame::EndRun() {
  Timer2.SetEnabled(false);
  Timer1.SetEnabled(false);
  // Both timers stop and the captions are emptied, so nothing falls or can be hit until a new run.
  for (platform::Label* letter : letters_) letter->SetCaption("");
  ended_ = true;
  guarded([&] { ShockwaveFlash1.SetMovie(App().AppDir() + "Data\\systxt\\good.swf"); });
  ShockwaveFlash1.SetVisible(true);
  ShockwaveFlash1.BringToFront();
  // The chosen limit's text heads the message, followed by the last status line with its counts
  // and rate.
  std::string limit = cmb_timer.ItemIndex() >= 0 ? cmb_timer.Item(cmb_timer.ItemIndex()) : "";
  App().MessageBox(this, "【 " + limit + " 】键盘字母的水平：\r\r" + lblstate.Caption(),
                   "键盘练习提示！", platform::MessageIcon::Information);
}

void KeyboardGame::btnreturnClick() {
  Timer1.SetEnabled(false);
  guarded([&] { platform::Audio().StreamFree(stream_); });
  // Zeroed after freeing, so FormClose frees 0 rather than the old stream again.
  stream_ = 0;
  Close();
}

void KeyboardGame::FormClose(platform::CloseAction& action) {
  // The letters menu comes back before the timers and sound are stopped and the form is freed.
  LettersMenu::BringBack();
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  guarded([&] { platform::Audio().StreamFree(stream_); });
  stream_ = 0;
  score_.Closed();
  action = platform::CloseAction::Free;
}

}  // namespace english
