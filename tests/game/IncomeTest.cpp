/*
 * Measures what the diggers earn: a test runs the game for a set time and compares the rise in
 * Money().nCoin with the worth of one dig. Where one kind alone is open, that quotient is the
 * number of digs.
 */
#include "game/GameTest.h"

namespace grim {
namespace {

// Only this kind is open, so that every coin is its own.
Save OneDigger(int monsterId) {
  return Save().Coins(0).Reached(monsterId).With([=] {
    for (MonsterItem& kind : Monsters().GetMonsterList()) kind.bOpen = kind.nMonId == monsterId;
  });
}

// Nothing else may pay or spend coins during the run, or the quotient is no longer a count of
// digs.
double DigsIn(Game& game, Seconds time, double coinsPerDig) {
  const double before = Money().nCoin;
  game.Run(time);
  return (Money().nCoin - before) / coinsPerDig;
}

TEST(Income, IsOneValueInTwoSecondsOverTheSpeed) {
  const struct {
    int monster;
    bool boosted, onScreen;
    double speed;
  } cases[]{
      {1, false, true, 1.95}, {9, false, false, 1.55}, {1, true, false, 5.9}, {9, true, true, 5.1}};
  for (const auto& [monster, boosted, onScreen, speed] : cases) {
    SCOPED_TRACE(speed);
    Game game;
    game.Start(OneDigger(monster).With([boost = boosted] {
      Progress().bSpeedUp = boost;
      Progress().nSpeedTime = 1000;
    }));
    game.ScrollToRow(onScreen ? monster : 50);
    // One dig in 2 s makes 300 in 600 s, so a speed of 1.95 gives 585. The tolerance is just over
    // one dig, for the walk that is still under way at the end.
    EXPECT_NEAR(DigsIn(game, 600s, Kind(monster).Value), 300 * speed, 1.001);
  }
}

using Diggers = GameTest;

TEST_F(Diggers, BringWhatResearchAndTheDarkAngelAdd) {
  game.Start(OneDigger(1).With([] {
    Progress().nMonUp = 20;
    Progress().nDAL = 3;
  }));
  game.RunUntil([] { return Money().nCoin > 0; });
  EXPECT_DOUBLE_EQ(Money().nCoin, 5 * 1.2 * 8);
  EXPECT_TRUE(game.Shows("+48"));
}

TEST_F(Diggers, SpeedUpWhenTappedAndThenTireToBelowTheirStart) {
  game.Start(OneDigger(9));
  const MonsterItem& kind = Kind(9);
  for (int taps = 0; taps < 20; ++taps) player.Tickle(9);
  // From 5.1 down to 1.1 by 0.2 with each walk.
  const double before = Money().nCoin;
  ASSERT_TRUE(game.RunUntil([&] { return !kind.bSpeedBoost; }));
  EXPECT_NEAR((Money().nCoin - before) / kind.Value, 20, 1.001);
  // 100 s hold 50 walks at speed 1, so 55 digs at 1.1.
  EXPECT_NEAR(DigsIn(game, 100s, kind.Value), 50 * 1.1, 1.001);
}

TEST_F(Diggers, KeepTheirStrideThroughALevelUp) {
  game.Start(Save());
  game.Run(0.7s);
  player.LevelUp(1);
  // At speed 1.95 a walk lasts about 1.03 s, so a dig within 0.1 s belongs to a walk begun before
  // the level up. It already pays the new value, 14.5.
  EXPECT_EQ(DigsIn(game, 0.1s, 14.5), 1);
}

TEST_F(Diggers, AreHeardOnlyFromTheBestFiveAndNotInBattle) {
  game.Start(Save().Reached(12).Opened(12).Place(1, 1).Gems(1));
  game.Run(1.1s);
  // Reading what was heard also empties it, which is why the check after the battle button sees
  // btn.wav alone.
  EXPECT_THAT(game.Heard(), Contains("coincoin.wav").Times(5));

  game.TapButton("Main_Battle_Btn.png");
  EXPECT_GT(DigsIn(game, 2s, 1), 0);
  EXPECT_THAT(game.Heard(), ElementsAre("btn.wav"));
}

}  // namespace
}  // namespace grim
