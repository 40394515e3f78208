/*
 * One process-wide scheduler holds raw pointers to every live Timer, added and removed by Timer's
 * constructor and destructor. Scheduling a timer sets its due time from the current clock plus its
 * interval, and a rising sequence number that breaks ties. AdvanceTo fires the earliest due timer
 * again and again until none is due by the target time.
 */
#include "platform/Scheduler.h"

#include <algorithm>

namespace platform {

Scheduler& Scheduler::Instance() {
  static Scheduler scheduler;
  return scheduler;
}

void Scheduler::Add(Timer* timer) {
  timers_.push_back(timer);
}

void Scheduler::Remove(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Scheduler::Schedule(Timer* timer) {
  timer->due_ = now_ + timer->interval_;
  timer->order_ = ++sequence_;
}

Timer* Scheduler::FirstDue(std::int64_t limit) const {
  Timer* first = nullptr;
  for (Timer* timer : timers_) {
    // Disabled timers and those with an interval of zero or less never fire.
    if (!timer->enabled_ || timer->interval_ <= 0 || timer->due_ > limit) continue;
    if (!first || timer->due_ < first->due_ ||
        (timer->due_ == first->due_ && timer->order_ < first->order_)) {
      first = timer;
    }
  }
  return first;
}

void Scheduler::AdvanceTo(std::int64_t time) {
  while (Timer* timer = FirstDue(time)) {
    // With interval 100 from time 0, AdvanceTo(250) fires at 100 and 200, then leaves the clock at
    // 250.
    now_ = std::max(now_, timer->due_);
    Schedule(timer);  // before the handler, so a handler that disables it wins
    if (timer->OnTimer) timer->OnTimer();
  }
  now_ = std::max(now_, time);
}

std::int64_t Scheduler::NextDue() const {
  Timer* first = FirstDue(INT64_MAX);
  return first ? first->due_ : -1;
}

void Scheduler::Reset() {
  now_ = 0;
  sequence_ = 0;
  // Timers stay registered but disabled; enabling one again schedules it from time 0.
  for (Timer* timer : timers_) timer->enabled_ = false;
}

Timer::Timer(std::string name, int interval) : name_(std::move(name)), interval_(interval) {
  Scheduler::Instance().Add(this);
}

Timer::~Timer() {
  Scheduler::Instance().Remove(this);
}

void Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  // On a disabled timer the new interval is only stored; the wait starts when it is enabled.
  if (enabled_) Scheduler::Instance().Schedule(this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Scheduler::Instance().Schedule(this);
}

}  // namespace platform
