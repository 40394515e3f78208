#pragma once
// Drives the program's one scheduler from real time: a single timer wakes the
// event loop when the next program timer falls due and advances the clock to
// the real time elapsed. The program itself never sleeps.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace qt {

class SchedulerDriver : public QObject {
 public:
  SchedulerDriver();
  ~SchedulerDriver() override;
  static SchedulerDriver* Instance();

  // The clock time that real time has reached.
  std::int64_t RealNow() const;
  // Fires every program timer due by now.
  void Pump();
  // Moves the program's clock to real time unless a timer is due by then
  // (the wake-up fires it): an event about to be answered keeps its control.
  void CatchUp();
  // Sets the wake-up for the next due timer.
  void Rearm();

 private:
  QTimer wakeUp_;
  QElapsedTimer elapsed_;
  std::int64_t origin_;
};

}  // namespace qt
