/*
 * Keeps the program's scheduler tied to real time: RealNow adds the milliseconds since
 * construction to the scheduler's clock at that moment, Pump advances the clock inside Dispatch,
 * and Rearm sets the single-shot precise timer for the next due time.
 */
#include "frontend/qt/SchedulerDriver.h"

#include <algorithm>
#include <climits>

#include "frontend/qt/EventDispatch.h"
#include "platform/Scheduler.h"

namespace qt {
namespace {
SchedulerDriver* current = nullptr;
}

SchedulerDriver::SchedulerDriver() : origin_(platform::Scheduler::Instance().Now()) {
  current = this;
  elapsed_.start();
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
  connect(&wakeUp_, &QTimer::timeout, this, [this] { Pump(); });
}

SchedulerDriver::~SchedulerDriver() {
  if (current == this) current = nullptr;
}

SchedulerDriver* SchedulerDriver::Instance() {
  return current;
}

std::int64_t SchedulerDriver::RealNow() const {
  return origin_ + elapsed_.elapsed();
}

void SchedulerDriver::Pump() {
  Dispatch([this] { platform::Scheduler::Instance().AdvanceTo(RealNow()); });
}

void SchedulerDriver::CatchUp() {
  auto& scheduler = platform::Scheduler::Instance();
  std::int64_t now = RealNow();
  std::int64_t due = scheduler.NextDue();
  // A negative NextDue means nothing is pending; a timer already due is left for Pump, so the
  // clock is not moved past it here.
  if (due < 0 || due > now) scheduler.AdvanceTo(now);
}

void SchedulerDriver::Rearm() {
  std::int64_t due = platform::Scheduler::Instance().NextDue();
  if (due < 0) {
    wakeUp_.stop();
    return;
  }
  std::int64_t wait = std::clamp<std::int64_t>(due - RealNow(), 0, INT_MAX);
  wakeUp_.start(static_cast<int>(wait));
}

}  // namespace qt
