/*
 * Checks the rules of play against worked numbers: board places, research, level prices, offline
 * pay, balances and saves with absurd content. A test writes straight into the live data behind
 * Progress(), Money(), Timers() and Monsters(), calls a rule, then reads its answer or the same
 * data again. Random draws are queued beforehand, which makes counts exact. The order of steps
 * within a test matters, since later ones build on the state that earlier ones left.
 */
#include <climits>

#include "data/CoolTimeManager.h"
#include "data/DarkAngel.h"
#include "data/DataTest.h"
#include "data/MoneyManager.h"
#include "data/TimeAway.h"
#include "data/Tutorial.h"

namespace grim {
namespace {

using testing::ElementsAre;

using BoardRules = DataTest;
using ResearchRules = DataTest;
using LevelRules = DataTest;
using OfflineRules = DataTest;
using MoneyRules = DataTest;
using AbsurdSaves = DataTest;

constexpr double kLargest = std::numeric_limits<double>::max();

MonsterItem& Kind(int number) { return *Monsters().GetMonsterItem(number); }

// Overwrites the whole record of a place that must already exist, and marks it full for a gift as
// well as for a monster.
void Put(int place, int monster, bool gift = false) {
  *Monsters().GetPlaceItem(place) = {place, monster, true, gift};
}

TEST_F(BoardRules, TheMakeButtonStaysBehindTheHighestMonster) {
  // The distance varies with the reach: 7 leads to 2, five behind, while 90 leads to 81, nine
  // behind. It is not steady, as 19 gives 13 but 20 gives 15. The two extremes show that the
  // result is held between 1 and 90.
  const std::pair<int, int> cases[] = {
      {1, 1},   {6, 1},   {7, 2},   {9, 4},   {10, 4},  {19, 13}, {20, 15},     {30, 24},
      {49, 42}, {50, 44}, {60, 53}, {79, 71}, {80, 71}, {90, 81}, {INT_MIN, 1}, {INT_MAX, 90}};
  for (const auto& [reached, made] : cases) {
    Progress().nMaxOpenMonster = reached;
    EXPECT_EQ(Monsters().GetMakeMonsterButton(), made) << reached;
  }
}

TEST_F(BoardRules, AGiftTakesAPlaceButIsNoMonster) {
  Put(1, 1);
  Put(2, 1, true);
  Put(4, 2);
  EXPECT_EQ(Monsters().GetBlankPlaceId()->nPlaceId, 3);
  EXPECT_EQ(Monsters().GetMonsterCntOnPlace(true), 2);
  EXPECT_EQ(Monsters().GetMonsterCntOnPlace(false), 1);
  EXPECT_EQ(Monsters().GetMonsterIdFromPlace(3), nullptr);
  EXPECT_EQ(Monsters().GetMonsterIdFromPlace(14), nullptr);
}

TEST_F(BoardRules, StoredPlacesThatAreNotOnTheBoardNeitherFillItNorFight) {
  for (int place = 1; place <= 11; ++place) Put(place, 1);
  // A second record for place 1 and one for place 14 bring the full records to thirteen, as many
  // as the board has places. Counting records instead of places would call the board full.
  for (const int id : {1, 14}) Monsters().GetPlaceList().push_back({id, 1, true, false});
  EXPECT_FALSE(Monsters().MaxMonsterPlaceOnit());
  EXPECT_EQ(Monsters().GetMonsterCntOnPlace(true), 11);
}

TEST_F(BoardRules, TheBoardIsFullAtThirteenOrInTheReducedLayoutAtTheFirstEight) {
  // Answers for the full layout first and the reduced one second, and leaves Ad_Show_Ok true
  // afterwards.
  const auto fullInLayouts = [] {
    std::vector<bool> full;
    for (const bool reduced : {false, true}) {
      Ads().Ad_Show_Ok = reduced;
      full.push_back(Monsters().MaxMonsterPlaceOnit());
    }
    return full;
  };
  // Places 1 and 13 stay empty, so each layout lacks a place: the gift in place 1 completes the
  // first eight, and place 13 then completes all thirteen.
  for (int place = 2; place <= 12; ++place) Put(place, 1);
  EXPECT_THAT(fullInLayouts(), ElementsAre(false, false));
  Put(1, 1, true);
  EXPECT_THAT(fullInLayouts(), ElementsAre(false, true));
  Put(13, 1);
  EXPECT_THAT(fullInLayouts(), ElementsAre(true, true));
  EXPECT_EQ(Monsters().GetBlankPlaceId(), nullptr);
}

TEST_F(BoardRules, APlaceThatTheBoardDoesNotShowIsNeverOffered) {
  // Place 1 is full in its first record and free in its second, and must not be offered. The
  // answer is place 2, which the save does not mention, so loading has to supply the places that
  // are missing.
  StartFrom("MO_D", R"({"arPlaceList":[{"nPlaceId":14},{},{"nPlaceId":1,"nMonId":1,"bFull":true},
                                       {"nPlaceId":1}]})");
  EXPECT_EQ(Monsters().GetBlankPlaceId()->nPlaceId, 2);
}

TEST_F(BoardRules, UnopenedKindsCountUpToTheHighestAndHoldBackTheEnding) {
  Progress().nMaxOpenMonster = 4;
  Kind(3).bOpen = true;
  EXPECT_EQ(Monsters().GetOpenNotCnt(), 2);

  for (MonsterItem& kind : Monsters().GetMonsterList()) kind.bOpen = kind.bEvolution = true;
  EXPECT_TRUE(Monsters().bAllMonsterEvolution());
  Kind(90).bOpen = false;
  EXPECT_FALSE(Monsters().bAllMonsterEvolution());
}

TEST_F(ResearchRules, DiscountsStopAtNinetyNinePercentAndBoostsDoNot) {
  Progress().nMakeDiscount = 30;
  // 150 counts as 99, which leaves 10 of 1000. The value boost has no such cap: 220 percent more
  // than 5 is 5 * 3.2 = 16.
  Progress().nUpDiscount = 150;
  Progress().nMonUp = 220;
  EXPECT_THAT(Monsters().TransDiscountPrice(1000, RESEARCH_MAKE_DISCOUNT), About(700));
  EXPECT_THAT(Monsters().TransDiscountPrice(1000, RESEARCH_UP_DISCOUNT), About(10));
  EXPECT_THAT(Monsters().TransUpValue(5, RESEARCH_MON_UP), About(16));
}

TEST_F(ResearchRules, ARotationAndADrawTakeTurns) {
  // Only the second pick of each pair uses a queued draw. The draws lie on both sides of each
  // border: 25 still gives 0 and 26 gives 1, while 100 gives 3 and 101 starts again at 0.
  rig->GetRandom().Queue({25, 26, 50, 51, 75, 76, 100, 101});
  std::vector<int> rotated, drawn;
  for (int pair = 0; pair < 8; ++pair) {
    rotated.push_back(Monsters().PickLevelResearch());
    drawn.push_back(Monsters().PickLevelResearch());
  }
  EXPECT_THAT(rotated, ElementsAre(1, 2, 3, 0, 1, 2, 3, 0));
  EXPECT_THAT(drawn, ElementsAre(0, 1, 1, 2, 2, 3, 3, 0));
}

TEST_F(ResearchRules, OnceTheOthersAreCappedEverythingGoesToMonsterValue) {
  for (int pick = 0; pick < 1000; ++pick) {
    Monsters().IncreaseResearchLevel(Monsters().PickLevelResearch());
  }
  EXPECT_EQ(Progress().nMakeDiscount, 99);
  EXPECT_EQ(Progress().nUpDiscount, 99);
  // A level is worth a quarter of an hour, so 88 of them make 22 hours. With the two hours that
  // need no research, that is the full day expected below.
  EXPECT_EQ(Monsters().GetResearchLevel(RESEARCH_BONUS_OFFLINE), 88);
  EXPECT_EQ(Monsters().GetPushTimeForOffline(), 24 * 3600);
  EXPECT_EQ(Progress().nMonUp, 1000 - 99 - 99 - 88);
}

TEST_F(LevelRules, ThePriceGrowsByTheBandAndTheNumber) {
  // The band follows the level before the step: 10 still grows by the first band, 11 by the next.
  // The kind's number adds its share, so kind 9 at level 0 goes from a price of 5 to 5 * (1.25 + 9
  // / 350), about 6.38.
  const struct {
    int number, level;
    double growth;
  } cases[] = {
      {1, 0, 1.252},  {1, 10, 1.252}, {1, 11, 1.102},           {1, 20, 1.102},
      {1, 21, 1.092}, {1, 90, 1.032}, {9, 0, 1.25 + 9 / 350.0}, {90, 95, 1.02 + 90 / 350.0}};
  for (const auto& [number, level, growth] : cases) {
    MonsterItem kind{.nMonId = number, .nLevel = level, .LevelUpPrice = 5, .LevelUpValue = 2};
    MonsterManager::MonsterLevelUpReal(1, kind);
    EXPECT_THAT(kind.LevelUpPrice, About(5 * growth)) << number << " at " << level;
    EXPECT_EQ(kind.Value, 2);
  }
}

TEST_F(LevelRules, LevelsEndAtAHundred) {
  MonsterItem& kind = Kind(1);
  kind.nLevel = 95;
  Money().nCoin = 1e9;
  EXPECT_EQ(Monsters().GetLevelAvaliable(kind), 5);
  // Ten levels are asked for but only five fit below the limit, so the value gains 5 * 9.5 and
  // ends at 52.5.
  MonsterManager::MonsterLevelUpReal(10, kind);
  EXPECT_EQ(kind.nLevel, 100);
  EXPECT_EQ(kind.Value, 5 + 5 * 9.5);
  EXPECT_EQ(Monsters().GetNeedPriceLevelUp(10, kind), 0);
  EXPECT_EQ(Monsters().GetLevelAvaliable(kind), 0);
  // The answer is 100 minus the level and is not held at 0, so a caller can get a negative number.
  kind.nLevel = 101;
  EXPECT_EQ(Monsters().GetLevelAvaliable(kind), -1);
}

TEST_F(LevelRules, ABatchIsPricedAtItsFirstBandAndTheExactSumPaysForIt) {
  MonsterItem& kind = Kind(1);
  kind.nLevel = 10;
  Progress().nUpDiscount = 50;
  // The quote halves the price of 5 and grows it by 1.252 at every step, although levels 11 and 12
  // lie in the next band: 2.5 * 3.8195, about 9.55. The level-up further down does change band on
  // its way.
  Money().nCoin = Monsters().GetNeedPriceLevelUp(3, kind);
  EXPECT_THAT(Money().nCoin, About(2.5 * (1 + 1.252 + 1.252 * 1.252)));
  EXPECT_EQ(Monsters().GetLevelAvaliable(kind), 3);
  Money().nCoin = std::nextafter(Money().nCoin, 0);
  EXPECT_EQ(Monsters().GetLevelAvaliable(kind), 2);

  MonsterManager::MonsterLevelUpReal(3, kind);
  EXPECT_THAT(kind.LevelUpPrice, About(5 * 1.252 * 1.102 * 1.102));
}

TEST_F(LevelRules, FiftyHitsInAThousandAreCritical) {
  int critical = 0;
  // Each draw from 0 to 999 comes up once, so the count is the exact share of 5 percent and not an
  // estimate.
  for (std::uint32_t draw = 0; draw < 1000; ++draw) {
    rig->GetRandom().Queue({draw});
    critical += MonsterManager::IsCriticalAtk();
  }
  EXPECT_EQ(critical, 50);
}

// An absence still owed when the game ended is not lost to the next one: they add up to the cap.
TEST_F(OfflineRules, ThreeMinutesEarnAndAbsencesNotYetCollectedAddUpToTheCap) {
  Monsters().SetOffLineCoin(179);
  EXPECT_FALSE(Progress().bOFFLINE_go);
  Monsters().SetOffLineCoin(180);
  EXPECT_TRUE(Progress().bOFFLINE_go);
  EXPECT_THAT(Progress().OFFLINE_Money, About(945));
  Monsters().SetOffLineCoin(179);
  EXPECT_EQ(Progress().nSecForOffline, 180) << "a short absence adds nothing";
  Monsters().SetOffLineCoin(3600);
  EXPECT_EQ(Progress().nSecForOffline, 3780);
  EXPECT_THAT(Progress().OFFLINE_Money, About(945 * 21));
  Monsters().SetOffLineCoin(7200);
  // 3780 and 7200 seconds would make 10980, so the total stops at two hours, 40 times the first
  // 180 seconds.
  EXPECT_EQ(Progress().nSecForOffline, 7200);
  EXPECT_THAT(Progress().OFFLINE_Money, About(945 * 40));
  Monsters().SetOffLineCoin(3600);
  EXPECT_THAT(Progress().OFFLINE_Money, About(945 * 40)) << "the cap is reached";
}

TEST_F(OfflineRules, EveryOpenKindEarnsUpToTheCapWithResearchButWithoutTheDarkAngel) {
  Kind(2).bOpen = true;
  Progress().nMaxOpenMonster = 10;
  Progress().nMonUp = 20;
  Progress().nBonusOffline = 15;
  Progress().nDAL = 3;
  // The week is cut to 8100 seconds: two hours and the 15 minutes in nBonusOffline. The open kinds
  // bring 5 and 16.15 a second, times 1.2 for nMonUp and 1.5 for nMaxOpenMonster, at 5 percent for
  // each of the ten. nDAL is set only to show that it changes nothing.
  Monsters().SetOffLineCoin(7 * 24 * 3600);
  EXPECT_THAT(Progress().OFFLINE_Money, About(8100 * (5 + 16.15) * 1.2 * 1.5));
}

TEST_F(MoneyRules, TheWholeBalanceCanBeSpentAndNoMore) {
  MoneyManager& purse = MoneyManager::getInstance();
  Money().nCoin = 99.5;
  Money().nCash = 3;
  // A refused payment must leave the balance untouched, or the exact payments that follow would be
  // refused too.
  EXPECT_FALSE(purse.UseCoin(100));
  EXPECT_FALSE(purse.UseCash(4));
  EXPECT_TRUE(purse.UseCoin(99.5));
  EXPECT_TRUE(purse.UseCash(3));
  EXPECT_EQ(Money().nCoin, 0);
  EXPECT_EQ(Money().nCash, 0);
}

TEST_F(MoneyRules, BalancesStopAtTheirLimitsAndStillSave) {
  Progress().nDAL = INT_MAX;
  for (int time = 0; time < 2; ++time) {
    Money().AddCoins(WithDarkAngel(5));
    Money().AddGems(INT_MAX);
    Money().AddDevils(INT_MAX);
  }
  Money().SaveData();
  Restart();
  EXPECT_GT(Money().nCoin, kLargest / 2);
  EXPECT_EQ(Money().nCash, INT_MAX);
  EXPECT_EQ(Money().nDevil, INT_MAX);
}

TEST_F(AbsurdSaves, AMissingTutorialStepOrDarkAngelIsRepaired) {
  StartFrom("H_D", "{}");
  StartFrom("MO_D", "{}");
  // Both rules run before the fields are read, so the test holds whether loading or the first use
  // makes the repair.
  EXPECT_FALSE(IsTutorialOver());
  EXPECT_EQ(WithDarkAngel(5), 5);
  EXPECT_EQ(Settings().tuto_num, 0);
  EXPECT_EQ(Progress().nDAL, 0);
}

// The sanitizers look for overflows here, and the time limit for long walks.
TEST_F(AbsurdSaves, EveryRuleAnswersWithFiniteNumbers) {
  for (const int whole : {INT_MIN, -1, 0, INT_MAX}) {
    for (const double amount : {-kLargest, 0.0, kLargest}) {
      MonsterData& progress = Progress();
      progress.nMakeDiscount = progress.nUpDiscount = progress.nMonUp = progress.nBonusOffline =
          whole;
      progress.nLevCnt = progress.nNowRId = progress.nMaxOpenMonster = progress.nMaxOfflineTime =
          whole;
      progress.bOFFLINE_go = false;
      progress.OFFLINE_Money = Money().nCoin = amount;
      MonsterItem& kind = progress.arMonsterList.front();
      kind.nMonId = kind.nLevel = whole;
      kind.LevelUpPrice = kind.LevelUpValue = kind.Value = amount;

      // Two picks, because the rotation and the draw take turns and both must cope with these
      // values.
      for (int pick = 0; pick < 2; ++pick)
        Monsters().IncreaseResearchLevel(Monsters().PickLevelResearch());
      // A level of -1 leaves 101 to go, the most that may come out. INT_MIN must not push the
      // answer higher.
      EXPECT_LE(Monsters().GetLevelAvaliable(kind), 101);
      EXPECT_TRUE(std::isfinite(Monsters().GetNeedPriceLevelUp(INT_MAX, kind)));
      MonsterManager::MonsterLevelUpReal(INT_MAX, kind);
      Monsters().SetOffLineCoin(INT_MAX);
      for (const double result : {kind.LevelUpPrice, kind.Value, progress.OFFLINE_Money}) {
        EXPECT_TRUE(std::isfinite(result));
      }

      CoolTimeManager& clocks = CoolTimeManager::getInstance();
      Timers().nLastPrevTime = amount;
      Timers().arCoolTimeList = {{"odd", true, whole, INT_MIN, amount, whole, false, whole, false}};
      clocks.GetRemainCoolTimeStr("odd");
      clocks.AdjustCoolTime();
      clocks.ControllCoolTime();
      clocks.SetTimeServerGap(INT64_MIN);
      Timers().bLastPrevOnServer = true;
      Timers().nLastPrevGap = Timers().nGap = amount;
      progress.OFFLINE_Money = amount;
      EndAbsence();
      PayTimeAwayUntil(INT64_MAX, amount);
      EXPECT_TRUE(std::isfinite(progress.OFFLINE_Money));
    }
  }
}

}  // namespace
}  // namespace grim
