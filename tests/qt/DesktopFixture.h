#pragma once
// One desktop program per test: a Qt application shared by the whole test
// program (offscreen platform, software Qt Quick), a data folder of its own
// holding our QML library, and the desktop backend in place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "frontend/qt/DesktopBackend.h"
#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/MoviePlayer.h"
#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Form.h"
#include "platform/Movie.h"

namespace desktoptest {

// A form whose client area is one movie, recording the commands it gets.
class MovieForm : public platform::Form {
 public:
  explicit MovieForm(std::string name = "frmTest")
      : Form(std::move(name)), Flashbg(this, "Flashbg") {
    Flashbg.SetAlign(platform::Align::Client);
    Flashbg.OnFSCommand = [this](const std::string& command, const std::string& args) {
      commands.push_back(command + "|" + args);
    };
  }
  platform::Movie Flashbg;
  std::vector<std::string> commands;
};

class DesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static QTemporaryDir folder;
    if (!qApp) {
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      qputenv("XDG_CACHE_HOME", (folder.path() + "/cache").toUtf8());
      QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
      static int argc = 1;
      static char name[] = "test_qt";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
      QDir(folder.path()).mkpath("app/Data/DLL");
      QFile::link(QINGHE_SOURCE_DIR "/data/qml", folder.path() + "/app/Data/qml");
    }
    appDir() = (folder.path() + "/app/").toStdString();
  }
  void SetUp() override {
    auto& app = platform::App();
    app.Reset();
    app.SetBackend(&backend);
    app.SetAppDir(appDir());
  }
  void TearDown() override {
    auto& app = platform::App();
    app.Reset();
    app.SetBackend(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qt::ReleaseIdleMovieViews();
  }

  static std::string& appDir() {
    static std::string dir;
    return dir;
  }
  // Writes a file under the application directory.
  static void WriteFile(const std::string& relative, const QByteArray& bytes) {
    QString path = QString::fromStdString(appDir() + relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    platform::ForgetDirectoryCache();
  }
  static void WriteDemoMovie(const std::string& relative) {
    QFile demo(QINGHE_DEMO_MOVIE);
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    WriteFile(relative, demo.readAll());
  }
  // A shown, borderless form of the stage's size with the demo movie loaded.
  MovieForm* ShowDemo() {
    WriteDemoMovie("Data/DLL/DEMO.Dll");
    auto* form = platform::App().CreateForm<MovieForm>();
    form->SetBorderStyle(platform::BorderStyle::None);
    form->SetBounds(0, 0, 768, 480);
    form->Show();
    form->Flashbg.SetMovie(appDir() + "Data\\DLL\\demo.dll");
    Settle();
    return form;
  }
  static qt::MoviePlayer& Player(platform::Movie& movie) {
    return *dynamic_cast<qt::MoviePlayer*>(movie.Peer());
  }
  static QQuickItem* Item(platform::Movie& movie, const char* name) {
    QQuickItem* root = Player(movie).Root();
    return root ? root->findChild<QQuickItem*>(name) : nullptr;
  }
  // Presses and releases a mouse button over the middle of a movie's item.
  static void Click(platform::Movie& movie, const char* name, Qt::MouseButton button) {
    QQuickItem* item = Item(movie, name);
    ASSERT_NE(item, nullptr) << name;
    QPointF middle = item->mapToScene({item->width() / 2, item->height() / 2});
    QTest::mouseClick(Player(movie).Widget(), button, {}, middle.toPoint());
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // A movie widget draws on a short timer of its own: on a busy machine a
  // few rounds of events may come before it. Waits only until `drawn`.
  template <class Drawn>
  static bool SettleUntil(Drawn drawn) {
    Settle();
    return QTest::qWaitFor(drawn, 5000);
  }

  qt::DesktopBackend backend;
};

}  // namespace desktoptest
