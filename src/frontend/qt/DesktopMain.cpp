#include "frontend/qt/DesktopMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QQuickWindow>
#include <QTimer>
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
#include "frontend/qt/SchedulerDriver.h"
#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/OpenALAudio.h"
#include "platform/Random.h"

namespace qt {
namespace {

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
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
  QApplication::setWindowIcon(QIcon(":/qinghe/qinghe.svg"));
  QApplication::setQuitOnLastWindowClosed(false);
  InstallLog();
  InstallFonts();
  auto& app = platform::App();
  app.Reset();
  app.SetAppDir(appDir);
  // No sound device: the engine plays silently and the program runs on.
  platform::SetAudio(std::make_unique<platform::OpenALAudio>());
}

int RunScript(DesktopBackend& backend, const std::string& scriptPath) {
  std::string text;
  if (!ReadText(scriptPath, text)) {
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
  if (backend.Terminated()) return 0;
  return QApplication::exec();
}

}  // namespace

int DesktopMain(int argc, char** argv, const std::string& appDir, const std::string& scriptPath) {
  ChooseRenderer();
  QApplication application(argc, argv);
  SetUpApplication(appDir);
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
  ReleaseMovieEngine();
  return status;
}

}  // namespace qt
