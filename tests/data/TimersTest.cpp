/*
 * Follows cool-down timers and the pay for time away through running, saving, long absences and a
 * clock that is set back. Play moves the clock and calls ControllCoolTime each second, as in a
 * running game, while Wait moves the clock alone, as if the game were closed. After a Wait,
 * AdjustCoolTime brings the timers up to date and EndAbsence settles the pay.
 */
#include "common/Constants.h"
#include "data/CoolTimeManager.h"
#include "data/DataTest.h"
#include "data/TimeAway.h"

namespace grim {
namespace {

class CoolTimes : public DataTest {
 protected:
  static constexpr auto kId = COOLTIME_FREE_GEM;  // Ten minutes.

  void Play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      Wait(1);
      clocks.ControllCoolTime();
    }
  }
  int Count() const { return clocks.GetCoolTimeItem(kId)->nNowCoolTimeSec; }

  CoolTimeManager& clocks = CoolTimeManager::getInstance();
};

TEST_F(CoolTimes, ATimerCountsItsPeriodAndThenRests) {
  clocks.StartCoolTime(kId);
  Play(475);
  EXPECT_EQ(clocks.GetRemainCoolTimeStr(kId), "02:05");
  // This makes 599 seconds, one short of the period; the next five go past the end and must not
  // start a new count.
  Play(124);
  EXPECT_FALSE(clocks.CheckCoolTimeDone(kId));
  Play(5);
  EXPECT_TRUE(clocks.CheckCoolTimeDone(kId));
  EXPECT_EQ(clocks.GetRemainCoolTimeGap(kId), 0);
  EXPECT_EQ(clocks.GetRemainCoolTimeStr(kId), "10:00");

  clocks.EndCoolTime(kId);
  Play(5);
  clocks.AdjustCoolTime();
  EXPECT_FALSE(clocks.CheckCoolTimeEnable(kId));
  EXPECT_FALSE(clocks.CheckCoolTimeDone(kId));
  EXPECT_EQ(Count(), 600);
}

TEST_F(CoolTimes, AnAbsenceCountsOnceHoweverOftenTheGameCatchesUp) {
  clocks.StartCoolTime(kId);
  Play(30);
  GameApp::SaveDataAll();
  Wait(200);
  Restart();
  clocks.AdjustCoolTime();
  EXPECT_EQ(Count(), 230);
  // The 200 seconds away are already in the count, so catching up again may add only these ten.
  Play(10);
  clocks.AdjustCoolTime();
  EXPECT_EQ(Count(), 240);
}

TEST_F(CoolTimes, ALongAbsenceFinishesTheTimerAndLeavesTheRemainder) {
  clocks.StartCoolTime(kId);
  Wait(1300);
  // 1300 seconds are two whole periods and 100 seconds, and the count keeps those 100 although the
  // timer is done.
  clocks.AdjustCoolTime();
  EXPECT_TRUE(clocks.CheckCoolTimeDone(kId));
  EXPECT_EQ(Count(), 100);
}

TEST_F(CoolTimes, AClockThatWasSetBackMakesTheTimerWaitThatLong) {
  clocks.StartCoolTime(kId);
  Wait(-50);
  clocks.AdjustCoolTime();
  // The wait is the 50 seconds that the clock lost, not the ten minutes of the period. Once it is
  // over, the delay returns to 600.
  EXPECT_EQ(clocks.GetRemainCoolTimeGap(kId), 50);
  Play(50);
  const CoolTimeItem& timer = *clocks.GetCoolTimeItem(kId);
  EXPECT_TRUE(timer.bCoolTimeDone);
  EXPECT_FALSE(timer.bAdjustCoolTime);
  EXPECT_EQ(timer.nAdjustDelayCoolTime, 600);
}

TEST_F(CoolTimes, OnlyARunningTimerAsksForANotification) {
  clocks.StartCoolTime(COOLTIME_BATTLE);
  Play(800);
  EXPECT_EQ(clocks.GetRemainCoolTimeGapForLocalPush(1), 0);
  EXPECT_EQ(clocks.GetRemainCoolTimeGapForLocalPush(2), 10000);
  EXPECT_EQ(clocks.GetRemainCoolTimeGapForLocalPush(3), 0);
}

TEST_F(CoolTimes, AnIdThatNamesNoTimerIsHarmless) {
  clocks.StartCoolTime("none");
  EXPECT_FALSE(clocks.CheckCoolTimeEnable("none"));
  clocks.EndCoolTime("none");
  EXPECT_FALSE(clocks.CheckCoolTimeDone("none"));
  EXPECT_EQ(clocks.GetRemainCoolTimeStr("none"), "00:00");
}

// Without a server, on the device's clock.
TEST_F(CoolTimes, TheTimeAwayIsPaidOnce) {
  Wait(100);
  EndAbsence();
  EXPECT_EQ(Progress().nSecForOffline, 0) << "less than the shortest that pays";
  // The first 100 seconds are dropped, not saved up, because each EndAbsence moves the stored time
  // to the present. So this pays 500 and not 600.
  Wait(500);
  EndAbsence();
  EXPECT_EQ(Progress().nSecForOffline, 500);
  EndAbsence();
  EXPECT_EQ(Progress().nSecForOffline, 500);
  Wait(-20);
  EndAbsence();
  EXPECT_EQ(Timers().nLastPrevTime, kStart + 580);

  // With the server at kStart and the device at kStart + 100 + 500 - 20, the gap is 580.
  clocks.SetTimeServerGap(kStart);
  EXPECT_EQ(Timers().nGap, 580);
}

}  // namespace
}  // namespace grim
