// Stepping a list-and-player screen on the desktop at 1920 x 1080: from the
// "btnnext" command to the first painted frame of the new item movie. Learn
// pinyin on the built data folder, Qt's offscreen platform, software Qt Quick
// (as on a machine without a GPU). Target: at most 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <cstdio>
#include <fstream>
#include <memory>

#include "BenchSupport.h"
#include "app/Program.h"
#include "frontend/qt/DesktopBackend.h"
#include "frontend/qt/MoviePlayer.h"
#include "platform/Application.h"
#include "platform/Scheduler.h"
#include "services/ListPlayer.h"

namespace {

// Notes the first paint of a quick widget that shows a movie.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* view = qobject_cast<QQuickWidget*>(watched);
      if (view && view->rootObject() && !view->rootObject()->childItems().isEmpty()) {
        painted = true;
      }
    }
    return false;
  }
};

QApplication& Desktop() {
  static std::unique_ptr<QApplication> app;
  if (!app) {
    std::string screen = "/tmp/qinghe-bench-screen-" + std::to_string(::getpid()) + ".json";
    std::ofstream(screen) << "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                             "\"width\": 1920, \"height\": 1080, \"logicalDpi\": 96}]}";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str());
    qputenv("ALSOFT_DRIVERS", "null");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static int argc = 1;
    static char name[] = "bench_item_step";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
  }
  return *app;
}

void Settle(int rounds = 5) {
  for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}

void BM_StepToNextItem(benchmark::State& state) {
  std::string data = benchsupport::BuiltDataFolder();
  if (data.empty()) {
    state.SkipWithError("no built data folder (QINGHE_DATA_DIR)");
    return;
  }
  Desktop();
  benchsupport::AppFolder folder(data);
  qt::DesktopBackend backend;
  auto& app = platform::App();
  app.Reset();
  app.SetBackend(&backend);
  app.SetAppDir(folder.Path());
  app::StartProgram();
  Settle();
  app.FindForm("frmMain")->FindChild("Flashbg");
  static_cast<platform::Movie*>(app.FindForm("frmMain")->FindChild("Flashbg"))
      ->FireCommand("btnYWTD", "");
  static_cast<platform::Movie*>(app.FindForm("frmywtd")->FindChild("Flashbg"))
      ->FireCommand("btnxpy", "");
  Settle(20);
  auto* pinyin = dynamic_cast<services::ListPlayer*>(app.FindForm("frmxpy"));
  if (!pinyin || !pinyin->ItemPlayer()) {
    state.SkipWithError("learn pinyin did not open");
    return;
  }
  bool forward = true;
  for (auto _ : state) {
    // Walk to the end and back, so that every step is a real change.
    if (pinyin->CurrentIndex() + 1 >= pinyin->ItemCount()) forward = false;
    if (pinyin->CurrentIndex() == 0) forward = true;
    PaintWatch watch;
    QElapsedTimer clock;
    clock.start();
    pinyin->Flashbg.FireCommand(forward ? "btnnext" : "btnprior", "");
    auto* player = dynamic_cast<qt::MoviePlayer*>(pinyin->ItemPlayer()->Peer());
    player->Widget()->installEventFilter(&watch);
    while (!watch.painted && clock.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    if (!watch.painted) state.SkipWithError("the new item was never painted");
    player->Widget()->removeEventFilter(&watch);
    Settle();
  }
  app.Reset();
  app.SetBackend(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_StepToNextItem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
