#pragma once
// Timers on one scheduler with one clock. The headless backend advances the
// clock only when told; the desktop backend drives it from real time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Timer;

class Scheduler {
 public:
  static Scheduler& Instance();

  std::int64_t Now() const { return now_; }
  // Moves the clock forward, firing every due timer in the order it falls due.
  void AdvanceTo(std::int64_t time);
  void AdvanceBy(std::int64_t milliseconds) { AdvanceTo(now_ + milliseconds); }
  // The time the next enabled timer falls due, or -1.
  std::int64_t NextDue() const;
  void Reset();

 private:
  friend class Timer;
  void Add(Timer* timer);
  void Remove(Timer* timer);
  void Schedule(Timer* timer);
  Timer* FirstDue(std::int64_t limit) const;

  std::int64_t now_ = 0;
  std::uint64_t sequence_ = 0;
  std::vector<Timer*> timers_;
};

class Timer {
 public:
  explicit Timer(std::string name = {}, int interval = 1000);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  // Changing the interval of an enabled timer restarts its wait.
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  // Enabling starts the wait; enabling a running timer changes nothing.
  void SetEnabled(bool enabled);

  const std::string& Name() const { return name_; }
  int Tag = 0;
  std::function<void()> OnTimer;

 private:
  friend class Scheduler;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  std::int64_t due_ = 0;
  std::uint64_t order_ = 0;
};

}  // namespace platform
