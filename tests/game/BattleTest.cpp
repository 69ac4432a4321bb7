/*
 * Plays whole battles through the game's own buttons and popups, then reads the scene's counters,
 * the fighters' lives, the money and the wave reached. Army builds a save with one gem, a fight
 * spends it, and accepting the result popup shows what was paid. Several tests move zombies far
 * away or right up to a monster, so that they decide who is left when the fight ends. The last
 * test replays one fight with different frame times and compares the lives exactly.
 */
#include <fmt/core.h>

#include <algorithm>

#include "data/Waves.h"
#include "game/GameTest.h"
#include "scenes/main/battle/BattleLooks.h"
#include "ui/TopLayer.h"

namespace grim {
namespace {

// Monsters of the first kind on the first places, and a gem for the battle.
Save Army(int monsters, int level) {
  // One gem is just enough for one fight, so money seen after a result is the prize alone. A test
  // that fights twice asks for two gems.
  Save save = Save().Level(1, level).Gems(1);
  for (int place = 1; place <= monsters; ++place) save.Place(place, 1);
  return save;
}

class Battle : public GameTest {
 protected:
  Main& Scene() { return game.Scene(); }
  // Takes one tick of the scene's clock as one second, so the answer is a whole number and does
  // not depend on the length of a frame.
  Seconds TimeToResult() {
    const int start = Scene().nTickCnt;
    game.AwaitPopup(POPUP_BATTLE_RESULT);
    return Seconds(Scene().nTickCnt - start);
  }
  // Starts a fight whose last zombies stay too far behind to arrive before the clock ends it.
  std::vector<ZombieItem*> FightWithStragglers(int stragglers) {
    player.StartFight();
    std::vector<ZombieItem*> late;
    for (int i = 1; i <= stragglers; ++i) {
      // Counts back from the end of the row, so there must be at least as many zombies as
      // stragglers. The pointers hold only while arZombie is not resized.
      late.push_back(&Scene().arZombie.end()[-i]);
      late.back()->pSprite->SetPosition({1e6, 0});
    }
    game.AwaitPopup(POPUP_BATTLE_RESULT);
    return late;
  }
  // Puts them where the front monster can reach them, and lets `time` go by: nobody's life may
  // change.
  void BringUpInVain(const std::vector<ZombieItem*>& zombies, Seconds time) {
    // The lives are compared exactly, monsters first and then zombies, so a single blow from
    // either side shows.
    const std::vector<double> lives = Lives();
    for (const ZombieItem* zombie : zombies)
      zombie->pSprite->SetPosition(Scene().arMonsterBattle.front().pSprite->Position());
    game.Run(time);
    EXPECT_EQ(Lives(), lives);
  }
  std::vector<double> Lives() {
    std::vector<double> lives;
    for (const Fighter& monster : Scene().arMonsterBattle) lives.push_back(monster.nHp);
    for (const Fighter& zombie : Scene().arZombie) lives.push_back(zombie.nHp);
    return lives;
  }
};

TEST(BattleButton, NeedsAFighterAndThenAGem) {
  // The first case lacks a gem too, yet the complaint is about the fighters, which shows that they
  // are checked first. The second has a fighter and lacks only the gem.
  const std::pair<const char*, Save> cases[]{
      {"not_cave", Save().Reached(2).Place(1, 2).Gift(2, 1).Gems(0)},
      {"need_cash", Save().Place(1, 1).Gems(0)}};
  for (const auto& [reason, save] : cases) {
    Game game;
    game.Start(save);
    game.TapButton("Main_Battle_Btn.png");
    EXPECT_TRUE(game.ShowsText(reason)) << reason;
    EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));
    EXPECT_EQ(Money().nCash, 0);
  }
}

TEST_F(Battle, ClosedBeforeTheStartGivesTheGemBack) {
  game.Start(Army(2, 0).Reached(2).Place(3, 2).Gift(4, 1));
  // Taken before the panel opens, so that the count after closing shows whether any node was left
  // behind.
  const std::size_t nodes = Scene().Children().size();
  game.TapButton("Main_Battle_Btn.png");
  // The gem goes when the panel opens, not when the fight starts, which is why closing the panel
  // has to return it.
  EXPECT_EQ(Money().nCash, 0);
  EXPECT_EQ(Scene().pMonsterLabel->GetText(), "2") << "neither the unopened kind nor the gift";
  // Two equal monsters are dragged together while the panel is up. The four pieces on the board at
  // the end show that they did not merge.
  game.Drag(game.Place(1), game.Place(2));

  game.TapButton("Close_btn.png");
  EXPECT_EQ(Money().nCash, 1);
  EXPECT_EQ(Scene().Children().size(), nodes);
  EXPECT_THAT(game.Board(), SizeIs(4));
}

// Wave 3 has 5 normal zombies, 40 dogs and 5 bosses, 50 in all. The map gives the count, life and
// attack for each kind, and the bosses must fill places 45 to 49.
TEST_F(Battle, AWaveIsItsMixInOneRowWithTheBossesLast) {
  game.Start(Army(1, 0).Wave(3));
  player.StartFight();
  EXPECT_TRUE(game.Shows("x40") && game.Shows("BATTLE 3"));
  EXPECT_FALSE(game.FindButton("Close_btn.png"));

  const auto& zombies = Scene().arZombie;
  ASSERT_THAT(zombies, SizeIs(50));
  const std::map<int, std::tuple<int, double, double>> countLifeAndAttack{
      {ZOMBIE_NORMAL, {5, 16, 8}}, {ZOMBIE_DOG, {40, 8, 16}}, {ZOMBIE_BOSS, {5, 80, 80}}};
  for (std::size_t i = 0; const ZombieItem& zombie : zombies) {
    const int count =
        static_cast<int>(std::ranges::count(zombies, zombie.nKind, &ZombieItem::nKind));
    EXPECT_EQ(std::tuple(count, zombie.nHp, zombie.nAtk), countLifeAndAttack.at(zombie.nKind));
    EXPECT_EQ(zombie.nKind == ZOMBIE_BOSS, i >= 45);
    if (i > 0) {
      // Each zombie stands where the one before it ends, so the row has neither gaps nor overlaps.
      EXPECT_NEAR(zombie.pSprite->Position().x, zombies[i - 1].pSprite->Bounds().Right(), 0.01);
    }
    ++i;
  }
}

TEST_F(Battle, IsWonWithTheLastZombie) {
  game.Start(Army(3, 50));
  player.StartFight();
  EXPECT_EQ(game.GetRig().GetAudio().music, "battle.mp3");
  EXPECT_LT(TimeToResult(), 20s);
  EXPECT_EQ(Scene().pTotalLabel->GetText(), "0");
  EXPECT_EQ(game.Find([](const Node& node) { return node.Tag() == TAG_ICON_BOSS; })->Opacity(),
            200);

  player.Accept(POPUP_BATTLE_RESULT);
  // The save's only gem went into the fight, so the 3 gems and 10 devils are the whole prize for
  // the win.
  EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(3, 10));
  EXPECT_TRUE(game.Shows("BATTLE 2"));
  EXPECT_EQ(game.GetRig().GetAudio().music, "main_go.mp3");
  EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));
}

TEST_F(Battle, IsLostWithTheLastMonsterWhoStillComesHome) {
  game.Start(Army(2, 0));
  player.StartFight();
  EXPECT_LT(TimeToResult(), 10s);
  EXPECT_EQ(Scene().pMonsterLabel->GetText(), "0");
  // The sound is heard once for each of the two monsters that fall.
  EXPECT_THAT(game.Heard(), Contains("detroy.mp3").Times(2));

  player.Accept(POPUP_BATTLE_RESULT);
  // A loss keeps the gem and pays one devil. The wave stays at 1, and both monsters are back on
  // the board.
  EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(0, 1));
  EXPECT_EQ(Progress().bBattleCnt, 1);
  EXPECT_THAT(game.Board(), SizeIs(2));
}

TEST_F(Battle, AfterThirtySecondsGoesToTheLargerSide) {
  game.Start(Army(4, 100).Gems(2));
  // Four monsters against four zombies is a tie and counts as lost; against three it is won. The
  // loss comes first and leaves the wave where it was, so the second fight meets the same one.
  for (const int stragglers : {4, 3}) {
    player.StartFight();
    // Too far behind to arrive in time.
    for (int i = 1; i <= stragglers; ++i) Scene().arZombie.end()[-i].pSprite->SetPosition({1e6, 0});
    // With whole ticks this accepts 29 or 30.
    EXPECT_NEAR(TimeToResult().count(), 29.5, 0.5);
    EXPECT_EQ(Scene().nZombieCnt, stragglers);
    EXPECT_EQ(Scene().bBattleWin, stragglers < 4);
    player.Accept(POPUP_BATTLE_RESULT);
  }
}

TEST_F(Battle, WithNoZombieLeftIsWonThoughTheLastMonsterFellInTheSameBlow) {
  game.Start(Army(1, 100));
  player.StartFight();
  // The last zombie is held back until the others are dead.
  ZombieItem& last = Scene().arZombie.back();
  // Only x changes, so the zombie keeps to its own row while it waits out of reach.
  last.pSprite->SetPosition({1e6, last.pSprite->Position().y});
  ASSERT_TRUE(game.RunUntil([&] { return Scene().nZombieCnt == 1; }));
  // It arrives just after an odd tick, so that an even one comes before the delayed end.
  const int oddTick = Scene().nTickCnt + 1 + Scene().nTickCnt % 2;
  ASSERT_TRUE(game.RunUntil([&] { return Scene().nTickCnt == oddTick; }));
  MonsterBattleItem& monster = Scene().arMonsterBattle.front();
  // The monster's life is set to exactly the zombie's attack, so one blow is enough to kill it,
  // while its own level of 100 lets it kill the zombie in the same exchange.
  monster.nHp = last.nAtk;
  last.pSprite->SetPosition(monster.pSprite->Position());
  game.Run(0.1s);
  ASSERT_TRUE(last.bDie && monster.bDie);

  game.AwaitPopup(POPUP_BATTLE_RESULT, 2s);
  EXPECT_TRUE(game.Shows("WIN"));
  player.Accept(POPUP_BATTLE_RESULT);
  EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(3, 10));
  EXPECT_EQ(Progress().bBattleCnt, 2);
}

// The settings, opened from the heads-up layer, leave no room for the result; once they are closed
// the result comes with the clock's next step, whichever side is gone.
TEST(ABattle, EndsSoonAfterAPopupThatCoveredItsLastBlow) {
  const struct {
    const char* name;
    Save save;
    bool won;
  } cases[]{{"the last monster", Army(2, 0), false}, {"the last zombie", Army(3, 50), true}};
  // Each case gets a game of its own, one with weak monsters that lose and one with strong ones
  // that win.
  for (const auto& [name, save, won] : cases) {
    Game game;
    game.Start(save);
    Player(game).StartFight();
    game.TapButton("Main_Upper_Set_Btn_on.png");
    ASSERT_TRUE(game.Has(TAG_SETTING_POPUP));
    const Main& scene = game.Scene();
    ASSERT_TRUE(game.RunUntil([&] { return scene.nMonsterCnt == 0 || scene.nZombieCnt == 0; }))
        << name;
    game.Run(5s);
    // One side has been gone for five seconds and the result still waits, because the settings are
    // up.
    EXPECT_EQ(game.Popup(), POPUP_NONE) << name;

    game.Back();
    ASSERT_FALSE(game.Has(TAG_SETTING_POPUP));
    // The limit leaves room for two ticks of the clock and a little more.
    EXPECT_TRUE(game.RunUntil([&] { return game.Popup() == POPUP_BATTLE_RESULT; }, 2.1s)) << name;
    EXPECT_EQ(scene.bBattleWin, won) << name;
  }
}

// Once the result shows, the fight is over: what comes late can neither save nor lose the wave.
TEST_F(Battle, TheResultThatShowsIsTheResultThatIsPaid) {
  game.Start(Army(4, 100));
  const std::vector<ZombieItem*> late = FightWithStragglers(4);
  ASSERT_TRUE(game.Shows("LOSE"));
  // The fight was lost on a tie of four against four. Zombies that now stand on the front monster
  // must neither hurt nor be hurt, or the counts behind the result could still change.
  BringUpInVain(late, 5s);
  player.Accept(POPUP_BATTLE_RESULT);
  EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(0, 1));
  EXPECT_EQ(Progress().bBattleCnt, 1);
}

TEST_F(Battle, AWaveWonOnTimeStaysWonWhileItsVideoPlays) {
  game.Start(Army(4, 100));
  const std::vector<ZombieItem*> late = FightWithStragglers(3);
  ASSERT_TRUE(game.Shows("WIN"));
  game.Tap(*game.FindPicture("video_icon.png"));
  // Strong enough to beat every monster that they meet, if they were let.
  for (ZombieItem* zombie : late) zombie->nHp = zombie->nMaxHp = zombie->nAtk = 1e12;
  // Forty seconds is longer than a whole fight may last, so a clock that still ran behind the
  // video would have had time to run out again.
  BringUpInVain(late, 40s);
  game.EndVideo(true);
  // Watching the video to its end doubles the prize: 3 gems become 6 and 10 devils become 20.
  EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(6, 20));
  EXPECT_EQ(Progress().bBattleCnt, 2);
}

// A lost wave's devil is the player's from the moment that it shows, as a won wave's prize is.
TEST_F(Battle, ALostWaveIsOwedAcrossAKillAndPaidOnce) {
  game.Start(Army(2, 0));
  player.StartFight();
  game.AwaitPopup(POPUP_BATTLE_RESULT);
  // Ends the game without accepting anything and comes back as far as the main scene.
  const auto relaunch = [&] {
    game.Kill();
    game.Launch();
    game.PassIntro();
  };
  relaunch();
  // What is owed comes before a new battle.
  game.TapButton("Main_Battle_Btn.png");
  game.AwaitPopup(POPUP_BATTLE_RESULT, 2s);
  EXPECT_TRUE(game.Shows("LOSE"));
  EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));
  player.Accept(POPUP_BATTLE_RESULT);
  EXPECT_EQ(Money().nDevil, 1);

  // The second kill comes after the result was accepted, so this start must show no popup and
  // leave the devil at 1.
  relaunch();
  game.Run(3s);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  EXPECT_EQ(Money().nDevil, 1);
  EXPECT_EQ(Progress().bBattleCnt, 1);
}

// However the game ends between the gem and the result, the next start settles the wave: a panel
// whose fight never began gives its gem back, and a fight under way is owed as lost.
TEST(ABattle, CutShortByTheGameEndIsSettledAtTheNextStart) {
  const std::pair<const char*, std::function<void(Game&)>> ends[]{
      {"closed", [](Game& game) { game.Restart(); }},
      {"killed", [](Game& game) { game.KillAndStart(); }},
      {"ended in the background", [](Game& game) {
         game.GetRig().GetEngine().EnterBackground();
         game.KillAndStart();
       }}};
  // Two states and three endings make six runs, each with a new game.
  for (const bool fighting : {false, true}) {
    for (const auto& [name, end] : ends) {
      SCOPED_TRACE(fmt::format("{}, {}", fighting ? "fighting" : "before the start", name));
      Game game;
      game.Start(Army(2, 0));
      game.TapButton("Main_Battle_Btn.png");
      if (fighting) game.TapButton("Battle_Start_Bt.png");
      game.Run(1s);
      // The gem is already spent in both states, so whatever is there after the restart was given
      // back or paid at the next start.
      ASSERT_EQ(Money().nCash, 0);
      end(game);

      EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));
      if (fighting) {
        game.AwaitPopup(POPUP_BATTLE_RESULT, 2s);
        EXPECT_TRUE(game.Shows("LOSE"));
        Player(game).Accept(POPUP_BATTLE_RESULT);
        EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(0, 1));
      } else {
        game.Run(3s);
        EXPECT_EQ(game.Popup(), POPUP_NONE);
        EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(1, 0));
        // The gem must also show in the top layer, not only in the stored money.
        EXPECT_EQ(Helper().pTopLayer->pCashLabel->GetText(), "1");
      }
      EXPECT_EQ(Progress().bBattleCnt, 1);
      // Settled once: the next start owes nothing more.
      game.KillAndStart();
      game.Run(3s);
      EXPECT_EQ(game.Popup(), POPUP_NONE);
      // Either the gem came back or one devil was paid, so the sum is 1 in both states, and a
      // second settlement would make it 2.
      EXPECT_EQ(Money().nCash + Money().nDevil, 1);
    }
  }
}

TEST_F(Battle, AZombieThatSurvivesIsKnockedBackAndSlowsEverythingDown) {
  game.Start(Army(1, 0).Wave(3));
  player.StartFight();
  const ZombieItem& first = Scene().arZombie.front();
  // Watches the last zombie, which is far from the blow, to show that a hit on the first slows the
  // others as well.
  const Playback& lastWalk = *Scene().arZombie.back().pSprite->FindAction(TAG_ACT_ZOMBIE_MOVE);
  ASSERT_TRUE(game.RunUntil([&] { return first.nHp < first.nMaxHp; }));
  // The speed drops by half a point, from 1.3 to 0.8, as soon as the first zombie is hurt.
  EXPECT_FLOAT_EQ(lastWalk.Speed(), 1 + 0.3f - 0.5f);
  const float hitAt = first.pSprite->Position().x;
  game.Run(0.2s);
  // Positive x leads away from the monsters, so the zombie is thrown back about 100 points within
  // 0.2 seconds.
  EXPECT_NEAR(first.pSprite->Position().x, hitAt + 100, 5);
}

TEST_F(Battle, AStrayZombieTurnsRoundAtTheLeftEdge) {
  game.Start(Army(1, 100));
  player.StartFight();
  ZombieItem& stray = Scene().arZombie.front();
  // Puts the zombie past the monster, near the left edge, where walking straight on would never
  // bring it to a fight.
  stray.pSprite->SetPosition({5, stray.pSprite->Position().y});
  EXPECT_TRUE(game.RunUntil([&] { return stray.bDie; }, 1.5s));
  // It died to the left of the monster, so it came back from the edge and did not start again from
  // the right.
  EXPECT_LT(stray.pSprite->Position().x, Scene().arMonsterBattle.front().pSprite->Position().x);
}

TEST_F(Battle, TheCriticalSignShowsAboveTheUnitsAndBelowThePopups) {
  game.Start(Army(5, 50));
  player.StartFight();
  // The test does not choose which blow is critical, so it waits up to 20 seconds for one to
  // happen.
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Critical!"); }, 20s));
  EXPECT_THAT(game.FindLabel("Critical!")->DrawingOrder(),
              AllOf(Gt(Scene().arZombie.front().pSprite->DrawingOrder()), Lt(Z_MAIN_POPUP)));
}

TEST_F(Battle, TheBackKeyPausesItAndNeverTakesABossForAPopup) {
  game.Start(Army(5, 50));
  player.StartFight();
  ASSERT_TRUE(game.RunUntil([&] { return Scene().nBossCnt == 4; }));
  game.Back();
  EXPECT_TRUE(game.Has(TAG_PAUSE_POPUP));
  // The pause lasts longer than a whole fight may, and the boss count must still be the same.
  game.Run(40s);
  EXPECT_EQ(Scene().nBossCnt, 4);
  game.Back();
  // The key closes the pause popup and nothing else: had it taken a zombie for a popup, that
  // zombie would have lost its sprite.
  EXPECT_THAT(Scene().arZombie, Each(Truly([](const ZombieItem& z) { return !!z.pSprite; })));
  player.Accept(POPUP_BATTLE_RESULT);
  EXPECT_EQ(Progress().bBattleCnt, 2);
}

// Everybody's life once a hard fight is over, on a display whose frames take these times in turn.
std::vector<double> LivesAfterFight(std::uint32_t seed, const std::vector<Seconds>& frames) {
  Game game({.seed = seed});
  game.Start(Army(13, 2).Wave(3));
  Player(game).StartFight();
  const Main& scene = game.Scene();
  // Feeds the frame times round and round until a popup comes. The limit of 10,000 frames ends the
  // loop should the fight never finish.
  for (std::size_t i = 0; game.Popup() == POPUP_NONE && i < 10'000; ++i)
    game.GetRig().GetEngine().Advance(frames[i % frames.size()]);

  std::vector<double> lives;
  for (const Fighter& monster : scene.arMonsterBattle) lives.push_back(monster.nHp);
  for (const Fighter& zombie : scene.arZombie) lives.push_back(zombie.nHp);
  return lives;
}

TEST(AFight, DependsOnTheSeedAndNotOnTheDisplay) {
  const auto atSixty = LivesAfterFight(7, {1.0s / 60});
  EXPECT_EQ(LivesAfterFight(7, {1.0s / 24}), atSixty);
  EXPECT_EQ(LivesAfterFight(7, {1.0s / 144}), atSixty);
  // Frames from 3 milliseconds to half a second come in turn. Exact equality needs the fight to
  // advance by steps of its own, whatever time a frame brings.
  EXPECT_EQ(LivesAfterFight(7, {0.003s, 0.09s, 0.017s, 0.5s}), atSixty);
  // Another seed has to give other lives, or the equal results above would prove nothing about the
  // seed.
  EXPECT_NE(LivesAfterFight(8, {1.0s / 60}), atSixty);
}

}  // namespace
}  // namespace grim
