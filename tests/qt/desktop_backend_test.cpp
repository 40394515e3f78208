/*
 * Tests the Qt desktop backend's dialogs and surroundings. Queued answers and picks stand in for a
 * user at message boxes and picture dialogs, and a scripted run with nobody to click gets fixed
 * headless answers. Dialog filters and message texts are converted to Qt's forms, and the screen
 * is the primary screen. The runtime check reports missing pieces with their packages, and the
 * program icon loads from a resource.
 */
#include <QIcon>
#include <QTimer>

#include "DesktopFixture.h"
#include "frontend/qt/RuntimeCheck.h"

namespace desktoptest {
namespace {

using platform::MessageButtons;

class DesktopBackendTest : public DesktopTest {};

TEST_F(DesktopBackendTest, QueuedAnswersFitTheButtonsOfTheBox) {
  struct Case {
    int answer;
    MessageButtons buttons;
    int result;
  };
  // A queued answer is fitted to the buttons the box has: mrCancel on an Ok box gives mrOk, mrOk
  // on YesNo gives mrYes, mrCancel on YesNo gives mrNo, and mrNo on OkCancel gives mrCancel.
  for (Case c : {Case{platform::mrCancel, MessageButtons::Ok, platform::mrOk},
                 Case{platform::mrOk, MessageButtons::YesNo, platform::mrYes},
                 Case{platform::mrCancel, MessageButtons::YesNo, platform::mrNo},
                 Case{platform::mrCancel, MessageButtons::YesNoCancel, platform::mrCancel},
                 Case{platform::mrNo, MessageButtons::OkCancel, platform::mrCancel},
                 Case{platform::mrCancel, MessageButtons::OkCancel, platform::mrCancel}}) {
    // One answer is queued per box, so each MessageBox call meets the answer queued just before
    // it.
    backend.QueueAnswer(c.answer);
    EXPECT_EQ(platform::App().MessageBox(nullptr, "再来一次吗？", "[ 数学 ]",
                                         platform::MessageIcon::Question, c.buttons),
              c.result)
        << c.answer << " " << static_cast<int>(c.buttons);
  }
}

TEST_F(DesktopBackendTest, QueuedPicksAnswerThePictureDialog) {
  // Picks are taken in queue order: the first dialog returns the path, and the second returns
  // nullopt as a cancelled dialog would.
  backend.QueuePick(std::string("/home/kid/me.png"));
  backend.QueuePick(std::nullopt);
  EXPECT_EQ(platform::App().PickPicture(nullptr, "选择图片", "PNG (*.png)|*.png"),
            std::optional<std::string>("/home/kid/me.png"));
  EXPECT_EQ(platform::App().PickPicture(nullptr, "选择图片", "PNG (*.png)|*.png"), std::nullopt);
}

TEST_F(DesktopBackendTest, AScriptWithNobodyToClickGetsTheHeadlessAnswers) {
  // A script function that does nothing marks the run as scripted without acting.
  backend.SetScripted([](const std::function<bool()>&) {});
  // Were a real box shown, this closes it (and the answers below come out wrong).
  QTimer::singleShot(2000, [] {
    // The timer only keeps a real modal box from blocking the test; with headless answers it finds
    // nothing to close.
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  EXPECT_EQ(platform::App().MessageBox(nullptr, "再来一次吗？", "[ 数学 ]",
                                       platform::MessageIcon::Question, MessageButtons::YesNo),
            platform::mrYes);
  // The headless answers are Yes for a YesNo question and no picture for the dialog.
  EXPECT_EQ(platform::App().PickPicture(nullptr, "选择图片", "PNG (*.png)|*.png"), std::nullopt);
  // Scripting is switched off again so later tests in the same process see the unscripted
  // behaviour.
  backend.SetScripted(nullptr);
}

TEST_F(DesktopBackendTest, PictureFiltersAndMessageTextsTakeQtsForms) {
  // Each "|"-separated pair of description and pattern becomes one ";;" entry; only the
  // description is kept, and ";" between patterns becomes a space.
  EXPECT_EQ(qt::DialogFilter("支持的图片格式 (*.png;*.jpg)|*.png;*.jpg|gif 图片 (*.gif)|*.gif"),
            "支持的图片格式 (*.png *.jpg);;gif 图片 (*.gif)");
  // Both a lone \r and \r\n become \n.
  EXPECT_EQ(qt::MessageText("第一行\r第二行\r\n第三行"), "第一行\n第二行\n第三行");
}

TEST_F(DesktopBackendTest, TheScreenIsThePrimaryScreen) {
  QRect screen = QGuiApplication::primaryScreen()->geometry();
  platform::Rect model = platform::App().Screen();
  // The model rectangle's left, top, width and height map one to one onto QRect(x, y, w, h).
  EXPECT_EQ(QRect(model.left, model.top, model.width, model.height), screen);
  EXPECT_GT(model.width, 0);
}

}  // namespace
}  // namespace desktoptest

namespace desktoptest {
namespace {

// A fresh machine set up by scripts/setup.sh has every piece the desktop
// loads at run time; a missing one is named with its package.
TEST_F(DesktopBackendTest, EveryRuntimePieceIsInstalled) {
  auto missing = qt::CheckRuntimePieces();
  // On failure the message names each missing piece together with its package.
  EXPECT_TRUE(missing.empty()) << qt::DescribeMissing(missing);
}

TEST_F(DesktopBackendTest, AMissingPieceIsNamedWithItsPackage) {
  std::string text = qt::DescribeMissing({{"SVG pictures", "libqt6svg6"}, {"font X", "fonts-x"}});
  // One line per missing piece, then a single apt-get line with every package in order; an empty
  // list gives an empty string.
  EXPECT_EQ(text,
            "missing SVG pictures: install package libqt6svg6\n"
            "missing font X: install package fonts-x\n"
            "sudo apt-get install libqt6svg6 fonts-x\n");
  EXPECT_EQ(qt::DescribeMissing({}), "");
}

TEST_F(DesktopBackendTest, TheProgramsIconIsBuiltIn) {
  QImage icon = QIcon(":/qinghe/qinghe.svg").pixmap(64, 64).toImage();
  ASSERT_FALSE(icon.isNull());
  // At 64×64 the centre pixel is fully opaque and the corner pixel fully transparent.
  EXPECT_EQ(icon.pixelColor(32, 32).alpha(), 255);
  EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);  // rounded corners
}

}  // namespace
}  // namespace desktoptest
