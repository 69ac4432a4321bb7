// Tap against drag in the scrolling lists, and the battle's scrolling ground.

#include <algorithm>

#include "data/QuestManager.h"
#include "game/GameTest.h"
#include "ui/ScrollButtonLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// A touch that begins at `start` and passes through these offsets from it.
void Stroke(Game& game, Vec2 start, const std::vector<Vec2>& offsets) {
  // The offsets are each taken from the start, not from the point before, so {{11, 0}, {0, 0}}
  // goes out and comes back. An empty list is a plain tap.
  game.GetRig().Press(start);
  for (const Vec2 offset : offsets) game.GetRig().Move(start + offset);
  game.GetRig().Release();
}

class RowButton : public GameTest {
 protected:
  void SetUp() override { game.Start(Save().Reached(9).Opened(9).Coins(1e40)); }

  Vec2 Upgrade() {
    // Asking for the row may scroll the list, so a centre taken earlier can be stale; callers ask
    // again for each stroke.
    const Label* caption = game.FindLabel(game.host.texts["upgrade"], &game.ScrollToRow(5));
    return Game::CentreOf(*caption->Parent());
  }
  static int Level() { return Monsters().GetMonsterItem(5)->nLevel; }
};

TEST_F(RowButton, FiresUpToThirtyPointsFromWhereTheFingerCameDown) {
  // The limit itself still counts as a tap: 30 points sideways fires, 30.5 does not.
  const std::pair<Vec2, bool> cases[] = {{{0, 0}, true},  {{-30, 0}, true}, {{-30.5, 0}, false},
                                         {{0, 29}, true}, {{0, 31}, false}, {{0, -31}, false}};
  for (const auto& [offset, fires] : cases) {
    // Read afresh for each case, because the strokes that fire raise the level for those after
    // them.
    const int before = Level();
    Stroke(game, Upgrade(), {offset});
    EXPECT_EQ(Level() > before, fires) << offset.x << ", " << offset.y;
    game.Run(2s);
  }
}

TEST_F(RowButton, LetsADragScrollTheList) {
  const int level = Level();
  const Vec2 before = Upgrade();
  // Read after Upgrade(), which may itself scroll the list and would spoil the comparison.
  const float rowY = Game::CentreOf(*game.Scene().Row(5)).y;
  game.Drag(before, before + Vec2{0, 60});
  EXPECT_NEAR(Game::CentreOf(*game.Scene().Row(5)).y, rowY + 60, 1);
  EXPECT_EQ(Level(), level);
}

TEST_F(RowButton, IsDeadOnceItHasScrolledOutOfTheList) {
  const int level = Level();
  const Vec2 button = Upgrade();
  // Y grows upwards, so this is 5 points above the list's top edge. The last tap, 10 points lower,
  // falls 5 points inside it, on the same button.
  const Vec2 hidden{button.x, Helper().rtScrollArea.Top() + 5};
  game.Drag(button, hidden);
  game.Tap(hidden);
  EXPECT_EQ(Level(), level);
  game.Tap(hidden - Vec2{0, 10});
  EXPECT_GT(Level(), level);
}

class AchievementList : public GameTest {
 protected:
  void SetUp() override {
    game.Start(Save().With([] { QuestManager::getInstance().DoneAchieveReward(2); }));
    QuestManager::getInstance().ShowQuestAchieveList(&game.Scene());
  }

  const Node& Row(int number) {
    return *QuestManager::getInstance().pAchieveListLayer->Child(TAG_ACHIEVE_ROW + number);
  }
  bool InView(int number) { return Helper().rtScrollArea.Contains(Game::CentreOf(Row(number))); }
  // Null when the row has no such button, as for row 2, whose reward SetUp has marked as done.
  Button* Reward(int number) { return game.FindButton("LevelupBtn.png", &Row(number)); }
  bool Fires(int number, const std::vector<Vec2>& offsets) {
    // Drops the sounds heard so far; otherwise the sound of an earlier stroke would pass for this
    // one's.
    game.Heard();
    Stroke(game, Game::CentreOf(*Reward(number)), offsets);
    return Value(game.Heard(), Contains("levelup.wav"));
  }
};

TEST_F(AchievementList, StartsAtTheFirstScrollsToTheLastAndCloses) {
  EXPECT_TRUE(InView(1));
  EXPECT_TRUE(game.FindLabel("+10", Reward(1)));
  EXPECT_FALSE(Reward(2));

  const Vec2 middle = Helper().rtScrollArea.Centre();
  for (int drags = 0; drags < 4; ++drags) game.Drag(middle, middle + Vec2{0, 350});
  game.Run(1s);
  EXPECT_TRUE(InView(19));
  EXPECT_TRUE(game.FindLabel(game.host.texts["achieve19"], &Row(19)));

  game.TapButton("Popup_X.png");
  EXPECT_FALSE(game.Has(TAG_ACHIEVE_POPUP));
}

TEST_F(AchievementList, ARewardButtonTakesOnlyATapInsideTheList) {
  EXPECT_TRUE(Fires(1, {}));
  EXPECT_TRUE(Fires(1, {{9, 0}}));
  // Having once strayed 11 points, the finger cannot make it a tap again by coming back to where
  // it began.
  EXPECT_FALSE(Fires(1, {{11, 0}, {0, 0}}));
  EXPECT_FALSE(Fires(1, {{200, 0}}));
  EXPECT_FALSE(Fires(5, {}));
  dynamic_cast<ScrollButtonLayer&>(*Reward(1)).SetTouchEnable(false);
  EXPECT_FALSE(Fires(1, {}));
}

TEST_F(AchievementList, ARewardButtonIsMadeReadyOrNotAtAll) {
  EXPECT_FALSE(Reward(1)->IsPressed());
  // Without a picture there is no button at all, only null.
  EXPECT_FALSE(ScrollButtonLayer::buttonWithFile({}, [] {}));
  auto button = ScrollButtonLayer::buttonWithFile({Picture("LevelupBtn.png")}, [] {});
  // A failed second set-up must leave the button as it was, which its size shows.
  EXPECT_FALSE(button->initWithFile({}, [] {}));
  EXPECT_EQ(button->GetSize(), Picture("LevelupBtn.png")->GetSize());
}

using ScrollingGround = GameTest;

TEST_F(ScrollingGround, ItsTilesStaySideBySideRoundAfterRound) {
  game.Start();
  GameHelper::Pictures two, three;
  GameHelper::MakeBgMove(game.Scene(), "Bg_Game_01_ground.png", 0.31s, two, 0, 0);
  // No picture ships for this form; the blank one stands in.
  GameHelper::MakeBgMoveN(game.Scene(), "none", 0.31s, three, 0);
  game.Missing().clear();

  // Five seconds at 60 steps a second: about 4.8 tile widths for the two tiles and 16.1 for the
  // three, so both sets go round several times.
  for (int step = 1; step <= 300; ++step) {
    game.GetRig().Step();
    for (const auto& [tiles, speed] : {std::pair{two, 0.3}, std::pair{three, 1.0}}) {
      std::vector<float> edges;
      for (const Node* tile : tiles) edges.push_back(tile->Position().x / tile->Width());
      // Tiles change places as they go round, so their order in the list says nothing of which is
      // leftmost.
      std::ranges::sort(edges);
      // In tile widths. Just as a tile leaves, it may be at either end.
      const double travelled = step / 60.0 * speed / 0.31;
      // The leftmost edge plus the way travelled must be a whole number of widths. At step 31 the
      // three tiles have gone 1.667 widths, so an edge at -0.667 gives 1, and a remainder of 0.
      ASSERT_NEAR(std::remainder(edges.front() + travelled, 1), 0, 1e-3) << step;
      ASSERT_THAT(edges.front(), AllOf(Ge(-1.001), Le(0.001))) << step;
      // Tiles side by side span one width less than their number: 1 for two, 2 for three.
      ASSERT_NEAR(edges.back() - edges.front(), tiles.size() - 1.0, 1e-3) << step;
    }
  }
}

}  // namespace
}  // namespace grim
