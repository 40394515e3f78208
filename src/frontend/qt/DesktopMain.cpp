#include "frontend/qt/DesktopMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QPixmapCache>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Program.h"
#include "frontend/qt/DesktopBackend.h"
#include "frontend/qt/DesktopSession.h"
#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/FirstFrame.h"
#include "frontend/qt/Fonts.h"
#include "frontend/qt/Log.h"
#include "frontend/qt/MovieEngine.h"
#include "frontend/qt/MoviePlayer.h"
#include "frontend/qt/SchedulerDriver.h"
#include "platform/AppFolder.h"
#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/DataPath.h"
#include "platform/OpenALAudio.h"
#include "platform/Random.h"
#include "services/Journal.h"

namespace qt {
namespace {

// A script run without any display runs on Qt's offscreen platform, with the
// screen size of --screen W H (1366 x 768 by default). Returns the
// configuration file to remove once the application exists.
std::string ChooseScreen(int argc, char** argv, bool scripted) {
  bool display =
      !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!(platform == "offscreen" || (platform.isEmpty() && scripted && !display))) return {};
  int width = 1366, height = 768;
  for (int i = 1; i + 2 < argc; ++i) {
    if (std::string(argv[i]) == "--screen") {
      width = std::max(320, std::atoi(argv[i + 1]));
      height = std::max(240, std::atoi(argv[i + 2]));
    }
  }
  std::string file = QDir::tempPath().toStdString() + "/qinghe-screen-" +
                     std::to_string(QCoreApplication::applicationPid()) + ".json";
  std::ofstream(file) << "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": "
                      << width << ", \"height\": " << height << ", \"logicalDpi\": 96}]}\n";
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).c_str());
  return file;
}

// The software renderer starts faster and costs far less than a software
// OpenGL; QT_QUICK_BACKEND still chooses another.
void ChooseRenderer() {
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

void SetUpApplication(const std::string& appDir) {
  QApplication::setApplicationName("qinghe");
  QApplication::setApplicationDisplayName("青禾书童");
  QIcon icon(":/qinghe/qinghe.svg");
  // Image plugins load at run time: without the SVG one the program has no
  // icon and no SVG pictures, and nothing else says why.
  if (icon.pixmap(16, 16).isNull()) {
    std::cerr << "qinghe: cannot draw SVG pictures; install package libqt6svg6\n";
  }
  QApplication::setWindowIcon(icon);
  QApplication::setQuitOnLastWindowClosed(false);
  InstallLog();
  services::Journal::SetLogSink(
      [](const std::string& line) { LogLine(QString::fromStdString(line)); });
  InstallFonts(appDir);
  // The style keeps a picture of every button size and state it has drawn,
  // and loaded pictures stay too, up to 10 MB by default: over an afternoon
  // of screens that is 10 MB held for nothing on show. A screen's worth will do.
  QPixmapCache::setCacheLimit(2048);
  auto& app = platform::App();
  app.Reset();
  app.SetAppDir(appDir);
  // No sound device: the engine plays silently and the program runs on.
  auto audio = std::make_unique<platform::OpenALAudio>();
  // The main menu plays its music at this rate as soon as it is made.
  audio->OpenAhead(44100);
  // The device rests once the last sound has ended by itself.
  audio->SetLater([](int milliseconds, std::function<void()> call) {
    QTimer::singleShot(milliseconds, qApp, std::move(call));
  });
  platform::SetAudio(std::move(audio));
  // A child should not meet the same first question at every start.
  platform::Randomize();
}

// Without its data folder the program has nothing to show: it says which
// folder it looked for instead of opening an empty window.
bool DataFolderReadable(const std::string& appDir, bool interactive) {
  std::string problem = platform::DataFolderProblem(appDir);
  if (problem.empty()) return true;
  std::cerr << "qinghe: " << problem << "\n";
  if (interactive) {
    QMessageBox::critical(
        nullptr, "青禾书童",
        QString("青禾书童找不到它的数据文件夹，或者不能读取它：\n\n%1\n\n(%2)")
            .arg(QString::fromStdString(appDir + "Data"), QString::fromStdString(problem)));
  }
  return false;
}

int RunScript(DesktopBackend& backend, const std::string& scriptPath) {
  std::string text;
  if (!platform::ReadWholeFile(scriptPath, text)) {
    std::cerr << "qinghe: cannot read script " << scriptPath << "\n";
    return 2;
  }
  headless::ScriptError error;
  bool ok = false;
  try {
    DesktopSession session(backend, std::cout, app::StartProgram);
    ok = session.RunScript(text, error);
  } catch (const std::exception& failure) {
    error.message = failure.what();
  }
  if (!ok) {
    std::cerr << scriptPath << ":" << error.line << ": " << error.message << "\n";
    return 1;
  }
  return 0;
}

int RunInteractive(DesktopBackend& backend) {
  Dispatch(app::StartProgram);
  MarkStartup("program started");
  if (backend.Terminated()) return 0;
  return QApplication::exec();
}

}  // namespace

int DesktopMain(int argc, char** argv, const std::string& appDir, const std::string& scriptPath) {
  ChooseRenderer();
  std::string screenFile = ChooseScreen(argc, argv, !scriptPath.empty());
  QApplication application(argc, argv);
  if (!screenFile.empty()) std::remove(screenFile.c_str());
  if (!DataFolderReadable(appDir, scriptPath.empty())) return 1;
  SetUpApplication(appDir);
  MarkStartup("application ready");
  int status;
  {
    DesktopBackend backend;
    platform::App().SetBackend(&backend);
    SchedulerDriver driver;
    WatchFirstFrame();
    status = scriptPath.empty() ? RunInteractive(backend) : RunScript(backend, scriptPath);
    platform::App().Reset();
    platform::SetAudio(nullptr);
    platform::App().SetBackend(nullptr);
  }
  // The windows of freed forms go before the engine their movies ran on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ReleaseIdleMovieViews();
  ReleaseMovieEngine();
  return status;
}

}  // namespace qt
