/*
 * Tests Scheduler, a virtual clock that moves only when AdvanceBy is called, and the Timers it
 * fires. A timer enabled at time t falls due at t plus its interval and fires again every interval
 * until disabled, so a one-shot timer is one whose handler disables it. SetUp resets the shared
 * instance, so each test starts at time 0 with no timers.
 */
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Scheduler;
using platform::Timer;

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override { Scheduler::Instance().Reset(); }
  std::vector<std::string> fired;
};

TEST_F(SchedulerTest, NothingFiresWithoutTheClockMoving) {
  Timer timer("t", 10);
  timer.OnTimer = [&] { fired.push_back("t"); };
  // Enabling fires nothing by itself; the first call comes only when the clock reaches 10.
  timer.SetEnabled(true);
  EXPECT_TRUE(fired.empty());
  Scheduler::Instance().AdvanceBy(9);
  EXPECT_TRUE(fired.empty());
  Scheduler::Instance().AdvanceBy(1);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, OneShotTimerDisablesItselfRepeatingTimerKeepsFiring) {
  Timer once("once", 20);
  Timer again("again", 30);
  once.OnTimer = [&] {
    once.SetEnabled(false);
    fired.push_back("once@" + std::to_string(Scheduler::Instance().Now()));
  };
  again.OnTimer = [&] { fired.push_back("again@" + std::to_string(Scheduler::Instance().Now())); };
  once.SetEnabled(true);
  again.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(100);
  // again fires at 30, 60 and 90; 120 lies past the 100 advanced.
  EXPECT_EQ(fired, (std::vector<std::string>{"once@20", "again@30", "again@60", "again@90"}));
}

TEST_F(SchedulerTest, EnablingARunningTimerDoesNotRestartIt) {
  Timer timer("t", 100);
  timer.OnTimer = [&] { fired.push_back(std::to_string(Scheduler::Instance().Now())); };
  timer.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(60);
  // Already enabled, so the due time stays at 100 rather than moving to 160.
  timer.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(40);
  EXPECT_EQ(fired, (std::vector<std::string>{"100"}));
}

TEST_F(SchedulerTest, DisableThenEnableRestartsTheWait) {
  Timer timer("t", 5000);
  timer.OnTimer = [&] { fired.push_back(std::to_string(Scheduler::Instance().Now())); };
  timer.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(3000);
  timer.SetEnabled(false);
  // Re-enabled at 3000, so the 5000 wait runs to 8000.
  timer.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(4999);
  EXPECT_TRUE(fired.empty());
  Scheduler::Instance().AdvanceBy(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"8000"}));
}

TEST_F(SchedulerTest, TimersFireInDueOrderAndEqualDueInEnableOrder) {
  Timer slow("slow", 50), fast("fast", 10), same("same", 50);
  for (Timer* t : {&slow, &fast, &same}) {
    // The init-capture binds the fixture's vector directly; t is copied, so each handler disables
    // its own timer.
    t->OnTimer = [&fired = fired, t] {
      t->SetEnabled(false);
      fired.push_back(t->Name());
    };
  }
  slow.SetEnabled(true);
  fast.SetEnabled(true);
  same.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(1000);
  // fast falls due at 10; slow and same both fall due at 50 and fire in the order they were
  // enabled.
  EXPECT_EQ(fired, (std::vector<std::string>{"fast", "slow", "same"}));
}

TEST_F(SchedulerTest, TimerEnabledByAHandlerFallsDueFromThatMoment) {
  Timer first("first", 20), second("second", 20);
  first.OnTimer = [&] {
    first.SetEnabled(false);
    // Enabled at 20 inside the handler, second falls due at 40.
    second.SetEnabled(true);
  };
  second.OnTimer = [&] {
    second.SetEnabled(false);
    fired.push_back(std::to_string(Scheduler::Instance().Now()));
  };
  first.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"40"}));
}

TEST_F(SchedulerTest, ZeroIntervalNeverFires) {
  // A timer with an interval of 0 never fires, even over 1000 ms.
  Timer timer("t", 0);
  timer.OnTimer = [&] { fired.push_back("t"); };
  timer.SetEnabled(true);
  Scheduler::Instance().AdvanceBy(1000);
  EXPECT_TRUE(fired.empty());
}

}  // namespace
