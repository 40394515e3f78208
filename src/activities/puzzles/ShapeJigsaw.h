#pragma once
// The shape jigsaw: a picture cut into a grid of pieces that lie shuffled on
// the left; the child drags each piece into its slot on the right. Twelve
// pictures in four levels, the grid finer from level to level. The pieces are
// ordinary controls over the movie; the movie draws the ground, the buttons
// and the clock.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Control.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace puzzles {

class ShapeJigsaw : public services::ActivityForm {
 public:
  static constexpr int MaxPieces = 20;

  ShapeJigsaw();

  platform::Panel pnlimg1;
  platform::Image Image1;
  platform::Panel pnlimg2;
  platform::Image Image2;
  platform::Panel pnlleft;
  std::array<std::unique_ptr<platform::Panel>, MaxPieces> pimg;  // slots
  platform::Panel pnlright;
  platform::Image imgold;
  std::array<std::unique_ptr<platform::Panel>, MaxPieces> pnl;  // pieces
  std::array<std::unique_ptr<platform::Image>, MaxPieces> img;
  platform::Panel pnlgk;
  platform::Label txtgk;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void Begin();
  void StartNewGame();
  void ShowFullPicture(const std::string& args);
  void TimeUp();
  void NextPicture();
  void LayOutGrid(int columns, int rows);
  void Shuffle(int pieces);
  bool Placed(int k) const;
  bool BeginDrag(int k);
  void Drop(int k, int x, int y);
  void PictureDone();
  std::string PicturePath(int n) const;

  int counter_ = 0;
  std::string playState_ = "notplay";
  int piecesLeft_ = 0;
  std::optional<std::pair<int, int>> dragStart_;
  std::string picture_;  // the file the pieces are cut from; empty for a blank picture
  services::ScoreKeeper score_;
};

}  // namespace puzzles
