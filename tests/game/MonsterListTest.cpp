/*
 * Checks the rows of the monster list: which button, label or picture the state of a kind brings,
 * and what a tap does to its level, the purse and the board. Each test starts the game from a
 * prepared Save, acts through the player or the screen, and compares the row with Kind, Money and
 * Monsters. Some change Money behind the back of a button already drawn; the row then lags until a
 * tick or a tap brings it up to date, and that gap is what they examine.
 */
#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "game/GameTest.h"
#include "scenes/main/MainTags.h"
#include "scenes/main/list/RowParts.h"

namespace grim {
namespace {

class MonsterList : public GameTest {
 protected:
  Node* Row(int monsterId) { return game.Scene().Row(monsterId); }
  // Searches below the one row, because other rows may carry the same caption.
  bool RowShows(int monsterId, std::string_view text) {
    return game.FindLabel(text, Row(monsterId)) != nullptr;
  }
  bool RowHas(int monsterId, std::string_view picture) {
    return game.FindPicture(picture, Row(monsterId)) != nullptr;
  }
  bool OffersMaxUp(int monsterId) { return RowShows(monsterId, "MAX UP"); }
  // The offer must be on screen, since the label found is used unchecked. The label's parent is
  // the whole button, with the level count and the price in it.
  Node& MaxUp() { return *game.FindLabel("MAX UP")->Parent(); }
  // With no time for a dig to land, so that the coins change by what the tap pays alone.
  void TapMaxUpAtOnce() {
    game.GetRig().Press(Game::CentreOf(MaxUp()));
    game.GetRig().Release();
  }
  // What it reads: the levels that it offers, and their price.
  std::pair<int, std::string> MaxUpOffer() {
    // Stays -1 if no label names the levels, so a missing count cannot pass for an offer of none.
    int levels = -1;
    std::string price;
    // The predicate returns false for each node, so the search never stops early and serves to
    // visit all the labels below the button.
    game.Find(
        [&](const Node& node) {
          const auto* label = dynamic_cast<const Label*>(&node);
          const std::string text = label ? label->GetText() : "";
          if (text.starts_with("Level x")) {
            // "Level x" has seven characters, so "Level x12" yields 12.
            levels = std::stoi(text.substr(7));
          } else if (!text.empty() && text != "MAX UP") {
            // Whatever text is neither the count nor the title is taken for the price, so a
            // further label on the button would be mistaken for it.
            price = text;
          }
          return false;
        },
        &MaxUp());
    return {levels, price};
  }

  // With 14 reached, the make button buys 8.
  static Save FourteenEvolved() { return Save().Reached(14).Evolved(14).Coins(1e9); }
};

TEST_F(MonsterList, EachStateOfARowHasItsButton) {
  game.Start(Save().Reached(6).Evolved(1).Opened(4).Level(2, 100).Coins(100).Devils(7));
  // The save puts one kind in each state: 1 evolved, 2 at level 100 and ready to evolve, 3 with a
  // level that 100 coins pay for, 4 with one they don't, 5 within reach of 7 devils and 6 beyond
  // them. Row 7 lies past the last kind reached and is checked on its own.
  const struct {
    int monster;
    const char* button;
    bool live, working;
  } rows[]{{1, "Skull_Btn", true, true},      {2, "Evolution_Btn", true, true},
           {3, "Main_Brown_Btn", true, true}, {4, "Main_Brown_Btn", false, true},
           {5, "Open_Btn", true, false},      {6, "Open_Btn", false, false}};
  for (const auto& [monster, button, live, working] : rows) {
    SCOPED_TRACE(monster);
    EXPECT_EQ(game.FindButton(std::string(button) + ".png", Row(monster)) != nullptr, live);
    if (!live) {
      // A button that cannot be used is a mere picture, named with "_t", so FindButton does not
      // see it.
      EXPECT_TRUE(RowHas(monster, std::string(button) + "_t.png"));
    }
    EXPECT_EQ(RowHas(monster, "sand.png"), working);
    EXPECT_TRUE(RowHas(monster, "icon_stat_life.png"));
  }
  EXPECT_TRUE(RowShows(7, "Monster 7") && RowHas(7, "lock_icon.png"));
  EXPECT_FALSE(RowHas(7, "icon_stat_life.png") || RowHas(7, "Open_Btn_t.png"));
}

TEST(MonsterListAtTheStart, ShowsTheBestMonster) {
  for (const int best : {1, 3, 4, 30, 88, 90}) {
    Game game;
    game.Start(Save().Reached(best));
    EXPECT_TRUE(Helper().rtScrollArea.Contains(Game::CentreOf(*game.Scene().Row(best)))) << best;
  }
}

TEST_F(MonsterList, ADragScrollsAndPressesNothing) {
  game.Start(Save());
  const Vec2 button = Game::CentreOf(*game.FindButton("Main_Brown_Btn.png"));
  game.Drag(button, button - Vec2{0, 150});
  EXPECT_EQ(Kind(1).nLevel, 0);

  const Vec2 underTheBoard = Game::CentreOf(*game.FindButton("Main_Brown_Btn.png"));
  // The drag has moved the button below the visible part of the list. It still exists there, and
  // the tap must not reach it.
  ASSERT_LT(underTheBoard.y, Helper().rtScrollArea.Bottom());
  game.Tap(underTheBoard);
  EXPECT_EQ(Kind(1).nLevel, 0);
}

TEST_F(MonsterList, OpeningCostsDevilsAndSetsTheKindToWork) {
  game.Start(Save().Reached(3).Devils(9));
  player.Open(2);
  EXPECT_EQ(Money().nDevil, 5);
  EXPECT_TRUE(Kind(2).bOpen && RowHas(2, "sand.png"));

  Money().nDevil = 4;  // Spent elsewhere since the button was drawn.
  // The button was drawn when the devils sufficed, so the tap itself has to check them again. The
  // tick after it then takes the button away.
  game.TapRowButton(3, "Open_Btn.png");
  EXPECT_TRUE(game.ShowsText("need_devil"));
  EXPECT_FALSE(Kind(3).bOpen);
  game.Run(1s);
  EXPECT_FALSE(game.FindButton("Open_Btn.png"));
}

TEST_F(MonsterList, OpeningALaterKindAsksOnceForAReview) {
  game.Start(Save().Reached(8).Opened(5).Devils(99).Wave(4));
  for (const int monster : {6, 7, 8}) {
    player.Open(monster);
    EXPECT_EQ(game.ShowsText("review"), monster == 7);
    // The question has to be closed before the next row can be opened.
    if (monster == 7) game.Back();
  }
}

TEST_F(MonsterList, ALevelUpRaisesTheStatsAndOffersMaxUpForAMoment) {
  game.Start(Save().Coins(1000));
  player.LevelUp(1);
  EXPECT_EQ(Money().nCoin, 995);
  EXPECT_EQ(Kind(1).Value, 14.5);
  EXPECT_TRUE(RowShows(1, "Lv.1"));
  // Brackets the end of the offer: it still stands after 4.2 s and is gone by 4.4 s.
  game.Run(4.2s);
  EXPECT_TRUE(OffersMaxUp(1));
  game.Run(0.2s);
  EXPECT_FALSE(OffersMaxUp(1));

  player.LevelUp(1);
  const int levels = Monsters().GetLevelAvaliable(Kind(1));
  EXPECT_TRUE(RowShows(1, "Level x" + std::to_string(levels)));
  game.TapCaption("maxup");
  // Two levels were bought singly, and the offer adds its own number to them.
  EXPECT_EQ(Kind(1).nLevel, 2 + levels);
  EXPECT_GE(Money().nCoin, 0);
  EXPECT_FALSE(OffersMaxUp(1)) << "ten more cannot be paid";
}

TEST_F(MonsterList, MaxUpFollowsTheGrowingCoinsAndATapBuysWhatItSays) {
  // In the lesson it stays up for 20 s while the runner digs.
  game.Start(Save().Tutorial(TUTO_FIRST_MAKE));
  player.FollowTutorialTo(TUTO_MAX_UP);
  player.LevelUp(1);
  const auto [first, firstPrice] = MaxUpOffer();
  EXPECT_EQ(first, Monsters().GetLevelAvaliable(Kind(1)));

  game.Run(5s);
  const auto [grown, grownPrice] = MaxUpOffer();
  EXPECT_GT(grown, first) << "the coins pay for more";
  EXPECT_EQ(grown, Monsters().GetLevelAvaliable(Kind(1)));
  EXPECT_NE(grownPrice, firstPrice);

  // A dig has just paid for one more, and the label has yet to catch up.
  ASSERT_TRUE(game.RunUntil(
      [&] { return Monsters().GetLevelAvaliable(Kind(1)) > MaxUpOffer().first; }, 15s));
  // Read at the moment when the coins already pay for more than the label says. The tap must keep
  // to the label, in levels as in price.
  const auto [levels, price] = MaxUpOffer();
  const double coins = Money().nCoin;
  const int level = Kind(1).nLevel;
  TapMaxUpAtOnce();
  EXPECT_EQ(Kind(1).nLevel, level + levels);
  // The price is compared as text because the label shows it in the shortened form, not to the
  // last coin.
  EXPECT_EQ(NuvrelCommon::TransNumberPostfix(coins - Money().nCoin), price);
}

// The laser digs behind the buttons, and so does the spark of its blow.
TEST_F(MonsterList, TheDiggingSparkNeverShowsOverMaxUp) {
  game.Start(Save().Coins(100000));
  player.LevelUp(1);
  Node& spark = *Row(1)->Child(TAG_BLOCK_CONTENT)->Child(TAG_TOUCH_EFFECT);
  // Both must be fully opaque at the same moment, or equal pictures would not tell which of them
  // lies in front.
  ASSERT_TRUE(
      game.RunUntil([&] { return MaxUp().Opacity() == 255 && spark.Opacity() == 255; }, 3s));
  ASSERT_TRUE(MaxUp().Covers(Game::CentreOf(spark)));

  // No time passes between the two captures, so the spark is their one difference. A pixel that
  // changes within the button would mean that the spark is drawn over it.
  const Bitmap flashing = game.GetRig().Capture();
  spark.SetVisible(false);
  const Bitmap without = game.GetRig().Capture();
  const Vec2 lowerLeft = MaxUp().ToScreen()({0, 0});
  const Vec2 upperRight = MaxUp().ToScreen()(MaxUp().GetSize().At(kTopRight));
  const int screenHeight = static_cast<int>(Engine::Get().VisibleSize().height);
  int changed = 0;
  // Screen points count upwards from the bottom and bitmap rows downwards from the top, so the
  // heights are turned over: on a screen 960 high, a button from 300 to 340 covers the rows 620 to
  // 659.
  for (int x = static_cast<int>(lowerLeft.x); x < static_cast<int>(upperRight.x); ++x) {
    for (int y = screenHeight - static_cast<int>(upperRight.y);
         y < screenHeight - static_cast<int>(lowerLeft.y); ++y) {
      if (flashing.At(x, y) != without.At(x, y)) ++changed;
    }
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(MonsterList, AMaxUpThatTheCoinsNoLongerPayForOffersWhatTheyDo) {
  game.Start(Save().Coins(1000));
  player.LevelUp(1);
  const int offered = MaxUpOffer().first;
  Money().nCoin /= 2;  // Spent elsewhere since it was drawn.
  TapMaxUpAtOnce();
  // The first tap buys nothing and only brings the offer up to date; the second buys what the new
  // label says.
  EXPECT_EQ(Kind(1).nLevel, 1);
  const auto [levels, price] = MaxUpOffer();
  EXPECT_LT(levels, offered);
  EXPECT_EQ(levels, Monsters().GetLevelAvaliable(Kind(1)));

  const double coins = Money().nCoin;
  TapMaxUpAtOnce();
  EXPECT_EQ(Kind(1).nLevel, 1 + levels);
  EXPECT_EQ(NuvrelCommon::TransNumberPostfix(coins - Money().nCoin), price);
}

TEST_F(MonsterList, TheLastLevelsLeadToTheEvolutionAndItsTip) {
  // From 97 the first level up leaves two levels, enough for an offer, the second leaves one, and
  // the third reaches 100. The tip is due once, so it must not return after the restart.
  game.Start(Save().Level(1, 97).Coins(1e9).With([] { Settings().bEvolFist = false; }));
  player.LevelUp(1);
  EXPECT_TRUE(OffersMaxUp(1));
  player.LevelUp(1);
  EXPECT_FALSE(OffersMaxUp(1)) << "one level is left";
  player.LevelUp(1);
  EXPECT_TRUE(game.ShowsText("tuto_evol"));

  game.Restart();
  EXPECT_FALSE(game.ShowsText("tuto_evol"));
  game.TapRowButton(1, "Evolution_Btn.png");
  EXPECT_EQ(game.Popup(), POPUP_EVOLUTION);
}

TEST_F(MonsterList, TheEvolveButtonPromisesWhatItsPopupPromises) {
  // 18 and 19 lie on either side of a step in the factor, so a limit that is off by one shows in
  // the row or in the popup.
  const std::pair<int, const char*> factors[]{{18, "x2"}, {19, "x4"}, {55, "x8"}, {90, "x10"}};
  game.Start(Save::Finished().With([&] {
    for (const auto& [monster, factor] : factors) Kind(monster).bEvolution = false;
  }));
  for (const auto& [monster, factor] : factors) {
    SCOPED_TRACE(monster);
    game.ScrollToRow(monster);
    EXPECT_TRUE(RowShows(monster, factor));
    game.TapRowButton(monster, "Evolution_Btn.png");
    game.AwaitPopup(POPUP_EVOLUTION);
    EXPECT_TRUE(game.FindLabel(factor, game.Scene().Child(TAG_MAIN_POPUP)));
    game.Back();
  }
}

TEST_F(MonsterList, EvolvedKindsSellForCoinsUpToTheMakeButtonAndForGemsAbove) {
  // The gems are chosen to run short by one: kind 13 takes 100 of the 107, and the 7 left do not
  // pay the 8 for kind 9. The board therefore holds just 8 and 13.
  game.Start(FourteenEvolved().Gems(107));
  for (const auto& [monster, gems] : {std::pair{9, "8"}, {10, "10"}, {12, "40"}, {14, "200"}})
    EXPECT_TRUE(RowShows(monster, gems) && RowHas(monster, "Gem.png")) << monster;

  const double price = Kind(8).MakePrice;
  game.TapRowButton(8, "Skull_Btn.png");
  EXPECT_GT(Kind(8).MakePrice, price);
  game.TapRowButton(13, "Skull_Btn.png");
  game.TapRowButton(9, "Skull_Btn.png");
  EXPECT_TRUE(game.ShowsText("need_cash"));
  EXPECT_THAT(game.Board(), BoardIs({{1, 8}, {2, 13}}));
  EXPECT_EQ(Money().nCash, 7);
}

TEST_F(MonsterList, APromotionGivesWayToTheRowsOwnButtonOnceItIsFollowed) {
  game.Start(FourteenEvolved());
  for (const auto& [monster, picture] : {std::pair{6, "wek.png"}, {11, "vek_c.png"}}) {
    ASSERT_TRUE(RowHas(monster, picture));
    // The first tap on a promoted row follows the link and buys nothing, hence the empty board.
    // After it the row shows its usual "Lv.MAX".
    game.TapRowButton(monster, "Skull_Btn.png");
    EXPECT_TRUE(RowShows(monster, "Lv.MAX"));
  }
  EXPECT_THAT(game.host.calls[host::OpenURL.name], SizeIs(2));
  EXPECT_THAT(game.Board(), IsEmpty());
  game.Restart();
  EXPECT_FALSE(game.FindPicture("ad.png"));
}

TEST_F(MonsterList, NoRowAnswersThroughTheBattlePanel) {
  game.Start(Save().Reached(14).Evolved(12).Opened(13).Coins(1e20).Gems(99).Devils(99).Place(1, 1));
  game.ScrollToRow(11);
  game.TapButton("Main_Battle_Btn.png");
  // Empties the list of sounds, so that the battle button's own click is not taken for an answer
  // from a row.
  game.Heard();
  for (const int monster : {11, 12, 13}) game.Tap({450, Game::CentreOf(*Row(monster)).y});
  EXPECT_THAT(game.Heard(), IsEmpty());
  EXPECT_THAT(game.host.calls[host::OpenURL.name], IsEmpty());
}

}  // namespace
}  // namespace grim
