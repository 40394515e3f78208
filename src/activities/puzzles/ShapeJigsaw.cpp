/*
 * Runs the jigsaw as panels over the movie. pnl[k] is piece k, holding img[k] with its part of the
 * picture, and pimg[k] is that piece's slot; a piece counts as placed when it sits exactly on its
 * slot's position. btnbegin leads through StartNewGame to NextPicture, which derives the level
 * from counter_, loads picture counter_ and calls LayOutGrid to size, place and shuffle the
 * pieces. Each drag ends in Drop, and placing the last piece calls PictureDone, which moves on
 * until picture 12. txtgk holds the level on show, and "0" there marks the title screen.
 */
#include "activities/puzzles/ShapeJigsaw.h"

#include <cstdlib>

#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace puzzles {

using platform::App;
using platform::guarded;

namespace {

constexpr std::uint32_t Ground = 0xF38D67;  // RGB(103,141,243)
// Handed to the movie as txt_total at each new picture; the title screen sets txt_total empty.
constexpr const char* TimeAllowance = "300";

struct Grid {
  int columns;
  int rows;
};

// Level "1" and any text not listed get 3 by 3, so the piece counts run 9, 12, 16, 20, and level 4
// uses all MaxPieces.
Grid GridOfLevel(const std::string& level) {
  if (level == "2") return {3, 4};
  if (level == "3") return {4, 4};
  if (level == "4") return {4, 5};
  return {3, 3};
}

int LevelOf(const std::string& text) {
  return platform::StrToIntDef(text, 0);
}

}  // namespace

ShapeJigsaw::ShapeJigsaw()
    : ActivityForm("frmptx"),
      pnlimg1(this, "pnlimg1"),
      Image1(&pnlimg1, "Image1"),
      pnlimg2(this, "pnlimg2"),
      Image2(&pnlimg2, "Image2"),
      pnlleft(this, "pnlleft"),
      pnlright(this, "pnlright"),
      imgold(&pnlright, "imgold"),
      pnlgk(this, "pnlgk"),
      txtgk(&pnlgk, "txtgk"),
      score_(Flashbg, {"益智训练营", "拼图形", "frmptx"}, {}) {
  SetCaption("拼图形");
  SetColor(Ground);
  SetClientWidth(924);
  SetClientHeight(566);
  for (platform::Panel* area : {&pnlimg1, &pnlimg2}) area->SetBounds(0, 150, 260, 246);
  pnlimg1.SetLeft(87);
  pnlimg2.SetLeft(433);
  for (platform::Image* title : {&Image1, &Image2}) {
    title->Stretch = true;
    title->SetBounds(0, 0, 260, 246);
  }
  pnlleft.SetColor(Ground);
  for (int k = 0; k < MaxPieces; ++k) {
    pimg[k] = std::make_unique<platform::Panel>(this, "pimg" + std::to_string(k + 1));
    pimg[k]->SetColor(Ground);
    pimg[k]->SetVisible(false);
  }
  // The full picture lies over the slots; pieces are made after it and so lie above.
  for (int k = 0; k < MaxPieces; ++k) {
    pnl[k] = std::make_unique<platform::Panel>(this, "pnl" + std::to_string(k + 1));
    pnl[k]->SetColor(0x808080);
    pnl[k]->SetVisible(false);
    img[k] = std::make_unique<platform::Image>(pnl[k].get(), "img" + std::to_string(k + 1));
    img[k]->Stretch = true;
    img[k]->CanDrag = [this, k] { return !Placed(k); };
    img[k]->OnDrag = [this, k](int x, int y) {
      // The drag's end point arrives as x,y. BeginDrag refuses hidden or placed pieces, and only
      // then is the drop tested.
      if (BeginDrag(k)) Drop(k, x, y);
    };
  }
  pnlgk.SetVisible(false);
  txtgk.SetCaption("0");
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnbegin", [this](const std::string&) { Begin(); });
  Table().On("btnkeyin", [this](const std::string& args) { ShowFullPicture(args); });
  Table().On("btnlose", [this](const std::string&) { TimeUp(); });
}

// The two picture areas are placed like any control on the stage, two
// pixels further right in full screen on a wide screen.
void ShapeJigsaw::FormCreate() {
  services::ApplyScreenMode(*this);
  bool wide = App().ScreenWidth() * 10 >= App().ScreenHeight() * 16;
  bool shift = services::Shell().ScreenMode == "FullScreen" && wide;
  services::PlaceScaled(pnlimg1, 87, 150, 260, 246);
  services::PlaceScaled(pnlimg2, 433, 150, 260, 246);
  for (platform::Panel* area : {&pnlimg1, &pnlimg2}) {
    if (shift) area->SetLeft(area->Left() + 2);
  }
  // The title pictures fill their areas at the scaled size rather than the design size.
  Image1.SetBounds(0, 0, pnlimg1.Width(), pnlimg1.Height());
  Image2.SetBounds(0, 0, pnlimg2.Width(), pnlimg2.Height());
  ApplyFlickerFree();
  InstallRightClickFilter();
}

void ShapeJigsaw::FormShow() {
  LoadMovie();
  guarded([&] { Flashbg.GotoFrame(1); });
  score_.Opened();
  counter_ = 0;
  txtgk.SetCaption("0");
  playState_ = "notplay";
  guarded([&] { Flashbg.SetVariable("txt_total", ""); });
  guarded([&] { Flashbg.SetVariable("txtgk", "0"); });
  for (int k = 0; k < MaxPieces; ++k) {
    pnl[k]->SetVisible(false);
    pimg[k]->SetVisible(false);
  }
  pnlimg1.SetVisible(true);
  pnlimg2.SetVisible(true);
  // The play areas take the scaled title areas' bounds, so pieces lie where the left title picture
  // was and slots where the right one was. imgold's size then sets the piece size in LayOutGrid.
  pnlleft.SetBounds(pnlimg1.Left(), pnlimg1.Top(), pnlimg1.Width(), pnlimg1.Height());
  pnlright.SetBounds(pnlimg2.Left(), pnlimg2.Top(), pnlimg2.Width(), pnlimg2.Height());
  imgold.SetBounds(0, 0, pnlright.Width(), pnlright.Height());
  // Shows one of title pictures 1 to 4 at random; if that file is missing, both areas keep what
  // they showed before.
  std::string title = PicturePath(1 + platform::Random(4));
  if (platform::FileExists(title)) {
    Image1.SetPicture(title);
    Image2.SetPicture(title);
  }
  pnlleft.SetVisible(false);
  pnlright.SetVisible(false);
  FocusMovie();
}

void ShapeJigsaw::Begin() {
  // Only a game in progress asks first; on the title screen btnbegin starts at once.
  if (playState_ == "play" &&
      App().MessageBox(this,
                       "小朋友，本次游戏还没有结束，你真的要重新开始游戏吗？\r\r"
                       "点击[确定]按钮，可以重新开始游戏！",
                       "重新开始新游戏？", platform::MessageIcon::Question,
                       platform::MessageButtons::OkCancel) != platform::mrOk) {
    return;
  }
  StartNewGame();
}

void ShapeJigsaw::StartNewGame() {
  playState_ = "play";
  pnlimg1.SetVisible(false);
  pnlimg2.SetVisible(false);
  counter_ = 0;
  // Level 1 is set here, so NextPicture sees no level rise and shows no level-up message before
  // the first picture.
  txtgk.SetCaption("1");
  pnlright.SetVisible(false);
  pnlleft.SetVisible(true);
  NextPicture();
}

// Only once a game has started: the title screen has no picture to show.
void ShapeJigsaw::ShowFullPicture(const std::string& args) {
  if (txtgk.Caption() == "0") return;
  pnlright.SetVisible(args == "true");
}

// The movie's clock ran out. On the title screen there is no game to lose.
void ShapeJigsaw::TimeUp() {
  if (playState_ != "play") return;
  // The lost picture counts as a miss. OK starts again from picture 1, and Cancel closes the form.
  score_.Count(false);
  int answer = App().MessageBox(this,
                                "小朋友，在本次拼图形中，你没有在规定的时间内完成任务噢。\r\r"
                                "你是否要重新开始呢？\r\r点击[确定]按钮，可以重新开始游戏！",
                                "[拼图形]说明！", platform::MessageIcon::Question,
                                platform::MessageButtons::OkCancel);
  if (answer != platform::mrOk) {
    Close();
    return;
  }
  playState_ = "notplay";
  // With counter_ at 0, NextPicture computes level 1, which is never above the caption, so no
  // message shows and txtgk drops back to 1.
  counter_ = 0;
  NextPicture();
}

void ShapeJigsaw::NextPicture() {
  // Three pictures a level: counter_ 0 to 2 gives level 1, 3 to 5 level 2, 6 to 8 level 3, and 9
  // to 11 level 4.
  int level = counter_ / 3 + 1;
  // A rise above the level on show is announced: after the third picture counter_ is 3, giving
  // level 2, while txtgk still shows 1.
  if (LevelOf(txtgk.Caption()) < level) {
    services::PlaySound("right_" + std::to_string(platform::Random(6)), "bguse");
    App().MessageBox(
        this,
        "小朋友，你真聪明，本关中的各小关你已经顺利通过！\r\r\r点击[确定]按钮进入第【 " +
            std::to_string(level) + " 】关！",
        "过关提示！", platform::MessageIcon::Warning);
  }
  txtgk.SetCaption(std::to_string(level));
  playState_ = "play";
  guarded([&] { Flashbg.SetVariable("txt_total", TimeAllowance); });
  guarded([&] { Flashbg.SetVariable("txtgk", std::to_string(level)); });
  // counter_ now numbers the picture on show, 1 to 12, and is also its file number.
  ++counter_;
  // A missing picture falls back to picture 1 once, then to a blank one. The
  // count goes on, so a missing file never keeps the game from its end.
  picture_ = PicturePath(counter_);
  if (!platform::FileExists(picture_)) picture_ = PicturePath(1);
  if (!platform::FileExists(picture_)) picture_.clear();
  Image2.SetPicture(picture_);
  imgold.SetPicture(picture_);
  score_.Asked("拼图" + std::to_string(counter_));
  Grid grid = GridOfLevel(txtgk.Caption());
  LayOutGrid(grid.columns, grid.rows);
}

void ShapeJigsaw::LayOutGrid(int columns, int rows) {
  // The piece size is the full picture split evenly with remainders dropped: 260 by 246 in a 3 by
  // 3 grid gives 86 by 82.
  int pieces = columns * rows;
  int w = imgold.Width() / columns;
  int h = imgold.Height() / rows;
  piecesLeft_ = pieces;
  dragStart_.reset();
  for (int k = pieces; k < MaxPieces; ++k) pimg[k]->SetVisible(false);
  for (int k = 0; k < pieces; ++k) {
    img[k]->SetBounds(0, 0, w, h);
    pnl[k]->SetBounds(pnl[k]->Left(), pnl[k]->Top(), w, h);
    pimg[k]->SetBounds(pimg[k]->Left(), pimg[k]->Top(), w, h);
    pimg[k]->SetVisible(true);
  }
  for (int k = 0; k < MaxPieces; ++k) pnl[k]->SetVisible(false);
  for (int k = 0; k < pieces; ++k) {
    int column = k % columns;
    int row = k / columns;
    // Piece k shows the part at column k mod C and row k div C; with 3 columns, piece 4 takes the
    // part offset by one piece width and one piece height.
    img[k]->SetPicturePart(picture_, {imgold.Width(), imgold.Height(), column * w, row * h});
    pnl[k]->SetVisible(true);
  }
  // Piece 0 and slot 0 anchor the top-left corners of the left and right areas; every other piece
  // and slot is placed from a neighbour placed before it.
  pnl[0]->SetBounds(pnlleft.Left(), pnlleft.Top(), w, h);
  pimg[0]->SetBounds(pnlright.Left(), pnlright.Top(), w, h);
  for (int k = 1; k < pieces; ++k) {
    // Numbered from 1: piece K starts a row when K mod C = 1.
    bool below = (k + 1) % columns == 1;
    for (auto* row : {&pnl, &pimg}) {
      const platform::Panel& before = *(*row)[below ? k - columns : k - 1];
      int left = below ? before.Left() : before.Left() + w + 1;
      int top = below ? before.Top() + h + 1 : before.Top();
      (*row)[k]->SetBounds(left, top, w, h);
    }
  }
  // Only pieces move: the slots keep their grid places, so each piece still has its own slot.
  Shuffle(pieces);
}

void ShapeJigsaw::Shuffle(int pieces) {
  for (int k = 0; k < pieces; ++k) {
    // Swaps the places of piece k and a random piece f, which may be k itself. Sizes stay
    // unchanged, since all pieces of a grid match.
    int f = platform::Random(pieces);
    int left = pnl[k]->Left(), top = pnl[k]->Top();
    pnl[k]->SetBounds(pnl[f]->Left(), pnl[f]->Top(), pnl[k]->Width(), pnl[k]->Height());
    pnl[f]->SetBounds(left, top, pnl[f]->Width(), pnl[f]->Height());
  }
}

bool ShapeJigsaw::Placed(int k) const {
  // Exact equality is required, and only a piece that Drop snapped onto its slot passes.
  return pnl[k]->Left() == pimg[k]->Left() && pnl[k]->Top() == pimg[k]->Top();
}

bool ShapeJigsaw::BeginDrag(int k) {
  if (!pnl[k]->Visible() || Placed(k)) return false;
  // Remembered so that a missed drop can return the piece to where it was.
  dragStart_ = std::make_pair(pnl[k]->Left(), pnl[k]->Top());
  pnl[k]->BringToFront();
  return true;
}

// Tested once, against the piece's own slot only.
void ShapeJigsaw::Drop(int k, int x, int y) {
  platform::Panel& piece = *pnl[k];
  const platform::Panel& slot = *pimg[k];
  piece.SetBounds(x, y, piece.Width(), piece.Height());
  int w = img[k]->Width(), h = img[k]->Height();
  // A hit must fall within less than half a piece each way: with pieces of 86 by 82, the drop must
  // land under 43 and 41 pixels from the slot's corner.
  if (std::abs(x - slot.Left()) < w / 2 && std::abs(y - slot.Top()) < h / 2) {
    piece.SetBounds(slot.Left(), slot.Top(), piece.Width(), piece.Height());
    --piecesLeft_;
    dragStart_.reset();
    if (piecesLeft_ == 0) PictureDone();
    return;
  }
  // A miss puts the piece back at its drag start; with no start recorded, it stays where it was
  // dropped.
  piece.SetVisible(false);
  if (dragStart_)
    piece.SetBounds(dragStart_->first, dragStart_->second, piece.Width(), piece.Height());
  piece.SetVisible(true);
}

void ShapeJigsaw::PictureDone() {
  score_.Count(true);
  // Picture 12 ends the game; any other finished picture moves on to the next.
  if (counter_ != 12) {
    NextPicture();
    return;
  }
  int answer = App().MessageBox(this,
                                "小朋友，你真聪明，拼图游戏你已经通关了！\r\r"
                                "你是否要继续玩本游戏呢？\r\r点击[确定]按钮，可以重新开始游戏！",
                                "[拼图游戏]说明！", platform::MessageIcon::Question,
                                platform::MessageButtons::OkCancel);
  // Cancel closes the form; OK starts again at level 1 with the title areas hidden.
  if (answer != platform::mrOk) {
    Close();
    return;
  }
  pnlimg1.SetVisible(false);
  pnlimg2.SetVisible(false);
  pnlright.SetVisible(false);
  StartNewGame();
}

std::string ShapeJigsaw::PicturePath(int n) const {
  return App().AppDir() + "DATA\\picture\\ptx\\" + std::to_string(n) + ".bmp";
}

void ShapeJigsaw::FormClose(platform::CloseAction& action) {
  score_.Closed();
  Unpark(App().FindForm("frmyzxly"));
  action = platform::CloseAction::Free;
}

}  // namespace puzzles
