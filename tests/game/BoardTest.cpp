/*
 * Plays a simulated game and checks what the board does with drags, taps, purchases, gifts and
 * layouts. A test usually describes its start with a Save, starts the game from it, acts through
 * the game or the player, and compares game.Board(), a map from place to monster number, with the
 * expected one. Records such as Progress() and Money() are global, so a test can read or change
 * them directly while its game lives. Animations need game time, so checks on sprites and popups
 * come after a Run.
 */
#include <algorithm>
#include <climits>

#include "data/Prices.h"
#include "game/GameTest.h"
#include "ui/TopLayer.h"

namespace grim {
namespace {

using Board = GameTest;

constexpr Vec2 kOpenGround{20, 240};  // Left of the middle row, where there is no place.

// Places count from 1 and fill in order, so FullBoard(n - 1) on a board of n places leaves just
// the last one free.
Save FullBoard(int places = kPlaceCount) {
  Save save;
  for (int place = 1; place <= places; ++place) save.Place(place, 1);
  return save;
}

// Whether each place shows what the records say, at full strength, with nothing left in the air.
void ExpectAtRest(Game& game) {
  // Gives a monster that is still flying home the time to land; without it the checks below would
  // catch it in mid-air.
  game.Run(1s);
  EXPECT_FALSE(game.Scene().pDragSprite);
  EXPECT_EQ(game.Scene().pTrashSprite->Rotation(), 0);
  for (const PlaceItem& place : Monsters().GetPlaceList()) {
    const Node& sprite = *game.Scene().PlaceSprite(place.nPlaceId);
    const Node* monster = sprite.Child(TAG_MONSTER_SPRITE);
    // A sprite without a record and a record without a sprite both fail here. The assertion leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(monster != nullptr, place.HoldsMonster()) << "place " << place.nPlaceId;
    if (!monster) continue;
    EXPECT_EQ(monster->Opacity(), kOpaque);
    EXPECT_TRUE(game.FindLabel(std::to_string(place.nMonId), &sprite));
  }
  const auto inTheAir = [](const auto& node) { return node->DrawingOrder() == Z_LIFTED; };
  // Two nodes have this drawing order at rest, so a third would be a monster still lifted.
  EXPECT_EQ(std::ranges::count_if(game.Scene().Children(), inTheAir), 2) << "the list and the can";
}

TEST(Dragging, EndsInEachOfItsWays) {
  const struct {
    const char* way;
    int from, onto;  // Onto 0 is open ground.
    // An empty map means that the board must stay as it was.
    std::map<int, int> board;
  } cases[]{{"move", 1, 9, {{2, 3}, {3, 90}, {4, 90}, {5, -3}, {9, 3}}},
            {"merge", 1, 2, {{2, 4}, {3, 90}, {4, 90}, {5, -3}}},
            {"swap", 1, 3, {{1, 90}, {2, 3}, {3, 3}, {4, 90}, {5, -3}}},
            {"the last kind does not merge", 3, 4, {}},
            {"back onto itself", 1, 1, {}},
            {"onto a gift", 1, 5, {}},
            {"onto nothing", 1, 0, {}}};
  for (const auto& [way, from, onto, board] : cases) {
    SCOPED_TRACE(way);
    // A new game for each case, so that one drop cannot change the start of the next.
    Game game;
    // Two twins, two of the last kind and a gift. Dropping 1 onto 2 turns 3 and 3 into a 4 on the
    // target and empties place 1, while 90 onto 90 has nothing to become.
    game.Start(Save().Reached(90).Place(1, 3).Place(2, 3).Place(3, 90).Place(4, 90).Gift(5, 3));
    const auto before = game.Board();
    game.Drag(game.Place(from), onto ? game.Place(onto) : kOpenGround);
    EXPECT_THAT(game.Board(), BoardIs(board.empty() ? before : board));
    ExpectAtRest(game);
  }
}

TEST_F(Board, AnEvolutionChangesTheLookOfTheMonstersAlreadyThere) {
  game.Start(Save().Level(1, kMaxLevel).Place(1, 1).Place(2, 1).Gems(8));
  // Whether it glows, and how large it is drawn.
  const auto look = [&](int place) {
    const Node& monster = *game.Scene().PlaceSprite(place)->Child(TAG_MONSTER_SPRITE);
    return std::pair{monster.Child(TAG_EVOLUTION_GLOW) != nullptr, monster.Scale()};
  };
  // The glow must be missing at first, or finding it later would prove nothing.
  EXPECT_FALSE(look(1).first);

  player.Evolve(1);
  player.Buy();
  game.Run(1s);
  // The purchase takes place 3, the first free one. Its monster appears after the evolution, so
  // its look is the measure for the two older ones, and no scale has to be written down here.
  ASSERT_THAT(game.Board(), BoardIs({{1, 1}, {2, 1}, {3, 1}}));
  const auto evolved = look(3);
  EXPECT_TRUE(evolved.first);
  EXPECT_EQ(look(1), evolved);
  EXPECT_EQ(look(2), evolved);
}

TEST_F(Board, TheTrashCanPaysATenthOfThePriceDoubledByTheDarkAngel) {
  game.Start(Save().Place(1, 1).Coins(0).With([] { Progress().nDAL = 2; }));
  game.Drag(game.Place(1), game.Trash());
  EXPECT_THAT(game.Board(), IsEmpty());
  // The first purchase costs 100, as the make button's test shows, so a tenth is 10; with nDAL at
  // 2 that becomes 40. Starting from no coins makes the purse equal to the payment.
  EXPECT_EQ(Money().nCoin, 40);
  EXPECT_TRUE(game.FindLabel("+40", game.Scene().pTrashSprite));
  ExpectAtRest(game);
}

TEST_F(Board, ATapOnTheFootOfThePlaceAboveTheTrashCanSellsNothing) {
  game.Start(Save().Place(13, 1));
  // The y axis points up, so this touches 42 units below the place's point, towards the can.
  game.Tap(game.Place(13) - Vec2{0, 42});
  EXPECT_THAT(game.Board(), BoardIs({{13, 1}}));
}

TEST_F(Board, AnInterruptedDragFliesBackAndTheNextOneWorks) {
  game.Start(Save().Place(1, 1));
  const std::function<void()> interruptions[]{[&] { game.GetRig().Cancel(); },
                                              [&] { game.Leave(5s); }};
  for (int place = 1; const auto& interrupt : interruptions) {
    game.GetRig().Press(game.Place(place));
    // Held over the can, so that an interruption mistaken for a drop would sell the monster.
    game.GetRig().Move(game.Trash());
    interrupt();
    ExpectAtRest(game);
    game.Drag(game.Place(place), game.Place(place + 1));
    // The increment moves the loop on as well: the first round ends with the monster on 2, and the
    // second drags it from 2 to 3.
    EXPECT_THAT(game.Board(), BoardIs({{++place, 1}}));
  }
}

TEST_F(Board, ANewHighestMonsterIsAnnouncedAfterItsAnimationAndHoldsTheBoard) {
  game.Start(Save().Place(1, 1).Place(2, 1));
  game.Drag(game.Place(1), game.Place(2));
  // The record rises with the merge itself; only the popup waits, for more than 0.3 and at most
  // 0.4 seconds after the drag.
  EXPECT_EQ(Progress().nMaxOpenMonster, 2);
  game.Run(0.3s);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  game.Run(0.1s);
  EXPECT_EQ(game.Popup(), POPUP_NEW_MONSTER);

  game.Drag(game.Place(2), game.Place(1));
  EXPECT_THAT(game.Board(), BoardIs({{2, 2}}));
}

TEST_F(Board, AGiftComesEveryMinuteOnceTheMakeButtonHasMovedOn) {
  game.Start(Save().Reached(6).Opened(6).Place(1, 6).Place(3, 6));
  game.Run(61s);
  EXPECT_THAT(game.Board(), SizeIs(2));

  // Merging the two 6s makes the first 7, and from then on gifts come.
  player.Merge(3, 1);
  ASSERT_TRUE(game.RunUntil([&] { return game.Board().size() == 2; }));
  // The gift keeps to the full minutes of the running count and does not wait a minute from the
  // merge.
  EXPECT_EQ(game.Scene().nTickCnt, 120);
  EXPECT_THAT(game.Board(), BoardIs({{1, 7}, {2, -1}}));
}

TEST_F(Board, EveryFourthGiftOffersAGradeUpAndTheThirdExplainsTheTrashCan) {
  Save save = Save().Reached(12);
  for (int place = 1; place <= 5; ++place) save.Gift(place, 5);
  game.Start(save);
  for (int place = 1; place <= 5; ++place) {
    SCOPED_TRACE(place);
    game.Tap(game.Place(place));
    // The offers are four gifts apart, counted from the first: 1, then 5.
    EXPECT_EQ(game.Popup() == POPUP_GRADE_UP, place == 1 || place == 5);
    EXPECT_EQ(game.ShowsText("trash"), place == 3);
    game.Run(0.6s);
    // With no popup up, the back key would open the finish popup instead.
    if (Helper().bPopupShow) game.Back();
    EXPECT_EQ(game.Board()[place], 5);
  }
  ExpectAtRest(game);
}

TEST_F(Board, TheMakeButtonBuysAtARisingPriceAndFollowsThePurse) {
  game.Start(Save().Coins(150).Place(1, 1));
  game.Tap(game.MakeButton());
  EXPECT_THAT(game.Board(), BoardIs({{1, 1}, {2, 1}}));
  EXPECT_EQ(Money().nCoin, 50);
  // 100 times the growth of 1.10333 for kind 1. The 50 coins left are too few for it, so the next
  // tap must fail.
  EXPECT_NEAR(BuyPrice(Kind(1)), 110.33, 0.01);

  game.Tap(game.MakeButton());
  EXPECT_THAT(game.Board(), SizeIs(2)) << "it is grey";
  // The two monsters dig meanwhile, and the button has to come alive again without a touch.
  game.Run(15s);
  game.Tap(game.MakeButton());
  EXPECT_THAT(game.Board(), SizeIs(3));
}

TEST(MakePrices, GrowByBand) {
  // The pairs 27 and 28, 39 and 40, and 69 and 70 stand on both sides of a change of band.
  const std::pair<int, double> growths[]{{1, 1.10333},  {27, 1.15870}, {28, 1.05},
                                         {39, 1.05},    {40, 1.1},     {69, 1.1},
                                         {70, 1.17778}, {72, 1.175},   {90, 1.19375}};
  for (const auto& [monster, growth] : growths)
    EXPECT_NEAR(MakePriceGrowth(monster), growth, 1e-5) << monster;
}

TEST(Buying, IsRefusedWithAReasonAndTakesNothing) {
  const struct {
    const char* reason;
    Save save;
    std::function<void()> meanwhile = [] {};
  } cases[]{{"need_place", FullBoard()},
            {"need_place", FullBoard(), [] { Settings().tuto_num = TUTO_FIRST_MAKE; }},
            {"need_open", Save().Reached(7)},
            {"need_coin", Save(), [] { Money().nCoin = 99; }}};
  for (const auto& [reason, save, meanwhile] : cases) {
    SCOPED_TRACE(reason);
    Game game;
    game.Start(save);
    // Applied to the running game, and before the snapshot, so that its own changes do not count
    // as something taken.
    meanwhile();
    const auto before = std::pair(game.Board(), Money().nCoin);
    game.Tap(game.MakeButton());
    EXPECT_TRUE(game.ShowsText(reason));
    EXPECT_THAT(game.Heard(), Contains("lock_btn.wav"));
    EXPECT_EQ(std::pair(game.Board(), Money().nCoin), before);
  }
}

TEST_F(Board, WithFourKindsUnopenedAPurchaseComesWithAReminder) {
  // Kinds 2 to 5 are unopened. The purchase still goes through, unlike with Reached(7) above,
  // where six are.
  game.Start(Save().Reached(5));
  player.Buy();
  EXPECT_TRUE(game.ShowsText("need_open"));
  EXPECT_THAT(game.Board(), BoardIs({{1, 1}}));
}

TEST(DamagedBoards, PlayOnWithoutTheMonstersThatDoNotExist) {
  for (const int highest : {INT_MIN, -1, 0, 91, INT_MAX}) {
    SCOPED_TRACE(highest);
    Game game;
    // Kinds run from 1 to 90, so the records on places 1 and 2 name none and must vanish.
    Save save = Save().Reached(90).Opened(90).Coins(1e70).Place(1, 91).Gift(2, -4).Place(3, 1);
    game.Start(save.With([=] { Progress().nMaxOpenMonster = highest; }));
    EXPECT_THAT(game.Board(), BoardIs({{3, 1}}));
    game.Tap(game.MakeButton());
    // Only the places are compared, since the kind bought is not the point: the purchase goes to
    // place 1, which the bad record no longer holds.
    EXPECT_THAT(game.Board(), ElementsAre(Key(1), Key(3)));
    game.Drag(game.Place(3), game.Place(1));
    game.Run(3s);
  }
}

TEST(Layouts, PutTheBoardTheListAndTheButtonsInTheirPlaces) {
  const struct {
    bool reduced, tall;
    int places;
    Vec2 firstPlace, lastPlace;  // Their lower-left corners.
    // A tall screen lifts the board and the foot of the list by 33, as from 284 to 317 and from
    // 395 to 428.
    float listY, listHeight, buttonsY, headsUpY;
  } cases[]{{false, false, 13, {1, 284}, {409, 100}, 395, 460, 1, 0},
            {true, false, 8, {52, 189}, {409, 97}, 300, 460, 1, -95},
            {false, true, 13, {1, 317}, {409, 133}, 428, 527, 29, -41},
            {true, true, 8, {52, 222}, {409, 130}, 333, 527, 29, -126}};
  for (const auto& layout : cases) {
    SCOPED_TRACE(Message() << "reduced " << layout.reduced << ", tall " << layout.tall);
    Game game({.tallScreen = layout.tall});
    // One place stays free, so the first purchase below fits and the second is refused.
    game.Install(FullBoard(layout.places - 1).Level(1, 50).Gems(1));
    game.Launch();
    Ads().Ad_Show_Ok = layout.reduced;  // The intro's first frame always clears it.
    game.PassIntro();

    const Main& scene = game.Scene();
    EXPECT_EQ(scene.PlaceSprite(1)->Position(), layout.firstPlace);
    EXPECT_EQ(scene.PlaceSprite(layout.places)->Position(), layout.lastPlace);
    EXPECT_FALSE(scene.PlaceSprite(layout.places + 1));
    EXPECT_NEAR(game.MakeButton().y, game.Place(layout.places).y, 3);
    EXPECT_EQ(Helper().rtScrollArea.Bottom(), layout.listY);
    EXPECT_EQ(Helper().rtScrollArea.size.height, layout.listHeight);
    EXPECT_EQ(scene.pBattleBtn->Bounds().Bottom(), layout.buttonsY);
    EXPECT_EQ(scene.pTopLayer->Position().y, layout.headsUpY);

    game.Tap(game.MakeButton());
    game.Tap(game.MakeButton());
    EXPECT_TRUE(game.ShowsText("need_place"));
    // Closes the refusal, which would otherwise hold off the drag.
    game.Back();
    game.Drag(game.Place(layout.places), game.Trash());
    EXPECT_THAT(game.Board(), SizeIs(layout.places - 1));

    game.TapButton("Main_Battle_Btn.png");
    EXPECT_GT(Game::CentreOf(*game.FindButton("Battle_Start_Bt.png")).y, 40);
    game.TapButton("Battle_Start_Bt.png");
    game.AwaitPopup(POPUP_BATTLE_RESULT);
    EXPECT_TRUE(scene.bBattleWin);
  }
}

}  // namespace
}  // namespace grim
