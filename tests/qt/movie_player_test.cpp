/*
 * Tests the Qt side of the movie control. A QML scene is loaded from a data file whatever its
 * extension, made only once its form is on show, and given the variables and frame calls sent
 * before that. While its form is hidden or parked it is paused and its widget is pooled. Commands,
 * variables, pointer events and sounds travel between the movie and the program. Player gives a
 * control's peer with its Root, Widget and Variables. Loops end each case with App().Reset().
 */
#include <QPointer>
#include <QQmlPropertyMap>
#include <QQuickWidget>
#include <memory>
#include <string_view>

#include "DesktopFixture.h"
#include "frontend/qt/WidgetPeer.h"
#include "platform/AudioLibrary.h"
#include "platform/Control.h"
#include "platform/RecordingAudio.h"
#include "platform/Trace.h"

namespace desktoptest {
namespace {

class MoviePlayerTest : public DesktopTest {};

TEST_F(MoviePlayerTest, LoadsAMovieWhateverItsExtensionSays) {
  // The .dll, .txt, .res, .dat and .swf files all hold the same QML movie and are loaded alike.
  for (const char* name : {"Data/DLL/A.dll", "Data/systxt/B.txt", "Data/systxt/C.res",
                           "Data/RES/kt/1.dat", "Data/systxt/key.swf"}) {
    WriteDemoMovie(name);
    auto* form = platform::App().CreateForm<MovieForm>();
    form->Flashbg.SetMovie(appDir() + name);
    form->Show();
    Settle();
    QQuickItem* root = Player(form->Flashbg).Root();
    ASSERT_NE(root, nullptr) << name;
    EXPECT_EQ(root->width(), 768) << name;
    EXPECT_NE(Item(form->Flashbg, "hello"), nullptr) << name;
    // Reset clears the forms, so the next name loads into a fresh one.
    platform::App().Reset();
  }
}

TEST_F(MoviePlayerTest, AMovieIsMadeWhenItsFormFirstShowsWithAllItWasToldMeanwhile) {
  WriteDemoMovie("Data/DLL/DEMO.Dll");
  auto* form = platform::App().CreateForm<MovieForm>();
  form->SetBounds(0, 0, 768, 480);
  // The path differs in case and uses backslashes, unlike the file as written, so it relies on the
  // path mapping.
  form->Flashbg.SetMovie(appDir() + "Data\\DLL\\demo.dll");
  form->Flashbg.SetVariable("strname", "小明");
  form->Flashbg.TCallFrame("/", 3);
  form->Flashbg.SetVariable("strname", "小红");
  form->Flashbg.GotoFrame(7);
  form->Flashbg.Stop();
  // No widget and no QML root exist before Show, yet the calls above are kept.
  EXPECT_EQ(Player(form->Flashbg).Root(), nullptr);
  EXPECT_EQ(Player(form->Flashbg).Widget(), nullptr);

  form->Show();
  Settle();
  QQuickItem* root = Player(form->Flashbg).Root();
  ASSERT_NE(root, nullptr);
  // Only the latest value of a variable survives, and the frame call, goto and stop are all
  // replayed, so the movie ends stopped on frame 7.
  EXPECT_EQ(Player(form->Flashbg).Variables()->value("strname").toString(), QString("小红"));
  EXPECT_EQ(root->property("lastCall").toString(), QString("/:3"));
  EXPECT_EQ(root->property("frame").toInt(), 7);
  EXPECT_FALSE(root->property("playing").toBool());
  // Told once it is made, it hears at once.
  form->Flashbg.SetVariable("strname", "小刚");
  // Once the movie exists, SetVariable reaches its variable map without a Settle.
  EXPECT_EQ(Player(form->Flashbg).Variables()->value("strname").toString(), QString("小刚"));
}

// A form shown and hidden again before the program waits for anything (the
// splash, when start-up is quick) is never seen: neither its movie nor the
// widget to draw it is made.
TEST_F(MoviePlayerTest, AMovieLoadedAsItsFormShowsIsMadeAfterTheEventAndOnlyIfStillOnShow) {
  WriteDemoMovie("Data/DLL/DEMO.Dll");
  auto* form = platform::App().CreateForm<MovieForm>();
  form->SetBounds(0, 0, 768, 480);
  form->Show();
  form->Flashbg.SetMovie(appDir() + "Data\\DLL\\demo.dll");
  form->Flashbg.SetVariable("strname", "小明");
  form->Hide();
  // The form was shown and hidden within the same event, so the deferred creation finds it hidden
  // and makes nothing.
  Settle();
  EXPECT_EQ(Player(form->Flashbg).Root(), nullptr);
  EXPECT_EQ(Player(form->Flashbg).Widget(), nullptr);

  form->Show();
  // Show schedules creation for after the current event rather than doing it inline.
  EXPECT_EQ(Player(form->Flashbg).Root(), nullptr) << "made after the current event";
  EXPECT_EQ(Player(form->Flashbg).Widget(), nullptr);
  Settle();
  ASSERT_NE(Player(form->Flashbg).Root(), nullptr);
  EXPECT_NE(Player(form->Flashbg).Widget(), nullptr);
  // The variable set while the form was hidden was kept for the movie made later.
  EXPECT_EQ(Player(form->Flashbg).Variables()->value("strname").toString(), QString("小明"));
}

TEST_F(MoviePlayerTest, AHiddenOrParkedFormsMovieRestsAndComesBackAsItWas) {
  // An endless rotation and a repeating 10 ms timer let pausing be seen on both kinds of running
  // QML object.
  WriteFile("Data/DLL/SPIN.dll",
            "import QtQuick\n"
            "Item { width: 768; height: 480\n"
            "  Rectangle { objectName: 'box'; width: 10; height: 10\n"
            "    RotationAnimation on rotation { objectName: 'spin'; from: 0; to: 360;\n"
            "      duration: 1000; loops: Animation.Infinite } }\n"
            "  Timer { objectName: 'tick'; interval: 10; repeat: true; running: true } }\n");
  auto* form = platform::App().CreateForm<MovieForm>();
  form->SetBorderStyle(platform::BorderStyle::None);
  form->SetBounds(0, 0, 768, 480);
  form->Show();
  form->Flashbg.SetMovie(appDir() + "Data\\DLL\\SPIN.dll");
  Settle();
  QQuickItem* root = Player(form->Flashbg).Root();
  ASSERT_NE(root, nullptr);
  QObject* spin = root->findChild<QObject*>("spin");
  QObject* tick = root->findChild<QObject*>("tick");
  ASSERT_NE(spin, nullptr);
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(spin->property("running").toBool());
  EXPECT_FALSE(spin->property("paused").toBool());

  for (auto away :
       {+[](MovieForm& f) { f.Hide(); }, +[](MovieForm& f) { f.SetLeft(-f.Left() - f.Width()); }}) {
    away(*form);
    EXPECT_TRUE(spin->property("paused").toBool());
    EXPECT_FALSE(tick->property("running").toBool());
    EXPECT_EQ(Player(form->Flashbg).Widget(), nullptr) << "the widget and its image are given back";
    EXPECT_EQ(Player(form->Flashbg).Root(), root) << "the movie itself waits";

    // After Hide the form is invisible, so Show brings it back; a parked form is still Visible, so
    // the same move unparks it.
    if (form->Visible()) {
      form->SetLeft(-form->Left() - form->Width());
    } else {
      form->Show();
    }
    Settle();
    EXPECT_FALSE(spin->property("paused").toBool());
    EXPECT_TRUE(tick->property("running").toBool());
    ASSERT_NE(Player(form->Flashbg).Widget(), nullptr);
    EXPECT_EQ(Player(form->Flashbg).Root(), root);
    auto* view = qobject_cast<QQuickWidget*>(Player(form->Flashbg).Widget());
    ASSERT_NE(view, nullptr);
    // The same root is now drawn by the new widget's quick window.
    EXPECT_EQ(root->window(), view->quickWindow());
  }
}

// Hidden movie widgets wait in a pool for the next movie to show, keeping
// nothing of the control they last served.
TEST_F(MoviePlayerTest, AGivenBackWidgetServesTheNextMovieWithNoneOfItsLastSettings) {
  auto* first = ShowDemo();
  // A hint, a tooltip and a disabled state are set, so the test can see that none of them carries
  // over to the widget's next user.
  first->Flashbg.ShowHint = true;
  first->Flashbg.SetHint("first");
  first->Flashbg.SetEnabled(false);
  Settle();
  QPointer<QWidget> used = Player(first->Flashbg).Widget();
  QQuickItem* firstRoot = Player(first->Flashbg).Root();
  ASSERT_NE(used, nullptr);
  first->Hide();
  Settle();
  ASSERT_NE(used, nullptr) << "kept for the next movie";
  EXPECT_FALSE(used->isVisible());
  // The pooled widget is shrunk to at most one pixel, so its image takes almost no memory.
  EXPECT_LE(used->width() * used->height(), 1) << "its image shrunk";

  auto* second = platform::App().CreateForm<MovieForm>("frmSecond");
  second->SetBorderStyle(platform::BorderStyle::None);
  second->SetBounds(0, 0, 640, 400);
  second->Flashbg.SetMovie(appDir() + "Data\\DLL\\demo.dll");
  second->Show();
  Settle();
  auto* view = qobject_cast<QQuickWidget*>(Player(second->Flashbg).Widget());
  // The second movie reuses the very widget the first form gave back.
  ASSERT_EQ(view, used.data());
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->parentWidget(), qt::WidgetOf(second));
  EXPECT_EQ(view->size(), QSize(640, 400));
  EXPECT_TRUE(view->isEnabled());
  EXPECT_TRUE(view->toolTip().isEmpty());
  EXPECT_FALSE(view->testAttribute(Qt::WA_AlwaysStackOnTop));
  ASSERT_NE(Player(second->Flashbg).Root(), nullptr);
  EXPECT_EQ(Player(second->Flashbg).Root()->window(), view->quickWindow());
  // The first movie's root was taken off the reused widget's window.
  EXPECT_EQ(firstRoot->window(), nullptr) << "the hidden form's movie is off the widget";

  // Back on show, the first form gets a widget of its own again.
  first->Show();
  Settle();
  ASSERT_NE(Player(first->Flashbg).Widget(), nullptr);
  // The reused widget stays with the second form, so the first form gets another one.
  EXPECT_NE(Player(first->Flashbg).Widget(), view);
  EXPECT_EQ(firstRoot->window(),
            qobject_cast<QQuickWidget*>(Player(first->Flashbg).Widget())->quickWindow());
}

TEST_F(MoviePlayerTest, ThePoolKeepsAFewWidgetsAndOverlaysApart) {
  std::vector<MovieForm*> forms;
  std::vector<QPointer<QWidget>> views;
  // Six shown forms, each with its own movie widget.
  for (int i = 0; i < 6; ++i) {
    auto* form = ShowDemo();
    forms.push_back(form);
    views.emplace_back(Player(form->Flashbg).Widget());
  }
  // A second movie control on forms[0], made over Flashbg, becomes an overlay stacked on top.
  auto* overlay = new platform::Movie(forms[0], "Player");
  Settle();
  QPointer<QWidget> overlayView = Player(*overlay).Widget();
  for (MovieForm* form : forms) form->Hide();
  Settle();
  // Running the deferred deletes frees the widgets the pool did not keep.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int kept = 0;
  for (const auto& view : views) kept += view ? 1 : 0;
  // Of the six plain widgets exactly three survive in the pool, and the overlay's widget is kept
  // apart from them.
  EXPECT_EQ(kept, 3);
  ASSERT_NE(overlayView, nullptr);

  // A plain movie never gets an overlay's widget, nor an overlay a plain one.
  forms[1]->Show();
  Settle();
  EXPECT_NE(Player(forms[1]->Flashbg).Widget(), overlayView.data());
  EXPECT_FALSE(Player(forms[1]->Flashbg).Widget()->testAttribute(Qt::WA_AlwaysStackOnTop));
  forms[0]->Show();
  Settle();
  EXPECT_EQ(Player(*overlay).Widget(), overlayView.data());
  EXPECT_TRUE(Player(*overlay).Widget()->testAttribute(Qt::WA_AlwaysStackOnTop));
  delete overlay;
}

TEST_F(MoviePlayerTest, AMissingOrBrokenMovieLeavesTheControlBlank) {
  // An unfinished QML file that cannot compile.
  WriteFile("Data/DLL/BROKEN.dll", "import QtQuick\nRectangle { width: \n");
  auto* form = ShowDemo();
  ASSERT_NE(Player(form->Flashbg).Root(), nullptr);
  form->Flashbg.SetMovie(appDir() + "Data/DLL/BROKEN.dll");
  Settle();
  // A broken or missing movie leaves Root null rather than keeping the previous movie; a good
  // movie loads again afterwards.
  EXPECT_EQ(Player(form->Flashbg).Root(), nullptr);
  form->Flashbg.SetMovie(appDir() + "Data/DLL/NOWHERE.dll");
  Settle();
  EXPECT_EQ(Player(form->Flashbg).Root(), nullptr);
  form->Flashbg.SetMovie(appDir() + "Data/DLL/DEMO.dll");
  Settle();
  EXPECT_NE(Player(form->Flashbg).Root(), nullptr);
}

TEST_F(MoviePlayerTest, VariablesTheHostSetsReachTheMoviesBindings) {
  auto* form = ShowDemo();
  QQuickItem* name = Item(form->Flashbg, "name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->property("text").toString(), "（还没有名字）");
  // A \r in the value becomes a line break in the bound text.
  form->Flashbg.SetVariable("strname", "小狗\r汪汪");
  EXPECT_EQ(name->property("text").toString(), "名字：小狗\n汪汪");
  // A "_root." prefix names the same variable.
  form->Flashbg.SetVariable("_root.strname", "小猫");
  EXPECT_EQ(name->property("text").toString(), "名字：小猫");
}

TEST_F(MoviePlayerTest, FrameCallsGotoPlayAndStopReachTheMovie) {
  auto* form = ShowDemo();
  QQuickItem* root = Player(form->Flashbg).Root();
  form->Flashbg.TCallFrame("_root", 3);
  // TCallFrame records its target and frame joined by ":".
  EXPECT_EQ(root->property("lastCall").toString(), "_root:3");
  form->Flashbg.GotoFrame(5);
  form->Flashbg.Stop();
  EXPECT_EQ(root->property("frame").toInt(), 5);
  EXPECT_FALSE(root->property("playing").toBool());
  form->Flashbg.Play();
  EXPECT_TRUE(root->property("playing").toBool());
}

TEST_F(MoviePlayerTest, ACommandFromTheMovieReachesTheFormAfterTheScriptReturns) {
  auto* form = ShowDemo();
  Click(form->Flashbg, "hello", Qt::LeftButton);
  // The command is posted rather than delivered inside the movie's click handler, so it arrives
  // only after Settle.
  EXPECT_TRUE(form->commands.empty());
  Settle();
  EXPECT_EQ(form->commands, std::vector<std::string>{"btnhello|从电影来"});
}

TEST_F(MoviePlayerTest, TheMoviesOwnVariablesAreReadBackByTheForm) {
  auto* form = ShowDemo();
  form->Flashbg.SetVariable("iListIndex", "0");
  QQuickItem* choices = Item(form->Flashbg, "choices");
  ASSERT_NE(choices, nullptr);
  // Calls the movie's choose function with index 2; the movie sets strkey and sends the answer
  // command, which the form sees after Settle.
  QMetaObject::invokeMethod(choices, "choose", Q_ARG(QVariant, 2));
  Settle();
  EXPECT_EQ(form->Flashbg.GetVariable("strkey"), "c");
  EXPECT_EQ(form->commands, std::vector<std::string>{"btnanswer|c"});
}

TEST_F(MoviePlayerTest, RightButtonPressesNeverReachAFilteredMovie) {
  struct Case {
    bool filter;
    int rightPresses;
  };
  // With the filter the right press is dropped before the movie sees it; without it both presses
  // reach the counter.
  for (Case c : {Case{true, 0}, Case{false, 1}}) {
    auto* form = ShowDemo();
    if (c.filter) form->Flashbg.InstallRightClickFilter();
    Click(form->Flashbg, "counter", Qt::RightButton);
    Click(form->Flashbg, "counter", Qt::LeftButton);
    QQuickItem* root = Player(form->Flashbg).Root();
    EXPECT_EQ(root->property("rightPresses").toInt(), c.rightPresses) << c.filter;
    EXPECT_EQ(root->property("leftPresses").toInt(), 1) << c.filter;
    platform::App().Reset();
  }
}

TEST_F(MoviePlayerTest, TheApplicationHookSeesPointerMessagesFirstAndMayEatThem) {
  auto* form = ShowDemo();
  std::vector<platform::MouseAction> seen;
  // The hook looks only at this movie's pointer messages and returns true for Down, which eats it;
  // Up is passed on.
  platform::App().SetMessageHook([&](platform::Message& message) {
    if (message.window != &form->Flashbg) return false;
    seen.push_back(message.mouse.action);
    return message.mouse.action == platform::MouseAction::Down;
  });
  Click(form->Flashbg, "counter", Qt::LeftButton);
  QQuickItem* root = Player(form->Flashbg).Root();
  // Because Down was eaten, the counter never records a left press.
  EXPECT_EQ(root->property("leftPresses").toInt(), 0);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], platform::MouseAction::Down);
  EXPECT_EQ(seen[1], platform::MouseAction::Up);
}

TEST_F(MoviePlayerTest, APlayerMadeOverAMovieIsTransparentAndStaysOnTop) {
  auto* form = ShowDemo();
  // A second movie made on a form that already has one is treated as an overlay.
  auto* player = new platform::Movie(form, "Player");
  Settle();
  EXPECT_TRUE(Player(*player).Widget()->testAttribute(Qt::WA_AlwaysStackOnTop));
  EXPECT_FALSE(Player(form->Flashbg).Widget()->testAttribute(Qt::WA_AlwaysStackOnTop));
  player->SetBounds(100, 80, 384, 240);
  // The bounds go straight to the overlay widget's geometry.
  EXPECT_EQ(Player(*player).Widget()->geometry(), QRect(100, 80, 384, 240));
  delete player;
}

// A control made after the movie (a jigsaw's piece) lies above it, also
// after the movie's widget was made again for a form back from parking.
class PieceForm : public MovieForm {
 public:
  // piece is constructed after the MovieForm base and its Flashbg, so the piece is made after the
  // movie.
  PieceForm() : piece(this, "pnl1") {}
  platform::Panel piece;
};

TEST_F(MoviePlayerTest, ControlsMadeAfterTheMovieLieAboveItWheneverItIsMade) {
  WriteDemoMovie("Data/DLL/DEMO.Dll");
  auto* form = platform::App().CreateForm<PieceForm>();
  platform::Panel& piece = form->piece;
  piece.SetBounds(100, 100, 60, 60);
  form->SetBorderStyle(platform::BorderStyle::None);
  form->SetBounds(0, 0, 768, 480);
  form->Flashbg.SetMovie(appDir() + "Data\\DLL\\demo.dll");
  auto stackedAbove = [&] {
    QWidget* view = Player(form->Flashbg).Widget();
    QWidget* panel = qt::WidgetOf(&piece);
    if (!view || !panel) return false;
    // Children are listed in stacking order, bottom first, so a lower index lies below.
    QObjectList order = view->parentWidget()->children();
    return order.indexOf(view) < order.indexOf(panel);
  };
  form->Show();
  Settle();
  EXPECT_TRUE(stackedAbove());
  // Parking and then unparking remakes the movie widget, and the piece is expected to stay above
  // the new one.
  form->SetLeft(-form->Left() - form->Width());
  form->SetLeft(-form->Left() - form->Width());
  Settle();
  EXPECT_TRUE(stackedAbove());
  // A control raised in play stays above the movie too.
  piece.BringToFront();
  EXPECT_TRUE(stackedAbove());
}

TEST_F(MoviePlayerTest, TheStageIsScaledToFitAndCentred) {
  auto* form = ShowDemo();
  form->SetBounds(0, 0, 1000, 480);
  Settle();
  QQuickItem* root = Player(form->Flashbg).Root();
  EXPECT_DOUBLE_EQ(root->scale(), 1.0);
  // The 768×480 stage fits 1000×480 at scale 1 and is centred across: (1000 − 768) / 2 = 116.
  EXPECT_DOUBLE_EQ(root->x(), 116.0);
  form->SetBounds(0, 0, 384, 480);
  Settle();
  // At 384×480 the width limits the scale to 384 / 768 = 0.5, giving a 384×240 stage centred down
  // at (480 − 240) / 2 = 120.
  EXPECT_DOUBLE_EQ(root->scale(), 0.5);
  EXPECT_DOUBLE_EQ(root->y(), 120.0);
}

}  // namespace
}  // namespace desktoptest

namespace desktoptest {
namespace {

TEST_F(MoviePlayerTest, APlayerShowsTheMovieBehindItWhereItDrawsNothing) {
  // An overlay movie that draws only a 200×200 red square at its centre and leaves the rest
  // transparent.
  WriteFile(
      "Data/RES/over/1.dat",
      "import QtQuick\nItem { width: 768; height: 480\n"
      "  Rectangle { anchors.centerIn: parent; width: 200; height: 200; color: \"red\" } }\n");
  auto* form = ShowDemo();
  auto* player = new platform::Movie(form, "Player");
  player->SetBounds(100, 100, 384, 240);
  player->SetMovie(appDir() + "Data/RES/over/1.dat");
  platform::ListBox list(form, "lbList");
  list.SetBounds(0, 0, 137, 480);
  list.SetItems({"第一课", "第二课"});
  list.SetColor(0x505050);
  list.BringToFront();
  QImage shot;
  // Grabs again until the red square shows at the player's centre (100+192, 100+120), since
  // drawing may take several events.
  SettleUntil([&] {
    shot = qt::WidgetOf(form)->grab().toImage();
    return shot.pixelColor(100 + 192, 100 + 120) == QColor(Qt::red);
  });
  QImage main = Player(form->Flashbg).Widget()->grab().toImage();
  QImage rows = qt::WidgetOf(&list)->grab().toImage();
  // (470,110) lies inside the player but outside the red square, which is scaled to 100×100 around
  // (292,220), so the main movie shows through.
  EXPECT_EQ(shot.pixelColor(470, 110), main.pixelColor(470, 110));
  EXPECT_EQ(shot.pixelColor(100 + 192, 100 + 120), QColor(Qt::red));
  // The list brought to the front lies over the player.
  EXPECT_EQ(shot.pixelColor(110, 225), rows.pixelColor(110, 225));
  // (110,225) is inside both the list (x < 137) and the player (x ≥ 100).
  EXPECT_NE(shot.pixelColor(110, 225), main.pixelColor(110, 225));
  delete player;
}

}  // namespace
}  // namespace desktoptest

namespace desktoptest {
namespace {

TEST_F(MoviePlayerTest, ASoundButtonPlaysItsFileThroughTheProgramsAudioEngine) {
  WriteFile("Data/sound/word/dog.mp3", "not really sound");
  // A recording audio engine replaces the real one, so the calls only show up as trace events.
  platform::SetAudio(std::make_unique<platform::RecordingAudio>());
  std::vector<std::string> heard;
  platform::SetTraceSink([&](std::string_view subject, std::string_view event,
                             const std::vector<std::string>& fields) {
    // Only audio trace events are kept, each as the event name plus its last field.
    if (subject == "audio") heard.push_back(std::string(event) + " " + fields.back());
  });
  auto* form = ShowDemo();
  // The sound path is a file URL in the wrong case, so the trace shows it mapped to the real
  // relative path.
  form->Flashbg.SetVariable("strsound", "file:///" + appDir() + "DATA/Sound/word/DOG.mp3");
  Click(form->Flashbg, "sound", Qt::LeftButton);
  // The sink and the engine are cleared before the asserts, so a failing assert leaves no global
  // hooks behind.
  platform::SetTraceSink(nullptr);
  platform::SetAudio(nullptr);
  ASSERT_EQ(heard.size(), 2u);
  // The button streams the file first and then plays it.
  EXPECT_EQ(heard[0], "stream Data/sound/word/dog.mp3");
  EXPECT_EQ(heard[1], "play 1");
}

}  // namespace
}  // namespace desktoptest
