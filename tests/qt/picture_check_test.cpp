// The open-picture dialog takes only real pictures of at most 20 MB.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "../TempAppDir.h"
#include "DesktopFixture.h"
#include "frontend/qt/PictureCheck.h"

namespace {

class PictureCheckTest : public desktoptest::DesktopTest {};

// Each outcome is covered: an empty problem means the file may be opened. The JPEG saved under a
// .gif name passes, so the check goes by the file's content and not its extension. Text and a cut
// PNG get the message for a file that will not open as a picture, an oversized file gets the 20 MB
// message, and a missing path or a folder gets the not-found message.
TEST_F(PictureCheckTest, OnlyPicturesThatDecodeAndAreNotTooLarge) {
  scriptcheck::TempAppDir dir;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::red);
  const std::string png = dir.Path() + "me.png";
  const std::string jpegAsGif = dir.Path() + "me.gif";
  ASSERT_TRUE(image.save(QString::fromStdString(png), "PNG"));
  ASSERT_TRUE(image.save(QString::fromStdString(jpegAsGif), "JPEG"));
  dir.Write("notes.png", "not a picture at all");
  // Only the first 20 bytes of a good PNG are kept, so the file starts like a PNG but cannot be
  // decoded.
  dir.Write("cut.png", dir.Read("me.png").substr(0, 20));
  {
    // Larger than 20 MB however it starts: the size is checked first.
    std::ofstream big(dir.Root() / "big.png", std::ios::binary);
    big << dir.Read("me.png");
    // Seeking to LargestPictureBytes and putting one byte makes the file exactly one byte over the
    // limit, and the gap reads as zeros.
    big.seekp(qt::LargestPictureBytes);
    big.put('\0');
  }
  EXPECT_EQ(qt::PictureProblem(png), "");
  EXPECT_EQ(qt::PictureProblem(jpegAsGif), "");
  EXPECT_NE(qt::PictureProblem(dir.Path() + "notes.png").find("不是能打开的图片"),
            std::string::npos);
  EXPECT_NE(qt::PictureProblem(dir.Path() + "cut.png").find("不是能打开的图片"), std::string::npos);
  EXPECT_NE(qt::PictureProblem(dir.Path() + "big.png").find("20 MB"), std::string::npos);
  EXPECT_NE(qt::PictureProblem(dir.Path() + "gone.png").find("找不到"), std::string::npos);
  // dir.Path() is the folder itself, and it is reported the same way as a file that is not there.
  EXPECT_NE(qt::PictureProblem(dir.Path()).find("找不到"), std::string::npos);
}

}  // namespace
