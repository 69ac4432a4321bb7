/*
 * Opens the main popups of a prepared town as a player would, and checks what each way of leaving
 * them pays, costs and saves. PopupTest supplies the town, Open to reach a popup, and TapVideo and
 * TapRight to answer it. The parameterised tests send a popup through four exits, and the others
 * each pin down a single rule, such as which popup may cover which or when an owed reward comes.
 * Sums start from the town's 100 gems and no coins. The last two tests check the reward tables
 * without starting a game.
 */
#include "game/PopupTest.h"

#include "common/BuildSettings.h"
#include "data/Rewards.h"
#include "engine/Engine.h"

namespace grim {
namespace {

using Popups = PopupTest;

enum class Way { kRightButton, kWatchedVideo, kSkippedVideo, kBackKey };

// Each way out of a popup, tried on every kind that has it.
class WaysOut : public PopupTest, public WithParamInterface<Way> {
 protected:
  // The popup closes as soon as the video starts, before anyone knows whether it will be watched
  // to the end. Only a whole video then adds to CntForReward.
  void Leave() {
    if (GetParam() == Way::kRightButton) return TapRight();
    if (GetParam() == Way::kBackKey) return game.Back();
    TapVideo();
    EXPECT_EQ(game.Popup(), POPUP_NONE);
    game.EndVideo(Watched());
    EXPECT_EQ(Ads().CntForReward, Watched() ? 1 : 0);
  }

  bool Watched() const { return GetParam() == Way::kWatchedVideo; }
  bool TakesOffer() const { return Watched() || GetParam() == Way::kRightButton; }
  // Only the right-hand button spends gems. With a price of 8 it leaves 92, while the other three
  // ways leave 100.
  int GemsAfter(int price) const { return GetParam() == Way::kRightButton ? kGems - price : kGems; }
};

TEST_P(WaysOut, ANewMonsterAlwaysPaysAndIsSavedWithinASecond) {
  game.Start(Town().With([] { Progress().nDAL = 2; }));
  Open(POPUP_NEW_MONSTER);
  EXPECT_TRUE(game.Shows("+6"));
  // The score is sent when the popup opens, so it does not depend on the way out.
  EXPECT_THAT(game.host.calls["RecordScore"], ElementsAre(ElementsAre("21", LEADERBOARD_ID)));
  Leave();
  EXPECT_TRUE(game.ShowsText("reward_done"));

  // The kill comes one second after the reward, and everything below is read after the new launch,
  // so it can only come from the save.
  game.Run(1s);
  game.Kill();
  game.Launch();
  // A whole video doubles the coins and the gems alike: 100 gems become 106 without it and 112
  // with it.
  const int factor = Watched() ? 2 : 1;
  EXPECT_THAT(Money().nCoin, About(2 * Kind(21).MakePrice * 4 * factor));
  EXPECT_EQ(Money().nCash, kGems + 6 * factor);
  EXPECT_TRUE(Kind(21).bReward);
}

TEST_P(WaysOut, AnEvolutionCostsEightGemsOrAVideo) {
  game.Start(Town());
  // Taken before the popup opens, because an evolution changes Value itself.
  const double value = Kind(1).Value;
  Open(POPUP_EVOLUTION);
  Leave();
  EXPECT_EQ(Kind(1).bEvolution, TakesOffer());
  EXPECT_EQ(Kind(1).Value, TakesOffer() ? 2 * value : value);
  EXPECT_EQ(Money().nCash, GemsAfter(8));
  EXPECT_EQ(game.Popup(), TakesOffer() ? POPUP_EVOLUTION_DONE : POPUP_NONE);
}

TEST_P(WaysOut, AGiftIsRevealedWithOrWithoutItsGradeUp) {
  game.Start(Town());
  Open(POPUP_GRADE_UP);
  Leave();
  // Refusing the offer does not lose the gift: it still holds monster 10, and the grade-up makes
  // it 14. The board and the badge are checked apart, as the badge reads 0 while the box is still
  // drawn.
  const int monster = TakesOffer() ? 14 : 10;
  EXPECT_EQ(game.Board()[kGiftPlace], monster);
  EXPECT_EQ(DrawnOn(kGiftPlace), monster);
  EXPECT_EQ(Money().nCash, GemsAfter(6));
}

TEST_P(WaysOut, ABoostRunsItsLengthAndMakesTheNextLonger) {
  game.Start(Town());
  Open(POPUP_SPEED_BOOST);
  EXPECT_TRUE(game.Shows("Lv.1 : 03:00"));
  Leave();
  EXPECT_EQ(Progress().bSpeedUp, TakesOffer());
  EXPECT_EQ(Money().nCash, GemsAfter(6));
  if (!TakesOffer()) return;

  // The 03:00 on offer is 180 seconds, of which one may already have run off.
  EXPECT_THAT(Progress().nSpeedTime, AnyOf(179, 180));
  game.TapButton("Main_Speed_Btn.png");
  EXPECT_TRUE(game.ShowsText("already_speed"));
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  // Cuts the boost down to its last second, so that it runs out within the next three and the
  // popup can open again.
  Progress().nSpeedTime = 1;
  game.Run(3s);
  Open(POPUP_SPEED_BOOST);
  EXPECT_TRUE(game.Shows("Lv.2 : 03:10"));
}

TEST_P(WaysOut, OfflineCoinsAlwaysPayOnce) {
  game.Start(Town().With([] { Progress().nDAL = 1; }));
  Open(POPUP_OFFLINE_BONUS);
  EXPECT_TRUE(game.Shows("+1.00T"));
  EXPECT_TRUE(game.Shows("45/120min"));
  Leave();
  game.Run(5s);
  // The 1e12 coins on show pay 2e12, or three times that after a whole video. The five seconds
  // before this would reveal a second payment or a popup that came back.
  EXPECT_THAT(Money().nCoin, About(kOfflineCoins * (Watched() ? 6 : 2)));
  EXPECT_EQ(game.Popup(), POPUP_NONE);
}

TEST_P(WaysOut, AWonWaveAlwaysPaysAndEndsTheBattle) {
  game.Start(Town());
  Open(POPUP_BATTLE_RESULT);
  EXPECT_TRUE(game.Shows("WIN") && game.Shows("+10") && game.Shows("+3"));
  Leave();
  const int factor = Watched() ? 2 : 1;
  // The battle itself takes one gem, so 100 becomes 99 and then 102, or 105 with the video.
  EXPECT_EQ(Money().nCash, kGems - 1 + 3 * factor);
  EXPECT_EQ(Money().nDevil, 10 * factor);
  EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));
  EXPECT_TRUE(game.Shows("BATTLE 2"));
}

// The names go by position, so they must stay in the order of the Values list below.
std::string NameOf(const TestParamInfo<Way>& way) {
  constexpr std::array kNames{"RightButton", "WatchedVideo", "SkippedVideo", "BackKey"};
  return kNames[way.index];
}

INSTANTIATE_TEST_SUITE_P(Popups, WaysOut,
                         Values(Way::kRightButton, Way::kWatchedVideo, Way::kSkippedVideo,
                                Way::kBackKey),
                         NameOf);

TEST_F(Popups, TheRouletteNeedsAWholeVideoAndPaysTheSlotThatItLights) {
  game.Start(Town());
  Open(POPUP_BONUS);
  TapVideo();
  game.EndVideo(false);
  EXPECT_EQ(game.Popup(), POPUP_NONE);

  // The prize is paid on leaving the result, not when it shows, and the back key pays it just as
  // the button does. Slot 3 gives 15 gems and slot 4 gives 20 devils, so gems and devils are
  // counted together.
  for (const bool byBackKey : {false, true}) {
    const int before = Money().nCash + Money().nDevil;
    Open(POPUP_BONUS_RESULT);
    EXPECT_EQ(Money().nCash + Money().nDevil, before);
    const int prize = 5 * game.Scene().nRouletteSlot;
    EXPECT_TRUE(
        game.FindLabel("+" + std::to_string(prize), game.FindPicture("Shopicon_dailypack.png")));
    byBackKey ? game.Back() : TapRight();
    EXPECT_EQ(Money().nCash + Money().nDevil, before + prize);
    game.Run(3s);
  }
}

TEST_F(Popups, OnlyOffersHaveACloseButtonAndItCostsNothing) {
  game.Start(Town());
  for (const POPUP_TYPE type : {POPUP_EVOLUTION, POPUP_GRADE_UP, POPUP_SPEED_BOOST, POPUP_BONUS}) {
    Open(type);
    game.TapButton("Close_btn.png");
    EXPECT_EQ(game.Popup(), POPUP_NONE) << type;
  }
  // Checked before the second loop, whose popups pay out and whose battle costs a gem.
  EXPECT_EQ(Money().nCash, kGems);
  for (const POPUP_TYPE type :
       {POPUP_NEW_MONSTER, POPUP_OFFLINE_BONUS, POPUP_BONUS_RESULT, POPUP_BATTLE_RESULT}) {
    Open(type);
    EXPECT_EQ(game.FindButton("Close_btn.png"), nullptr) << type;
    TapRight();
    game.Run(3s);
  }
}

TEST_F(Popups, AnOfferStaysOpenWhenAGemOrTheVideoIsMissing) {
  game.Start(Town());
  game.host.answers["HasVideoAd"] = "0";
  // The evolution comes last because buying it opens a further popup, which is dealt with after
  // the loop.
  for (const auto& [type, price] :
       {std::pair{POPUP_GRADE_UP, 6}, {POPUP_SPEED_BOOST, 6}, {POPUP_EVOLUTION, 8}}) {
    SCOPED_TRACE(type);
    // One gem short, then exactly enough: an offer at 6 refuses 5 gems and takes 6, leaving none.
    // Each refusal puts a notice over the offer, and Back closes the notice alone.
    Money().nCash = price - 1;
    Open(type);
    TapVideo();
    EXPECT_TRUE(game.ShowsText("ad_error"));
    game.Back();
    TapRight();
    EXPECT_TRUE(game.ShowsText("need_cash"));
    game.Back();
    EXPECT_EQ(game.Popup(), type);

    ++Money().nCash;
    TapRight();
    EXPECT_EQ(Money().nCash, 0);
  }
  game.AwaitPopup(POPUP_EVOLUTION_DONE);
  TapRight();
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  EXPECT_THAT(game.host.calls["ShowVideoAd"], IsEmpty());
}

// Whether a drag on the list moves it.
bool ListScrolls(Game& game) {
  // The drag starts 60 below the top of the list and ends at its edge. Row 1 must rise by more
  // than 1, so a tiny shift does not count as scrolling.
  const Node& row = *game.Scene().Row(1);
  const float before = Game::CentreOf(row).y;
  const Vec2 start{Helper().rtScrollArea.Centre().x, Helper().rtScrollArea.Top() - 60};
  game.Drag(start, start + Vec2{0, 60});
  return Game::CentreOf(row).y > before + 1;
}

TEST_F(Popups, TheListStaysStillUnderAnOfferThatRefusedAPress) {
  game.Start(Town());
  game.host.answers["HasVideoAd"] = "0";
  // One gem less than the evolution costs, so the button is refused like the video.
  Money().nCash = 7;
  const auto listScrolls = [&] { return ListScrolls(game); };
  Open(POPUP_EVOLUTION);
  for (const auto& press : {std::function<void()>{[&] { TapVideo(); }}, {[&] { TapRight(); }}}) {
    press();
    game.Back();
    EXPECT_EQ(game.Popup(), POPUP_EVOLUTION);
    EXPECT_FALSE(listScrolls());
  }
  game.Back();
  EXPECT_TRUE(listScrolls());
}

TEST_F(Popups, TheListScrollsAgainOnceTheLastOfTwoCloses) {
  game.Start(Town().Wave(2));
  Open(POPUP_SPEED_BOOST);
  // The share event's notice opens over the offer. No tap reaches the offer now, but whatever
  // closes it first must leave the notice in charge.
  game.TapButton("Event_Candy.png");
  game.Scene().ClosePopupForMain();
  ASSERT_EQ(game.Popup(), POPUP_NONE);
  // No main popup is open any more, yet the notice must still hold the list. Only closing the
  // notice as well frees it.
  EXPECT_FALSE(ListScrolls(game));
  game.Back();
  EXPECT_TRUE(ListScrolls(game));
}

TEST_F(Popups, NothingAnswersWhileTheButtonsFadeIn) {
  game.Start(Town().With([] { Ads().CntForReward = 10; }));
  // Open would wait until the buttons are ready, so the popup is opened by a bare tap and pressed
  // at once.
  game.TapButton("Main_Speed_Btn.png");
  TapRight();
  TapVideo();
  game.TapButton("Close_btn.png");
  game.TapButton("Pop_Reward_Btn.png");
  game.Back();
  EXPECT_EQ(game.Popup(), POPUP_SPEED_BOOST);
  EXPECT_EQ(Money().nCash, kGems);
}

TEST_F(Popups, OneAtATimeEvenAfterTheShareEventWasBackedOutOf) {
  game.Start(Town().Wave(2));
  Open(POPUP_SPEED_BOOST);
  game.TapButton("Main_Bonus_Btn.png");
  game.TapButton("Event_Candy.png");
  // Closes the notice only. The boost offer is still open beneath it, so the bonus and battle
  // buttons must go on being refused.
  game.Back();
  game.TapButton("Main_Bonus_Btn.png");
  game.TapButton("Main_Battle_Btn.png");
  EXPECT_EQ(game.Popup(), POPUP_SPEED_BOOST);
  EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));
  game.Back();
  EXPECT_EQ(game.Popup(), POPUP_NONE);
}

TEST_F(Popups, EachTipComesOnceAndOnlyAfterTheTutorial) {
  game.Start(Town().Tutorial(TUTO_BATTLE).With([] {
    Settings().bSpeedFirst = Settings().bBonusFirst = Settings().bItemFirst = false;
  }));
  const auto showsTip = [&](const char* button, const char* tip) {
    game.TapButton(button);
    // Read before the wait, which gives the popup's buttons time to answer the close tap.
    const bool shown = game.ShowsText(tip);
    game.Run(3s);
    game.TapButton("Close_btn.png");
    return shown;
  };
  for (const auto& [button, tip] : {std::pair{"Main_Speed_Btn.png", "tuto_speed"},
                                    {"Main_Bonus_Btn.png", "tuto_bonus"},
                                    {"Main_Shop_Btn.png", "tuto_item"}}) {
    Settings().tuto_num = TUTO_BATTLE;
    EXPECT_FALSE(showsTip(button, tip)) << tip;
    Settings().tuto_num = TUTO_DONE;
    EXPECT_TRUE(showsTip(button, tip)) << tip;
    EXPECT_FALSE(showsTip(button, tip)) << tip;
  }
}

TEST_F(Popups, ALostWavePaysOneDevilAndEverySecondOneCountsAnAdvertisement) {
  game.Start(Town().Wave(40));
  for (int losses = 1; losses <= 3; ++losses) {
    Open(POPUP_BATTLE_RESULT);
    EXPECT_TRUE(game.Shows("LOSE"));
    // Counted when the result opens, before it is collected: losses 1, 2 and 3 give 0, 1 and 1.
    EXPECT_EQ(Ads().nAdcnt, losses / 2);
    TapRight();
    EXPECT_EQ(Money().nDevil, losses);
    game.Run(3s);
  }
  EXPECT_EQ(Progress().bBattleCnt, 40);
  EXPECT_THAT(game.host.calls["AchievementsClear"], IsEmpty());
}

TEST_F(Popups, TheTenthWaveClearsItsAchievement) {
  game.Start(Town().Wave(10).Opened(20).Level(20, 100));
  Open(POPUP_BATTLE_RESULT);
  TapRight();
  EXPECT_EQ(Money().nDevil, 19);
  // Achievement numbers start at 1 and this array at 0, so achievement 11, for wave 10, is at
  // index 10.
  EXPECT_THAT(game.host.calls["AchievementsClear"], ElementsAre(ElementsAre(ACHIEVEMENT_IDS[10])));
}

TEST_F(Popups, TheLastEvolutionRevealsTheEnding) {
  game.Start(Save::Finished().With([] { Kind(89).bEvolution = Kind(90).bEvolution = false; }));
  for (const int monster : {89, 90}) {
    // On the second pass monster 89 has already evolved, so this also shows that one of the two is
    // not enough.
    EXPECT_FALSE(game.ShowsText("ending_ment"));
    game.TapRowButton(monster, "Evolution_Btn.png");
    game.AwaitPopup(POPUP_EVOLUTION);
    EXPECT_TRUE(game.Shows("x10"));
    TapRight();
    game.AwaitPopup(POPUP_EVOLUTION_DONE);
    game.TapButton("Close_btn.png");
  }
  EXPECT_TRUE(game.ShowsText("ending_ment"));
}

using OwedReward = PopupTest;

TEST_F(OwedReward, ComesAfterThePopupThatWasInItsWay) {
  game.Start(Save().Reached(8).Place(1, 8).Place(2, 8));
  game.Drag(game.Place(1), game.Place(2));
  // Opened straight after the merge, before the reward for monster 9 can show. The reward then has
  // to wait until this popup is closed.
  Open(POPUP_BONUS);
  game.Run(3s);
  game.Back();
  game.AwaitPopup(POPUP_NEW_MONSTER, 2s);
  TapRight();
  game.Run(5s);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  EXPECT_EQ(Money().nCash, 6);
  EXPECT_THAT(game.host.calls["AchievementsClear"], ElementsAre(ElementsAre(ACHIEVEMENT_IDS[0])));
}

TEST_F(OwedReward, ComesAfterARestartAndMovesTheTutorialOnForGood) {
  game.Start(Save().Tutorial(TUTO_MERGE).Place(1, 1).Place(2, 1));
  game.Drag(game.Place(1), game.Place(2));
  game.AwaitPopup(POPUP_NEW_MONSTER);
  // The reward was shown but not taken, so the next start has to offer it again.
  game.Restart();
  game.AwaitPopup(POPUP_NEW_MONSTER, 2s);
  TapRight();
  EXPECT_TRUE(game.ShowsText("tuto4"));

  game.Kill();
  game.Launch();
  EXPECT_GT(TutorialStep(), TUTO_MERGE);
}

// Collecting would never mark such an entry, and the popup would be back every second.
TEST_F(OwedReward, NoneIsOwedForASecondEntryOfAKindOrANumberThatNamesNothing) {
  game.Start(Save().Reached(5).With([] {
    // Reached(5) already lists a 3, so this one is a duplicate, and no monster has the number -1.
    for (const int number : {3, -1}) Progress().arMonsterList.push_back({.nMonId = number});
  }));
  game.Run(3s);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
}

TEST_F(OwedReward, WaitsForADragABattleAndAVideo) {
  game.Start(Town());
  // Clearing bReward makes the game owe monster 20's reward again. It must hold back for three
  // seconds while the player is busy, and come within two once finish has run. Taking it leaves
  // nothing open for the next case.
  const auto expectOwedUntil = [&](const std::function<void()>& finish) {
    Kind(20).bReward = false;
    game.Run(3s);
    EXPECT_EQ(game.Popup(), POPUP_NONE);
    finish();
    game.AwaitPopup(POPUP_NEW_MONSTER, 2s);
    TapRight();
    game.Run(3s);
  };
  game.GetRig().Press(game.Place(1));
  expectOwedUntil([&] { game.GetRig().Release(); });
  game.TapButton("Main_Battle_Btn.png");
  expectOwedUntil([&] { game.TapButton("Close_btn.png"); });
  Open(POPUP_BONUS);
  TapVideo();
  expectOwedUntil([&] { game.EndVideo(false); });
}

TEST_F(OwedReward, DoesNotCutTheMergeShort) {
  game.Start(Town());
  game.GetRig().Press(game.Place(6));
  game.GetRig().Move(game.Place(7));
  game.RunUntil([&] { return game.Scene().nTickCnt == 2; });
  // The release comes late in the tick, so that tick 3 falls within the quarter second after it,
  // while the merge is still under way. The reward must let that tick pass and come shortly after.
  game.Run(0.9s);
  game.GetRig().Release();
  game.Run(0.25s);
  EXPECT_EQ(game.Scene().nTickCnt, 3);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  game.AwaitPopup(POPUP_NEW_MONSTER, 1s);
}

// What is won is the player's from the moment that it shows, however the game ends.
TEST_F(OwedReward, AWonWaveOrRoulettePrizeOutlivesTheGameAndIsPaidOnce) {
  game.Start(Town());
  const auto launch = [&] {
    game.Launch();
    game.PassIntro();
  };
  const std::pair<POPUP_TYPE, bool> prizesAndKills[]{{POPUP_BATTLE_RESULT, true},
                                                     {POPUP_BATTLE_RESULT, false},
                                                     {POPUP_BONUS_RESULT, true},
                                                     {POPUP_BONUS_RESULT, false}};
  for (const auto& [type, killed] : prizesAndKills) {
    Open(type);
    const bool wave = type == POPUP_BATTLE_RESULT;
    const int battle = Progress().bBattleCnt;
    const Reward prize =
        wave ? WaveReward(battle, true) : RouletteReward(game.Scene().nRouletteSlot);
    // Worked out while the prize is on show but not yet paid. For the first wave that is 99 + 3
    // gems and 10 devils.
    const std::pair balances{Money().nCash + prize.gems, Money().nDevil + prize.devils};
    killed ? game.Kill() : game.Close();
    launch();
    // Nor can a new battle start in its place.
    if (wave) game.TapButton("Main_Battle_Btn.png");
    game.AwaitPopup(type, 2s);
    EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));
    TapRight();

    // There is no wait after the tap, so the payment and the end of the debt must already be
    // stored. Otherwise the next start would offer the prize again or the balance would fall
    // short.
    game.Kill();
    launch();
    game.Run(3s);
    EXPECT_EQ(game.Popup(), POPUP_NONE) << type << killed;
    EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), balances) << type << killed;
    EXPECT_EQ(Progress().bBattleCnt, wave ? battle + 1 : battle);
  }
}

using ShareEvent = PopupTest;

TEST_F(ShareEvent, PaysOnceThreeRunningSecondsAfterSharing) {
  game.Start(Town().Wave(2));
  Open(POPUP_BONUS);
  // The first five seconds pass before any sharing. The second five follow a share, but with the
  // notice open again, when the game's time stands still, so they do not count either. Two shares
  // still pay 50 gems once.
  for (int shares = 0; shares < 2; ++shares) {
    game.TapButton("Event_Candy.png");
    game.Run(5s);
    EXPECT_EQ(Money().nCash, kGems);
    game.TapCaption("share");
  }
  EXPECT_THAT(game.host.calls["ShareSNS"], SizeIs(2));
  game.Run(3.2s);
  EXPECT_TRUE(game.Shows("Thanks for sharing! You got 50 gems."));
  game.Run(3s);
  EXPECT_EQ(Money().nCash, kGems + 50);

  game.TapButton("Event_Candy.png");
  EXPECT_FALSE(game.Has(TAG_NOTIFY_POPUP));
  game.Run(3s);
  game.Back();
  Open(POPUP_BONUS);
  EXPECT_EQ(game.FindButton("Event_Candy.png"), nullptr);
}

TEST_F(ShareEvent, ClosingItPaysNothingAndLetsTheGameGoOn) {
  game.Start(Town().Wave(2));
  Open(POPUP_BONUS);
  game.TapButton("Event_Candy.png");
  game.TapButton("btn_close.png");
  EXPECT_FALSE(Engine::Get().IsPaused());
  game.Run(5s);
  EXPECT_EQ(Money().nCash, kGems);
  EXPECT_EQ(game.Popup(), POPUP_BONUS);
}

TEST_F(ShareEvent, TheCandyComesWithWaveTwoAndIsPointedAtFourTimes) {
  game.Start(Town());
  // Opening 0 is still at wave 1 and has no candy. Openings 1 to 4 show it with the pointer, and
  // opening 5 without.
  for (int opening = 0; opening <= 5; ++opening) {
    Open(POPUP_BONUS);
    const Node* candy = game.FindButton("Event_Candy.png");
    EXPECT_EQ(candy != nullptr, opening > 0);
    EXPECT_EQ(candy && candy->Child(TAG_TUTO_TOUCH), opening >= 1 && opening <= 4) << opening;
    game.Back();
    Progress().bBattleCnt = 2;
  }
}

TEST_F(ShareEvent, ItsTranslationIsNeverAFormat) {
  game.Start(Town());
  // Only the first %d gives way to the number. The other signs must come out as they are, not be
  // read as placeholders.
  game.host.rewordings["ger_reward_gem"] = "%d gems, 100%! %s%n {}";
  game.Scene().ShareReward();
  EXPECT_TRUE(game.Shows("50 gems, 100%! %s%n {}"));
}

TEST(Rewards, TheRoulettesTicketsFallIntoTheirSlots) {
  int first = 1;
  int slot = 0;
  // Each number is the last ticket of its slot, so slot 1 has tickets 1 to 300, slot 2 has 301 to
  // 550 and slot 9 just the last ten. Odd slots pay gems and even ones devils, five times the
  // slot's number.
  for (const int last : {300, 550, 750, 850, 900, 940, 970, 990, 1000}) {
    ++slot;
    EXPECT_EQ(RouletteSlotOf(first), slot);
    EXPECT_EQ(RouletteSlotOf(last), slot);
    EXPECT_EQ(RouletteReward(slot),
              slot % 2 ? Reward{.gems = 5 * slot} : Reward{.devils = 5 * slot});
    first = last + 1;
  }
  // The slots run from 1 to 9, and a number on either side of them pays nothing.
  EXPECT_EQ(RouletteReward(0), Reward{});
  EXPECT_EQ(RouletteReward(10), Reward{});
}

TEST(Rewards, EvolutionFactorsAndAchievementsChangeAtTheirEdges) {
  // The factor goes up by 2 after every 18 monsters, so 18 still has 2 and 19 has 4.
  for (const auto& [monster, factor] :
       {std::pair{1, 2}, {18, 2}, {19, 4}, {36, 4}, {37, 6}, {55, 8}, {72, 8}, {73, 10}, {90, 10}})
    EXPECT_EQ(EvolutionFactor(monster), factor) << monster;
  for (const auto& [monster, achievement] : {std::pair{9, 1}, {10, 0}, {90, 10}})
    EXPECT_EQ(MonsterAchievement(monster).value_or(0), achievement) << monster;
  // Wave 10 gives achievement 11 and wave 90 gives 19. Multiples of ten outside that range, such
  // as 0 and 100, give none, which value_or turns into 0.
  for (const auto& [wave, achievement] :
       {std::pair{-10, 0}, {0, 0}, {10, 11}, {11, 0}, {90, 19}, {100, 0}})
    EXPECT_EQ(WaveAchievement(wave).value_or(0), achievement) << wave;
}

}  // namespace
}  // namespace grim
