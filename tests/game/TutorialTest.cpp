/*
 * Follows the tutorial and checks that it moves on, survives restarts and points at the right
 * thing. A table pairs each waiting step with its text and its target; the fixture's helpers walk
 * the player to a step and compare the toast, the circle and the hand with that row. Other tests
 * leave the usual path with a missed button, a lost battle or a restart over an open reward. The
 * last one plays the opening with twenty seeds to see that its battle is won.
 */
#include "game/GameTest.h"

namespace grim {
namespace {

// The steps that wait for the player, with what each shows.
const struct Lesson {
  // The rows stand in the order of play, because the tests walk from one to the next in a single
  // game.
  int step;
  const char* text;
  const char* button;  // Null: the second place.
} kLessons[]{{TUTO_BUY_ONE, "tuto1", "Skull_Btn.png"},
             {TUTO_BUY_TWO, "tuto2", "Skull_Btn.png"},
             {TUTO_MERGE, "tuto3", nullptr},
             {TUTO_FILL, "tuto4", "Skull_Btn.png"},
             {TUTO_MAX_UP, "tuto5", "Main_Brown_Btn.png"},
             {TUTO_BATTLE, "tuto6", "Main_Battle_Btn.png"},
             {TUTO_OPENED, "tuto7", "Open_Btn.png"},
             {TUTO_BOOST_TAP, "tuto8", "Boost_btn.png"}};

class Tutorial : public GameTest {
 protected:
  void StartAndFollowTo(int step) {
    game.Start(Save().Tutorial(TUTO_FIRST_MAKE));
    player.FollowTutorialTo(step);
  }

  std::vector<const Node*> AllTagged(int tag) {
    std::vector<const Node*> found;
    game.Find([&](const Node& node) {
      if (node.Tag() == tag) found.push_back(&node);
      // Refusing every node keeps the search going through the whole tree, so the list is
      // complete.
      return false;
    });
    return found;
  }

  // One circle, on the target, and one hand.
  void ExpectPointingAt(const Node* target) {
    ASSERT_TRUE(target);
    // Asserted, not just expected, because front() below needs an element. A failure here leaves
    // this helper only, and the calling test goes on.
    ASSERT_THAT(AllTagged(TAG_TUTO_CIRCLE), SizeIs(1));
    EXPECT_TRUE(target->Covers(Game::CentreOf(*AllTagged(TAG_TUTO_CIRCLE).front())));
    EXPECT_THAT(AllTagged(TAG_TUTO_TOUCH), SizeIs(1));
  }

  void ExpectLesson(const Lesson& lesson) {
    const auto& [step, text, button] = lesson;
    ASSERT_EQ(TutorialStep(), step);
    EXPECT_TRUE(game.ShowsText(text));
    EXPECT_THAT(AllTagged(TAG_TOAST), SizeIs(1));
    // The boost button is looked for in the first row, so that another row's button cannot be
    // taken for it.
    const Node* within = step == TUTO_BOOST_TAP ? game.Scene().Row(1) : nullptr;
    ExpectPointingAt(button ? game.FindButton(button, within) : game.Scene().PlaceSprite(2));
  }

  void ExpectNoHints() {
    EXPECT_THAT(AllTagged(TAG_TUTO_CIRCLE), IsEmpty());
    EXPECT_THAT(AllTagged(TAG_TUTO_TOUCH), IsEmpty());
  }
};

TEST_F(Tutorial, EachLessonHasOneToastAndPointsAtOneThing) {
  game.Start(Save().Tutorial(TUTO_FIRST_MAKE));
  for (const Lesson& lesson : kLessons) {
    SCOPED_TRACE(lesson.text);
    player.FollowTutorialTo(lesson.step);
    ExpectLesson(lesson);
    if (lesson.step == TUTO_MAX_UP) {
      EXPECT_THAT(game.Board(), SizeIs(6));
    }
  }

  player.FollowTutorialTo(TUTO_DONE);
  game.Run(3s);
  // The closing text is still on screen after three seconds, though no toast is.
  EXPECT_TRUE(game.ShowsText("tuto9"));
  EXPECT_FALSE(game.Has(TAG_TOAST));
  ExpectNoHints();
}

TEST_F(Tutorial, GoesOnAfterARestartAtEveryStep) {
  game.Start(Save().Tutorial(-1));
  for (int moves = 0; !IsTutorialOver(); ++moves) {
    // The limit turns a tutorial that no longer advances into a failure instead of an endless
    // loop.
    ASSERT_LT(moves, 30) << "stuck at step " << TutorialStep();
    const int step = TutorialStep();
    game.Restart();
    // A restart may carry the tutorial forward, but must not throw it back.
    EXPECT_GE(TutorialStep(), step);
    player.FollowLesson();
  }
}

TEST_F(Tutorial, TheWaitingLessonIsShownAgainAfterARestart) {
  game.Start(Save().Tutorial(TUTO_FIRST_MAKE));
  for (const Lesson& lesson : kLessons) {
    SCOPED_TRACE(lesson.text);
    player.FollowTutorialTo(lesson.step);
    game.Restart();
    ExpectLesson(lesson);
  }
}

TEST_F(Tutorial, GoesOnWhenTheGameClosesOverTheFirstReward) {
  StartAndFollowTo(TUTO_MERGE);
  // The merge is made but its reward is not yet accepted when the game restarts.
  game.Drag(game.Place(2), game.Place(1));
  game.Restart();
  EXPECT_FALSE(game.ShowsText("tuto3")) << "there is nothing left to merge";
  player.Accept(POPUP_NEW_MONSTER);
  EXPECT_EQ(TutorialStep(), TUTO_FILL);
}

TEST_F(Tutorial, TheHandGoesBackToUpgradeWhenMaxUpIsMissed) {
  StartAndFollowTo(TUTO_MAX_UP);
  player.LevelUp(1);
  // The MAX UP button is still there after 22 seconds and gone one second later.
  game.Run(22s);
  ExpectPointingAt(game.FindLabel("MAX UP")->Parent());
  game.Run(1s);
  EXPECT_FALSE(game.Shows("MAX UP") || game.Has(TAG_TOAST));
  ExpectPointingAt(game.FindButton("Main_Brown_Btn.png"));
}

TEST_F(Tutorial, ALessonThatIsDrawnOnAnotherRowLeavesNothingBehind) {
  game.Start(Save().Tutorial(TUTO_BOOST).Reached(2).Opened(2).Level(1, 100).Coins(1e6));
  ASSERT_EQ(TutorialStep(), TUTO_BOOST_TAP);
  // With two kinds opened the hint goes to row 2, not to row 1 as in the table's lesson.
  ExpectPointingAt(game.Scene().Row(2));
  player.Tickle(2);
  game.Run(1s);
  ExpectNoHints();
}

TEST_F(Tutorial, ALostBattleIsToBeFoughtAgain) {
  game.Start(Save().Tutorial(TUTO_BATTLE).Place(1, 1).Gems(2));
  game.TapButton("Main_Battle_Btn.png");
  ExpectPointingAt(game.FindButton("Battle_Start_Bt.png"));
  // Giving up before the fight must not disturb the lesson, which is then taken up again.
  game.TapButton("Close_btn.png");

  player.StartFight();
  ExpectNoHints();
  player.Accept(POPUP_BATTLE_RESULT);
  // A single monster of level 1 loses, so the step stays and its toast and circle return.
  EXPECT_EQ(TutorialStep(), TUTO_BATTLE);
  EXPECT_TRUE(game.ShowsText("tuto6"));
  ExpectPointingAt(game.Scene().pBattleBtn);
}

TEST_F(Tutorial, AWonWaveCollectedAfterARestartEndsTheBattleLesson) {
  StartAndFollowTo(TUTO_BATTLE);
  player.StartFight();
  game.AwaitPopup(POPUP_BATTLE_RESULT);
  game.Restart();
  player.Accept(POPUP_BATTLE_RESULT);
  // Only progress past the battle is required here; the next waiting lesson is checked below.
  EXPECT_GT(TutorialStep(), TUTO_BATTLE);
  player.FollowTutorialTo(TUTO_OPENED);
  ExpectLesson({TUTO_OPENED, "tuto7", "Open_Btn.png"});
}

TEST(TheFirstWave, IsWonByWhoeverFollowsTheTutorial) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    // Each seed has its own game, so nothing carries over from one run to the next.
    Game game({.seed = seed});
    Player player(game);
    game.Start(Save().Tutorial(TUTO_FIRST_MAKE));
    player.FollowTutorialTo(TUTO_BATTLE);
    EXPECT_TRUE(player.Fight()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace grim
