/*
 * Tests the Qt peer of a form. It checks where the window and client area lie for each border
 * style, that parking off screen destroys the window and later restores it, and that widgets are
 * made only at the first Show. It also checks that the close box and minimizing go through the
 * form's own handlers, and that timers, typed keys, modal loops and screenshots work through the
 * peer. StubbornForm and KeyForm are MovieForm subclasses that record what the peer delivers to
 * them.
 */
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "DesktopFixture.h"
#include "frontend/qt/FormPeer.h"
#include "frontend/qt/SchedulerDriver.h"
#include "frontend/qt/ScreenShot.h"
#include "platform/Scheduler.h"

namespace desktoptest {
namespace {

class FormPeerTest : public DesktopTest {};

// A form whose close box only counts, as a form that refuses to close.
class StubbornForm : public MovieForm {
 public:
  StubbornForm() : MovieForm("frmStubborn") {}
  // Counts every close request. While refuse is true it answers None, so the window stays;
  // otherwise it answers Hide, so the form is hidden rather than freed.
  void FormClose(platform::CloseAction& action) override {
    ++closes;
    action = refuse ? platform::CloseAction::None : platform::CloseAction::Hide;
  }
  // A minimize command minimizes the whole application; every other command goes to the base Form
  // handling.
  void WMSysCommand(platform::SysCommand command) override {
    if (command == platform::SysCommand::Minimize) {
      platform::App().Minimize();
    } else {
      Form::WMSysCommand(command);
    }
  }
  int closes = 0;
  bool refuse = true;
};

TEST_F(FormPeerTest, TheClientAreaLiesWhereTheModelsFrameSaysWhateverTheBorder) {
  struct Case {
    platform::BorderStyle border;
    QRect client;
  };
  // Bounds 100,50,640,400 are the outer frame. Single leaves a 3-pixel edge and a 26-pixel top
  // (103 = 100+3, 76 = 50+26, 634 = 640−6, 371 = 400−29). Sizeable leaves 8 and 31 (108, 81, 624 =
  // 640−16, 361 = 400−39). None leaves the client equal to the frame.
  for (Case c : {Case{platform::BorderStyle::None, {100, 50, 640, 400}},
                 Case{platform::BorderStyle::Single, {103, 76, 634, 371}},
                 Case{platform::BorderStyle::Sizeable, {108, 81, 624, 361}}}) {
    auto* form = platform::App().CreateForm<MovieForm>();
    form->SetBorderStyle(c.border);
    form->SetBounds(100, 50, 640, 400);
    form->Show();
    Settle();
    QWidget* window = Player(form->Flashbg).Widget()->window();
    EXPECT_EQ(window->geometry(), c.client) << static_cast<int>(c.border);
    // The movie widget fills the client area exactly.
    EXPECT_EQ(Player(form->Flashbg).Widget()->size(), c.client.size());
    // Only the None border removes the window frame.
    EXPECT_EQ(window->windowFlags().testFlag(Qt::FramelessWindowHint),
              c.border == platform::BorderStyle::None);
    // Reset clears the forms, so each case starts with a fresh form.
    platform::App().Reset();
  }
}

TEST_F(FormPeerTest, AParkedFormIsReallyOffTheScreenAndComesBack) {
  auto* form = platform::App().CreateForm<MovieForm>();
  form->SetBorderStyle(platform::BorderStyle::None);
  form->SetBounds(0, 0, 800, 600);
  form->Show();
  QWidget* window = qt::WidgetOf(form);
  // Moving a form left by its width plus its left edge parks it: from left 0 and width 800 it goes
  // to −800, so its right edge is −800 + 800 − 1 = −1.
  form->SetLeft(-form->Left() - form->Width());
  EXPECT_EQ(window->geometry().right(), -1);
  // Nobody sees a parked form: its window is given back until it returns.
  EXPECT_FALSE(window->isVisible());
  // The form is not just hidden: its native window is destroyed while it is parked.
  EXPECT_FALSE(window->testAttribute(Qt::WA_WState_Created));
  // The same expression applied again brings it back, since −(−800) − 800 = 0.
  form->SetLeft(-form->Left() - form->Width());
  EXPECT_EQ(window->geometry().left(), 0);
  EXPECT_TRUE(window->isVisible());
  // The same QWidget object is reused on return.
  EXPECT_EQ(qt::WidgetOf(form), window);
}

TEST_F(FormPeerTest, AFormAndItsControlsGetWidgetsOnlyWhenFirstShown) {
  auto* form = platform::App().CreateForm<MovieForm>();
  platform::Label label(form, "Label1");
  platform::ListBox list(form, "lbList");
  form->SetCaption("看图认物");
  form->SetBounds(20, 30, 500, 400);
  label.SetBounds(10, 10, 200, 20);
  label.SetCaption("第一句");
  list.SetBounds(10, 40, 200, 100);
  list.AddItem("一");
  list.AddItem("二");
  list.SetItemIndex(1);
  label.SetCaption("第二句");
  // No peer exists before the first Show, although every property was set in the meantime.
  EXPECT_EQ(qt::WidgetOf(form), nullptr);
  EXPECT_EQ(qt::WidgetOf(&label), nullptr);
  EXPECT_EQ(qt::WidgetOf(&list), nullptr);

  form->Show();
  QWidget* window = qt::WidgetOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString("看图认物"));
  auto* text = qobject_cast<QLabel*>(qt::WidgetOf(&label));
  ASSERT_NE(text, nullptr);
  // Only the last caption shows, because the model's current settings are applied when the widget
  // is made.
  EXPECT_EQ(text->text(), QString("第二句"));
  EXPECT_EQ(text->parentWidget(), window);
  EXPECT_EQ(text->geometry(), QRect(10, 10, 200, 20));
  auto* rows = qobject_cast<QListWidget*>(qt::WidgetOf(&list));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->count(), 2);
  EXPECT_EQ(rows->currentRow(), 1);
  // Controls added to a form already shown get theirs at once.
  platform::Button later(form, "Button1");
  later.SetCaption("好");
  auto* button = qobject_cast<QPushButton*>(qt::WidgetOf(&later));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString("好"));
}

TEST_F(FormPeerTest, TheCloseBoxAsksTheFormWhichDecides) {
  auto* form = platform::App().CreateForm<MovieForm>();  // the main form
  auto* stubborn = platform::App().CreateForm<StubbornForm>();
  stubborn->SetBounds(10, 10, 300, 200);
  stubborn->Show();
  QWidget* window = qt::WidgetOf(stubborn);
  // close() sends a close event that reaches FormClose; with refuse set, the window stays visible.
  window->close();
  EXPECT_EQ(stubborn->closes, 1);
  EXPECT_TRUE(window->isVisible());
  stubborn->refuse = false;
  window->close();
  EXPECT_EQ(stubborn->closes, 2);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(stubborn->Visible());
  // Hiding a second form through its close box does not end the program.
  EXPECT_FALSE(platform::App().Terminated());
  (void)form;
}

TEST_F(FormPeerTest, MinimizingOneWindowMinimizesTheWholeProgram) {
  auto* form = platform::App().CreateForm<MovieForm>();
  form->SetBounds(0, 0, 300, 200);
  form->Show();
  auto* stubborn = platform::App().CreateForm<StubbornForm>();
  stubborn->SetBounds(10, 10, 300, 200);
  stubborn->Show();
  // Minimizing the StubbornForm window is expected to minimize the App, which minimizes the main
  // form's window too.
  qt::WidgetOf(stubborn)->setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(platform::App().Minimized());
  EXPECT_TRUE(qt::WidgetOf(form)->isMinimized());
  // Restoring one window restores the App and, with it, the other window.
  qt::WidgetOf(form)->setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(platform::App().Minimized());
  EXPECT_FALSE(qt::WidgetOf(stubborn)->isMinimized());
}

TEST_F(FormPeerTest, ProgramTimersFireFromRealTime) {
  // An interval of 1 and a handler that disables the timer make it fire once only.
  platform::Timer timer("tim_test", 1);
  int fired = 0;
  timer.OnTimer = [&] {
    ++fired;
    timer.SetEnabled(false);
  };
  // The driver runs the program's timers from the Qt event loop, which QTRY_COMPARE keeps spinning
  // while it waits.
  qt::SchedulerDriver driver;
  qt::Dispatch([&] { timer.SetEnabled(true); });
  // Waits up to 2000 ms of real time for the single firing.
  QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 2000);
}

// A form that records typed characters, and a modal one.
class KeyForm : public MovieForm {
 public:
  KeyForm() : MovieForm("frmKeys") {}
  // Each typed character reaches the form as a string and is appended.
  void FormKeyPress(const std::string& character) override { typed += character; }
  std::string typed;
};

TEST_F(FormPeerTest, TypedCharactersReachTheFormAndItsMovie) {
  WriteDemoMovie("Data/DLL/KEYS.dll");
  auto* form = platform::App().CreateForm<KeyForm>();
  form->SetBounds(0, 0, 768, 480);
  form->Show();
  form->Flashbg.SetMovie(appDir() + "Data/DLL/KEYS.dll");
  // Focus is asked for before Settle has made the movie's widget.
  form->Flashbg.SetFocus();
  Settle();
  // Focus given before the movie's widget was made reaches it once made.
  QWidget* view = Player(form->Flashbg).Widget();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->window()->focusWidget(), view);
  QTest::keyClicks(view, "ab");
  EXPECT_EQ(form->typed, "ab");
}

TEST_F(FormPeerTest, AModalFormHoldsTheProgramUntilItEnds) {
  auto* main = platform::App().CreateForm<MovieForm>();
  auto* dialog = platform::App().CreateForm<MovieForm>("frmDialog");
  dialog->SetBounds(10, 10, 300, 200);
  Qt::WindowModality modality = Qt::NonModal;
  // A zero-delay timer runs inside ShowModal's event loop, because ShowModal does not return until
  // the dialog ends.
  QTimer::singleShot(0, [&] {
    modality = qt::WidgetOf(dialog)->windowModality();
    qt::WidgetOf(dialog)->close();
  });
  // Ending the dialog through its window's close gives mrCancel.
  EXPECT_EQ(dialog->ShowModal(), platform::mrCancel);
  EXPECT_EQ(modality, Qt::ApplicationModal);
  EXPECT_FALSE(qt::WidgetOf(dialog)->isVisible());
  (void)main;
}

TEST_F(FormPeerTest, TheScreenshotShowsTheVisibleWindowsAtTheirPlaces) {
  auto* form = ShowDemo();
  form->SetBounds(40, 30, 384, 240);
  Settle();
  QImage shot = qt::ScreenShot();
  ASSERT_FALSE(shot.isNull());
  // (10,10) lies left of and above the window placed at 40,30, so it shows the black background.
  EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::black));
  // The stage's cream background inside the window, black outside it.
  EXPECT_NE(shot.pixelColor(40 + 192, 30 + 200), QColor(Qt::black));
  // A half-transparent black cover dims what lies under it.
  auto* cover = platform::App().CreateForm<platform::Form>("frmbg");
  cover->SetBorderStyle(platform::BorderStyle::None);
  cover->SetColor(0x000000);
  // An alpha of 150 out of 255 leaves the form partly visible, so the pixel darkens but does not
  // reach black.
  cover->SetAlphaBlend(true, 150);
  cover->SetBounds(40, 30, 384, 240);
  cover->Show();
  // (232,230) is at the window's horizontal centre, 200 pixels down, inside both the form and the
  // cover.
  QColor dimmed = qt::ScreenShot().pixelColor(40 + 192, 30 + 200);
  EXPECT_LT(dimmed.lightness(), shot.pixelColor(40 + 192, 30 + 200).lightness());
  EXPECT_GT(dimmed.lightness(), 0);
  cover->Hide();
  // A parked form drops out of the shot entirely.
  form->SetLeft(-form->Left() - form->Width());
  EXPECT_EQ(qt::ScreenShot().pixelColor(40 + 192, 30 + 200), QColor(Qt::black));
}

}  // namespace
}  // namespace desktoptest
