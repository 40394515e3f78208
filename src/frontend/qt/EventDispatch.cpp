/*
 * Wraps the program's answer to each desktop event. The clock catches up first, and the call runs
 * under a guard that logs any escaping exception and shows it in an error box. Afterwards released
 * forms are processed and the scheduler is re-armed.
 */
#include "frontend/qt/EventDispatch.h"

#include <exception>

#include "frontend/qt/Log.h"
#include "frontend/qt/SchedulerDriver.h"
#include "platform/Application.h"

namespace qt {
namespace {

void Report(const char* what) {
  LogLine(QString("unhandled failure: %1").arg(QString::fromUtf8(what)));
  try {
    auto& app = platform::App();
    // A failure while showing the report is swallowed, so Report itself never throws.
    app.MessageBox(nullptr, what, app.Title, platform::MessageIcon::Error);
  } catch (...) {
  }
}

void Guard(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    Report(failure.what());
  } catch (...) {
    Report("Unknown failure");
  }
}

}  // namespace

void Dispatch(const std::function<void()>& call) {
  // The event happens at its real moment on the program's clock.
  Guard([] {
    if (SchedulerDriver* driver = SchedulerDriver::Instance()) driver->CatchUp();
  });
  Guard(call);
  AfterEvent();
}

void AfterEvent() {
  try {
    platform::App().ProcessReleases();
  } catch (...) {
  }
  if (SchedulerDriver* driver = SchedulerDriver::Instance()) driver->Rearm();
}

}  // namespace qt
