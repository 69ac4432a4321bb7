// Whatever the player does or is paid survives a kill a second later, and is paid once.

#include <regex>

#include "data/FieldVisitor.h"
#include "engine/Json.h"
#include "game/PopupTest.h"

namespace grim {
namespace {

class AKillASecondLater;

// One way to gain or spend. `owed` is the popup that the next start offers again, if any, and the
// text on it.
struct Way {
  const char* name;
  Save save;
  std::function<void(AKillASecondLater&)> play;
  POPUP_TYPE owed = POPUP_NONE;
  const char* owedText = "";
};

// What the player has, as the records hold it. What runs on its own is left out: the coins that
// the runners dig up, which are compared apart, the timers' counts, the times of the saves and the
// count of visits that a start adds to. The battle's gem counts with the gems until it is spent.
struct Holdings {
  std::string records;
  double coins = 0;
  int gems = 0;
  int cash = 0;  // The gems alone.

  static Holdings Now() {
    static const std::regex kRunning(
        R"re("(nCoin|nCash|bWaveGem|nSpeedTime|nNowCoolTimeSec|nLastPrevCoolTime|nLastPrevCoolTimeSec|nLastPrevTime|nGameCount)":[^,}\]]*)re");
    Holdings now{.coins = Money().nCoin,
                 .gems = Money().nCash + (Progress().bWaveGem ? 1 : 0),
                 .cash = Money().nCash};
    for (DataInterface* record : AllRecords()) {
      Dictionary fields;
      FieldVisitor::Write(*record, fields);
      now.records += std::regex_replace(ToJson(fields), kRunning, "") + "\n";
    }
    return now;
  }
};

class AKillASecondLater : public PopupTest, public WithParamInterface<Way> {
 public:
  using PopupTest::game;
  using PopupTest::player;

  // Starts the game and lets its first seconds go by, counting what the runners dig in one.
  void Start(const Save& save) {
    game.Start(save);
    const double coins = Money().nCoin;
    game.Run(2s);
    dugInASecond = (Money().nCoin - coins) / 2;
  }

  // Kills the game a second after the last move, and starts it again. Answers what the player
  // had at the kill; what the runners dug since the last save may be gone.
  Holdings KillAndRelaunch() {
    const double coins = Money().nCoin;
    game.Run(1s);
    Holdings before = Holdings::Now();
    dugInASecond = std::max(dugInASecond, Money().nCoin - coins);
    game.Kill();
    game.Launch();
    EXPECT_THAT(Money().nCoin, DoubleNear(before.coins, 31 * dugInASecond + 1));
    while (!game.MessageBox().empty()) game.Back();
    game.PassIntro();
    game.Run(3s);
    return before;
  }

  double dugInASecond = 0;
};

void StartFight(AKillASecondLater& test) {
  test.game.TapButton("Main_Battle_Btn.png");
  test.game.TapCaption("start");
}

void OpenShop(AKillASecondLater& test, const char* tab) {
  test.game.TapButton("Main_Shop_Btn.png");
  test.game.TapCaption(tab);
}

// Opens the popup and takes its offer, with the right-hand button or a video watched to its end.
auto Take(POPUP_TYPE type, bool video) {
  return [type, video](AKillASecondLater& test) {
    test.Open(type);
    if (!video) return test.TapRight();
    test.TapVideo();
    test.game.EndVideo(true);
  };
}

const Way kWays[] = {
    {"ANewMonstersReward", PopupTest::Town(), Take(POPUP_NEW_MONSTER, false)},
    {"ANewMonstersRewardForAVideo", PopupTest::Town(), Take(POPUP_NEW_MONSTER, true)},
    {"AnEvolutionForGems", PopupTest::Town(), Take(POPUP_EVOLUTION, false)},
    {"AnEvolutionForAVideo", PopupTest::Town(), Take(POPUP_EVOLUTION, true)},
    {"AGradeUpForGems", PopupTest::Town(), Take(POPUP_GRADE_UP, false)},
    {"AGradeUpForAVideo", PopupTest::Town(), Take(POPUP_GRADE_UP, true)},
    {"ABoostForGems", PopupTest::Town(), Take(POPUP_SPEED_BOOST, false)},
    {"ABoostForAVideo", PopupTest::Town(), Take(POPUP_SPEED_BOOST, true)},
    {"TheWelcomeBackCoins", PopupTest::Town(), Take(POPUP_OFFLINE_BONUS, false)},
    {"TheWelcomeBackCoinsTimesThree", PopupTest::Town(), Take(POPUP_OFFLINE_BONUS, true)},
    {"ARouletteSpin", PopupTest::Town(),
     [](AKillASecondLater& test) { test.Open(POPUP_BONUS_RESULT); }, POPUP_BONUS_RESULT},
    {"ARoulettePrize", PopupTest::Town(), Take(POPUP_BONUS_RESULT, false)},
    {"AWaveWon", PopupTest::Town(), Take(POPUP_BATTLE_RESULT, false)},
    {"AWaveWonForAVideo", PopupTest::Town(), Take(POPUP_BATTLE_RESULT, true)},
    {"AWavesResultOnShow", PopupTest::Town(),
     [](AKillASecondLater& test) { test.Open(POPUP_BATTLE_RESULT); }, POPUP_BATTLE_RESULT, "WIN"},
    {"AWavesLastBlowUnderAPopup", PopupTest::Town(),
     [](AKillASecondLater& test) {
       StartFight(test);
       ASSERT_TRUE(test.game.RunUntil([&] { return test.game.Scene().nZombieCnt == 0; }));
       test.game.Back();  // The pause popup keeps the result from showing.
     },
     POPUP_BATTLE_RESULT, "WIN"},
    {"AFightUnderWay", PopupTest::Town(),
     [](AKillASecondLater& test) {
       StartFight(test);
       test.game.Run(1s);
     },
     POPUP_BATTLE_RESULT, "LOSE"},
    {"TheBattlesGem", PopupTest::Town(),
     [](AKillASecondLater& test) { test.game.TapButton("Main_Battle_Btn.png"); }},
    {"TheShareReward", PopupTest::Town().Wave(2),
     [](AKillASecondLater& test) {
       test.game.TapButton("Main_Bonus_Btn.png");
       test.game.TapButton("Event_Candy.png");
       test.game.TapCaption("share");
       ASSERT_TRUE(test.game.RunUntil([] { return Settings().bEventS; }, 5s));
     }},
    {"TheDailyPackage", PopupTest::Town(),
     [](AKillASecondLater& test) { test.game.Scene().BuyPackage2Done(true); }},
    {"ALevelUp", Save().Reached(3).Coins(1e4),
     [](AKillASecondLater& test) { test.player.LevelUp(1); }},
    {"AMaxUp", Save().Reached(3).Coins(1e5), [](AKillASecondLater& test) { test.player.MaxUp(1); }},
    {"AMonsterMade", Save().Reached(3).Coins(1e4),
     [](AKillASecondLater& test) { test.player.Buy(); }},
    {"AMerge", Save().Reached(5).Place(1, 3).Place(2, 3),
     [](AKillASecondLater& test) { test.player.Merge(1, 2); }},
    {"Research", Save().Devils(5),
     [](AKillASecondLater& test) {
       OpenShop(test, "reserch");
       test.game.TapCaption("levelup");
     }},
    {"TheDarkAngel", Save().Gems(300),
     [](AKillASecondLater& test) {
       OpenShop(test, "shop");
       test.game.TapCaption("buy");
     }},
    {"GemsForDevils", Save().Gems(99),
     [](AKillASecondLater& test) {
       OpenShop(test, "reserch");
       test.game.Tap(*test.game.FindPicture("Devil_Front.png"));
     }},
};

TEST_P(AKillASecondLater, LosesNothingAndPaysNothingTwice) {
  const Way& way = GetParam();
  Start(way.save);
  const Holdings untouched = Holdings::Now();
  way.play(*this);
  const Holdings before = KillAndRelaunch();
  EXPECT_TRUE(before.records != untouched.records || before.cash != untouched.cash ||
              before.coins > untouched.coins + 100 * dugInASecond + 1)
      << "the way changed nothing";
  EXPECT_EQ(Holdings::Now().records, before.records);
  EXPECT_EQ(Holdings::Now().gems, before.gems);
  EXPECT_EQ(game.Popup(), way.owed);
  if (way.owed == POPUP_NONE) return;

  // What is owed is paid once.
  EXPECT_TRUE(game.Shows(way.owedText) || !*way.owedText) << way.owedText;
  game.AwaitPopup(way.owed);
  TapRight();
  const Holdings settled = KillAndRelaunch();
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  EXPECT_EQ(Holdings::Now().records, settled.records);
  EXPECT_EQ(Holdings::Now().gems, settled.gems);
}

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

INSTANTIATE_TEST_SUITE_P(EveryWayToGainOrSpend, AKillASecondLater, ValuesIn(kWays),
                         [](const TestParamInfo<Way>& way) { return way.param.name; });

using TheRunnersCoins = GameTest;

// The coins that the runners dig up change no record by themselves; they are saved every 30 s.
TEST_F(TheRunnersCoins, AreSavedEveryThirtySeconds) {
  game.Start(Save().Reached(3).Place(1, 3));
  const double start = Money().nCoin;
  game.Run(50s);
  const double atTheKill = Money().nCoin;
  const double perSecond = (atTheKill - start) / 50;
  ASSERT_GT(perSecond, 0);
  game.Kill();
  game.Launch();
  EXPECT_GE(Money().nCoin, atTheKill - 31 * perSecond);
  EXPECT_LT(Money().nCoin, atTheKill - 10 * perSecond) << "saved more often than it needs";
}

}  // namespace
}  // namespace grim
