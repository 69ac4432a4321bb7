// The whole game, by touches and the back key alone. The records are only ever read.

#include <algorithm>

#include "common/HostMethods.h"
#include "data/QuestManager.h"
#include "game/GameTest.h"

namespace grim {
namespace {

// An ASSERT in one of these steps leaves only that step, so the test body still goes on to the
// next one.
class PlayThrough : public GameTest {
 protected:
  static bool HasAchieved(int number) {
    return QuestManager::getInstance().GetAchieveItem(number)->bIsClear;
  }

  void FinishTheTutorial() {
    player.FollowTutorialTo(TUTO_DONE);
    ASSERT_TRUE(game.RunUntil([&] { return game.ShowsText("tuto9"); }));
    game.TapCaption("ok");
  }

  void SleepAndCollect() {
    const auto board = game.Board();
    game.Restart(2h);
    EXPECT_EQ(game.Board(), board);
    const double earned = Progress().OFFLINE_Money;
    EXPECT_GT(earned, 1e6);
    player.Accept(POPUP_OFFLINE_BONUS);
    EXPECT_GT(Money().nCoin, earned);
  }

  // Buys one monster at a time and tidies the board after each, until the wanted one has been
  // made. The bound of 100 purchases turns a board that never gets there into a failure, not an
  // endless loop.
  void MergeUpTo(int monsterId) {
    player.Tidy();
    for (int bought = 0; Progress().nMaxOpenMonster < monsterId; ++bought) {
      ASSERT_LT(bought, 100);
      player.Buy();
      player.Tidy();
    }
  }

  // Fights only when short of monsterId + 2 devils, so monster 3 needs 5 in hand.
  void FightForDevilsAndOpen(int monsterId) {
    player.Buy();
    if (Money().nDevil < monsterId + 2) {
      EXPECT_TRUE(player.Fight());
    }
    player.Open(monsterId);
  }

  void Research() {
    game.TapButton("Main_Shop_Btn.png");
    player.WaitOutToast();
    game.TapCaption("levelup");
    game.Run(2s);
    game.Back();
    const MonsterData& all = Progress();
    // The sum grows whichever of the four the research raises.
    EXPECT_GT(all.nMakeDiscount + all.nUpDiscount + all.nMonUp + all.nBonusOffline, 0);
  }

  void SpinTheRoulette() {
    const int before = Money().nCash + Money().nDevil;
    game.TapButton("Main_Bonus_Btn.png");
    player.Accept(POPUP_BONUS);
    game.EndVideo(true);
    player.Accept(POPUP_BONUS_RESULT);
    // The prize is gems or devils depending on the slot, so the two are added up; the lowest slot
    // pays 5.
    EXPECT_GE(Money().nCash + Money().nDevil, before + 5);
  }

  void OpenAGift() {
    // A negative number on the board marks a gift.
    const auto isGift = [](const auto& place) { return place.second < 0; };
    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::any_of(game.Board(), isGift); }, 61s));
    player.Tidy();
    EXPECT_GT(Progress().nCntUp, 0);
  }
};

TEST_F(PlayThrough, FromAFreshInstallToTheNinthMonster) {
  game.Launch();
  player.EnterAsGuest();
  FinishTheTutorial();
  SleepAndCollect();

  player.LevelToTheTop(1);
  player.Evolve(1);
  EXPECT_TRUE(Kind(1).bEvolution);
  Research();
  for (const int monster : {3, 4, 5}) {
    MergeUpTo(monster);
    FightForDevilsAndOpen(monster);
  }

  game.TapButton("Main_Speed_Btn.png");
  player.Accept(POPUP_SPEED_BOOST);
  EXPECT_TRUE(Progress().bSpeedUp);
  SpinTheRoulette();
  MergeUpTo(7);
  OpenAGift();

  EXPECT_FALSE(HasAchieved(1));
  MergeUpTo(9);
  EXPECT_THAT(game.host.calls[host::RecordScore.name].back(), Contains("9"));
  // The achievement and the board are read after a restart, so both must outlast one.
  game.Restart();
  EXPECT_TRUE(HasAchieved(1));
  EXPECT_THAT(game.Board(), Contains(Pair(_, 9)));
}

TEST_F(PlayThrough, FromALateSaveToTheEnding) {
  // The two 88s merge into an 89, which merges with the other 89 into the single 90 expected
  // below.
  Save save = Save().Reached(89).Evolved(89).Place(1, 89).Place(2, 88).Place(3, 88);
  game.Start(save.Coins(1e68).Devils(92).Gems(2).With([] { Settings().bReviewOK = true; }));
  player.Tidy();
  EXPECT_THAT(game.Board(), BoardIs({{1, 90}}));
  EXPECT_TRUE(HasAchieved(10));

  player.Open(90);
  player.LevelToTheTop(90);
  EXPECT_TRUE(game.ShowsText("ending_desc"));
  player.Evolve(90);
  EXPECT_TRUE(game.ShowsText("ending_ment"));

  game.Restart();
  const Label* lastWords = game.FindLabel(game.host.texts["ending_ment"]);
  ASSERT_TRUE(lastWords);
  // Being in the tree is not enough: the centre of the ending's text must lie inside the list's
  // visible area.
  EXPECT_TRUE(Helper().rtScrollArea.Contains(Game::CentreOf(*lastWords)));
}

}  // namespace
}  // namespace grim
