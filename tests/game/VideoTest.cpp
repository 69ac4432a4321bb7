// The time between a video button and the poll that pays it, when the game goes on.

#include <limits>

#include "game/PopupTest.h"
#include "services/AdManager.h"

namespace grim {
namespace {

class Video : public PopupTest {
 protected:
  // Returns with the video still out. What it pays is decided when the test calls EndVideo, or
  // when the game gives up waiting.
  void StartVideoFor(POPUP_TYPE type) {
    Open(type);
    TapVideo();
  }
};

TEST_F(Video, PaysItsOwnOfferWhateverOpensMeanwhile) {
  game.Start(Town());
  StartVideoFor(POPUP_SPEED_BOOST);
  Open(POPUP_OFFLINE_BONUS);
  game.EndVideo(true);
  EXPECT_TRUE(Progress().bSpeedUp);
  // The open popup's coins are untouched: the video pays for the popup that started it, not for
  // the one on top.
  EXPECT_THAT(Money().nCoin, About(0));
  TapRight();
  EXPECT_THAT(Money().nCoin, About(kOfflineCoins));
}

// The video triples what its popup showed, up to the limit; an absence that ends while it plays is
// offered on its own.
TEST_F(Video, TheWelcomeBackVideoTriplesWhatItsPopupShowed) {
  game.Start(Town());
  game.Leave(3h);
  game.AwaitPopup(POPUP_OFFLINE_BONUS);
  // Three hours away are 10800 seconds, but only 7200 count.
  ASSERT_EQ(Progress().nSecForOffline, 7200);
  const double shown = Progress().OFFLINE_Money;
  TapVideo();
  // This absence falls within the video and must not change what the video triples.
  game.Leave(15min);
  game.EndVideo(true);
  EXPECT_THAT(Money().nCoin, About(3 * shown));
  game.AwaitPopup(POPUP_OFFLINE_BONUS, 3s);
  EXPECT_EQ(Progress().nSecForOffline, 900);
  game.Run(3s);
  TapRight();
  // The second absence is offered untripled: 900 of 7200 seconds is one eighth of what was shown
  // first.
  EXPECT_THAT(Money().nCoin, About(3 * shown + shown / 8));
}

TEST_F(Video, EvolvesItsOwnMonster) {
  game.Start(Town().Opened(2).Level(2, 100));
  StartVideoFor(POPUP_EVOLUTION);
  // Row 1 already has its video out, so its button opens nothing, while row 2 still works.
  game.TapRowButton(1, "Evolution_Btn.png");
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  game.TapRowButton(2, "Evolution_Btn.png");
  game.AwaitPopup(POPUP_EVOLUTION);
  game.EndVideo(true);
  EXPECT_TRUE(Kind(1).bEvolution);
  EXPECT_FALSE(Kind(2).bEvolution);
  // The popup for row 2 has stayed open and can still be accepted.
  TapRight();
  EXPECT_TRUE(Kind(2).bEvolution);
}

TEST_F(Video, AnEvolutionThatEndsUnderAnotherPopupIsShownOnceThatOneCloses) {
  game.Start(Town().Opened(2).Level(2, 100));
  StartVideoFor(POPUP_EVOLUTION);
  game.TapRowButton(2, "Evolution_Btn.png");
  game.AwaitPopup(POPUP_EVOLUTION);
  game.EndVideo(true);
  // The finished evolution must wait, however long the other popup stays open.
  game.Run(3s);
  EXPECT_EQ(game.Popup(), POPUP_EVOLUTION);
  game.Back();
  game.AwaitPopup(POPUP_EVOLUTION_DONE, 2s);
  // The notice names the monster whose video ended, not the one whose popup was just closed.
  EXPECT_EQ(game.Scene().nPopupMonId, 1);
  TapRight();
  game.Run(3s);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
}

TEST_F(Video, TheWaveResultDoesNotComeBackWhileItsVideoIsOut) {
  game.Start(Town());
  StartVideoFor(POPUP_BATTLE_RESULT);
  const auto reopens = [&] { return game.Popup() != POPUP_NONE; };
  // An uncollected result might be offered again; while its video is out it must not be.
  EXPECT_FALSE(game.RunUntil(reopens, 35s));
  game.EndVideo(true);
  EXPECT_FALSE(game.RunUntil(reopens, 5s));
  // The fight takes 1 gem and the video doubles the wave's 3 gems to 6, paid once.
  EXPECT_EQ(Money().nCash, kGems - 1 + 6);
  EXPECT_EQ(Money().nDevil, 20);
  EXPECT_EQ(Progress().bBattleCnt, 2);
}

TEST_F(Video, ASecondOneMustWaitForTheFirst) {
  game.Start(Town());
  StartVideoFor(POPUP_GRADE_UP);
  // The first video is unanswered, so this one is refused, but its popup stays open for a later
  // try.
  StartVideoFor(POPUP_SPEED_BOOST);
  EXPECT_TRUE(game.ShowsText("ad_error"));
  game.EndVideo(true);
  EXPECT_EQ(game.Board()[kGiftPlace], 14);
  EXPECT_FALSE(Progress().bSpeedUp);

  game.Run(3s);
  // The same popup works once the first video is settled.
  TapVideo();
  game.EndVideo(true);
  EXPECT_TRUE(Progress().bSpeedUp);
  EXPECT_EQ(Ads().CntForReward, 2);
}

// The host never says that the video ended: it is given up after a while, or when the game comes
// back from the background without an answer.
class UnansweredVideo : public Video, public WithParamInterface<bool> {};

TEST_P(UnansweredVideo, IsTakenForSkippedAndItsLateAnswerPaysNothing) {
  game.Start(Town());
  StartVideoFor(POPUP_BATTLE_RESULT);
  const auto givenUp = [] { return !Helper().bVideoPlaying; };
  if (GetParam()) {
    // The two checks together place the giving up between 3.9 and 5.4 seconds after the return.
    game.Leave(30s);
    EXPECT_FALSE(game.RunUntil(givenUp, 3.9s)) << "the host has a few seconds to answer";
    EXPECT_TRUE(game.RunUntil(givenUp, 1.5s));
  } else {
    // Without a return the limit lies between 100 and 125 seconds.
    EXPECT_FALSE(game.RunUntil(givenUp, 100s)) << "long enough for any real video";
    EXPECT_TRUE(game.RunUntil(givenUp, 25s));
  }
  // Giving up pays the plain reward, 3 gems and 10 devils, as if the video had been declined.
  EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(kGems - 1 + 3, 10));
  EXPECT_FALSE(game.Has(TAG_BATTLE_PANEL));

  // The late answer must neither add the doubled reward nor count as a watched video.
  game.EndVideo(true);
  game.Run(3s);
  EXPECT_EQ(std::pair(Money().nCash, Money().nDevil), std::pair(kGems - 1 + 3, 10));
  EXPECT_EQ(Ads().CntForReward, 0);

  // Giving up must also free the way for the next video.
  StartVideoFor(POPUP_SPEED_BOOST);
  EXPECT_FALSE(game.ShowsText("ad_error"));
  game.EndVideo(true);
  EXPECT_TRUE(Progress().bSpeedUp);
}

INSTANTIATE_TEST_SUITE_P(Video, UnansweredVideo, Bool(), [](const TestParamInfo<bool>& away) {
  return away.param ? "BackFromTheBackground" : "TimedOut";
});

// A phone's host plays the video over the game and may only say so once the game is back.
TEST_F(Video, IsPaidWhenTheHostAnswersAMomentAfterTheGameIsBack) {
  game.Start(Town());
  StartVideoFor(POPUP_SPEED_BOOST);
  game.Leave(30s);
  // Three seconds are within the time that a return leaves the host to answer.
  game.Run(3s);
  game.EndVideo(true);
  EXPECT_TRUE(Progress().bSpeedUp);

  game.Run(3s);
  StartVideoFor(POPUP_GRADE_UP);
  // Two returns of three seconds add up to six, more than one allowance, so the wait must start
  // afresh each time.
  for (int trip = 0; trip < 2; ++trip) {
    game.Leave(30s);
    game.Run(3s);
  }
  game.EndVideo(true);
  EXPECT_EQ(game.Board()[kGiftPlace], 14) << "each return has its own few seconds";
  EXPECT_EQ(Ads().CntForReward, 2);
}

TEST_F(Video, TheGiftStaysPutUntilItsGradeUpIsSettled) {
  game.Start(Town().Gift(12, 9).Place(11, 10));
  StartVideoFor(POPUP_GRADE_UP);
  // While the video is out the gift can be neither opened, thrown away nor merged with another
  // monster.
  game.Tap(game.Place(kGiftPlace));
  game.Drag(game.Place(kGiftPlace), game.Trash());
  game.Drag(game.Place(11), game.Place(kGiftPlace));
  Progress().nCntUp = 4;
  // A second gift opens its own popup, and the running video must still upgrade the first one.
  game.Tap(game.Place(12));
  game.AwaitPopup(POPUP_GRADE_UP);
  game.EndVideo(true);
  game.Back();
  // The town may hold more than this, so only the three places concerned are compared.
  EXPECT_THAT(game.Board(), IsSupersetOf({Pair(11, 10), Pair(12, 9), Pair(kGiftPlace, 14)}));
  EXPECT_EQ(DrawnOn(12), 9);
  EXPECT_THAT(Money().nCoin, About(0));
}

TEST_F(Video, ARoulettePrizeWithNoRoomForItsPopupIsPaidAtOnce) {
  game.Start(Town());
  StartVideoFor(POPUP_BONUS);
  // The shop takes the screen, so the prize cannot be shown when the video ends.
  game.TapButton("Main_Shop_Btn.png");
  game.EndVideo(true);
  game.Run(3s);
  game.Back();
  game.Run(3s);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  EXPECT_GT(game.Scene().nRouletteSlot, 0);
  // The prize may be gems or devils, so the two are added: slot 2, for example, pays 5 * 2 = 10 of
  // one of them.
  EXPECT_EQ(Money().nCash + Money().nDevil, kGems + 5 * game.Scene().nRouletteSlot);
}

TEST_F(Video, PrizesThatWereOutWhenTheGameClosedAreOfferedAgain) {
  game.Start(Town());
  for (const POPUP_TYPE type : {POPUP_OFFLINE_BONUS, POPUP_NEW_MONSTER}) {
    StartVideoFor(type);
    // The prize is neither paid nor refused yet, so the next start must offer it again.
    game.Restart();
    game.AwaitPopup(type, 3s);
    TapRight();
    game.Run(3s);
  }
  // Each prize is paid once and untripled: the offline coins, and twice kind 21's MakePrice for
  // the new monster.
  EXPECT_THAT(Money().nCoin, About(kOfflineCoins + 2 * Kind(21).MakePrice));
  EXPECT_EQ(game.Popup(), POPUP_NONE);
}

TEST_F(Video, OfflineCoinsThatTheRoulettePutOffComeBack) {
  game.Start(Town());
  Open(POPUP_BONUS);
  SetOfflineCoinsAside();
  TapVideo();
  game.Run(3s);
  game.EndVideo(true);
  game.AwaitPopup(POPUP_BONUS_RESULT, 1s);
  TapRight();
  // The coins set aside wait until the roulette's own result has been collected.
  game.AwaitPopup(POPUP_OFFLINE_BONUS, 4s);
}

TEST_F(Video, OneThatNoPopupStartedPaysNothingAndBringsTheMusicBack) {
  game.Start(Town());
  Open(POPUP_SPEED_BOOST);
  // Paused by hand, so that the last check can tell whether the end of the video resumes it.
  game.GetRig().GetAudio().musicPaused = true;
  AdManager::getInstance().nAdType = 3;
  AdManager::getInstance().ShowVideoAd(0);
  // The host must hear of one video only, although two were asked for.
  AdManager::getInstance().ShowVideoAd(1);
  game.EndVideo(true);
  EXPECT_THAT(game.host.calls["ShowVideoAd"], ElementsAre(ElementsAre("3")));
  EXPECT_FALSE(Progress().bSpeedUp);
  EXPECT_EQ(Ads().CntForReward, 0);
  EXPECT_FALSE(game.GetRig().GetAudio().musicPaused);
}

TEST_F(Video, TenWatchedOnesPayThirtyGemsOnce) {
  // One short of ten, so the reward button is not there until this video has been watched.
  game.Start(Town().With([] { Ads().CntForReward = 9; }));
  Open(POPUP_EVOLUTION);
  EXPECT_EQ(game.FindButton("Pop_Reward_Btn.png"), nullptr);
  TapVideo();
  game.EndVideo(true);
  game.AwaitPopup(POPUP_EVOLUTION_DONE);
  EXPECT_TRUE(game.Shows("10 / 10"));
  TapRight();

  // The count is shared between popups: another kind shows the same 10 and can pay it out.
  Open(POPUP_BONUS_RESULT);
  EXPECT_TRUE(game.Shows("10 / 10"));
  game.TapButton("Pop_Reward_Btn.png");
  EXPECT_EQ(Money().nCash, kGems + 30);
  // Collecting sets the count back to zero and takes the button away, so the 30 gems cannot be
  // collected twice.
  EXPECT_TRUE(game.Shows("0 / 10"));
  EXPECT_EQ(game.FindButton("Pop_Reward_Btn.png"), nullptr);
  EXPECT_EQ(game.Popup(), POPUP_BONUS_RESULT);
}

TEST_F(Video, TheCountOfFullScreenAdvertisementsWraps) {
  game.Start();
  AdManager& ads = AdManager::getInstance();
  // The count goes up to 8,999,999 and then starts again at 1. The largest int must wrap as well,
  // without first being raised beyond its range.
  for (const auto& [before, after] :
       {std::pair{8'999'998, 8'999'999}, {8'999'999, 1}, {std::numeric_limits<int>::max(), 1}}) {
    Ads().nAdcnt = before;
    ads.SetFullAdForGame(true);
    ads.ShowFullAdForAfterGame();
    // One arming is good for one advertisement, so this second call must not raise the count.
    ads.ShowFullAdForAfterGame();
    EXPECT_EQ(Ads().nAdcnt, after);
  }
}

}  // namespace
}  // namespace grim
