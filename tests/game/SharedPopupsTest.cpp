// Toasts, notices, the pause and settings popups, and the heads-up layer above them.

#include "common/Constants.h"
#include "game/GameTest.h"
#include "ui/TopLayer.h"

namespace grim {
namespace {

constexpr auto kSettingsButton = "Main_Upper_Set_Btn_on.png";

// Starts each test on a board holding a single piece. IsPlayable relies on that, because it drags
// the first piece one place on and then looks for a piece there. An empty board would give it
// nothing to read, and a neighbour already in the next place would make it pass without a move.
class InTheMainScene : public GameTest {
 protected:
  void SetUp() override { game.Start(Save().Reached(5).Place(1, 3)); }

  // Looked up on each call, since a restart from the pause form destroys the scene and puts
  // another in its place.
  Main* Scene() { return &game.Scene(); }
  // Whether the game runs and the board answers, as it must once every popup has gone.
  bool IsPlayable() {
    // A call that succeeds really moves the piece, so the next call starts from the place it
    // reached.
    const int from = game.Board().begin()->first;
    game.Drag(game.Place(from), game.Place(from + 1));
    return !Engine::Get().IsPaused() && game.Board().contains(from + 1);
  }
};

using Toasts = InTheMainScene;

TEST_F(Toasts, EachFormShowsAtOnceFadesAfterItsHoldAndGoes) {
  const struct {
    std::function<void()> show;
    int tag;
    Seconds fade;
  } forms[] = {
      {[&] { Helper().ToastPopup(Scene(), "boo", 1.5s, false); }, TAG_TOAST, 0.3s},
      {[&] { Helper().TutoToastPopup(*Scene(), "boo", 1.5s, 200); }, TAG_TOAST, 0.3s},
      {[&] { Helper().ToastPopup3(Scene(), "boo", 1.5s); }, TAG_TOAST_SUB, 0.2s},
  };
  for (const auto& [show, tag, fade] : forms) {
    show();
    // The panel goes away with its toast, so after the last wait only the tag is asked for, never
    // this reference.
    const Node& panel = *game.FindLabel("boo")->Parent();
    game.Run(fade + 1.45s);
    EXPECT_EQ(panel.Opacity(), kOpaque);
    game.Run(fade);
    ASSERT_TRUE(game.Has(tag));
    EXPECT_LT(panel.Opacity(), kOpaque / 2);
    game.Run(0.1s);
    EXPECT_FALSE(game.Has(tag));
  }
}

// The second message comes 1s into the first, which must vanish at once. After 1.5s more, the
// first would have run out long ago, so the second survives only if nothing left over from the
// first can close it.
TEST_F(Toasts, ANewMessageReplacesTheOldAndGetsItsWholeTime) {
  Helper().ToastPopup(Scene(), "first", 1s, false);
  game.Run(1s);
  Helper().ToastPopup(Scene(), "second", 1s, false);
  EXPECT_FALSE(game.Shows("first"));
  game.Run(1.5s);
  EXPECT_TRUE(game.Shows("second"));
}

TEST_F(Toasts, ATapClosesAMessageAndReachesNothingBelow) {
  // The 10s hold rules out the message ending by itself, so only the tap can have closed it. Had
  // the tap also reached the make button, the board would hold a second piece.
  Helper().ToastPopup(Scene(), "boo", 10s, true);
  game.Tap(game.MakeButton());
  EXPECT_FALSE(game.Has(TAG_TOAST));
  EXPECT_THAT(game.Board(), SizeIs(1));
}

TEST_F(Toasts, AMessageOverAPileOfHintsDoesNotDimTheScreenForGood) {
  for (int hints = 0; hints < 3; ++hints) Helper().TutoToastPopup(*Scene(), "hint", 10s, 200);
  Helper().ToastPopup(Scene(), "boo", 1s, false);
  // Long enough for the 1s message with its fades, but far short of the 10s hints. The dark
  // backdrop can be gone by now only if the message cleared away the hints' backdrops as well as
  // its own.
  game.Run(2s);
  EXPECT_FALSE(game.FindPicture("Black_blank_bg.png"));
}

using ToastsInALesson = GameTest;

// A refusal, and then the lesson's hint, which must outlast the refusal by its whole time.
TEST_F(ToastsInALesson, AMessageThatEndsTakesNoOtherToastWithIt) {
  game.Start(Save().Tutorial(TUTO_FIRST_MAKE).Coins(0));
  const std::string refusal = game.host.texts["not_cave"];
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "tapped" : "waited out");
    // The first pass has moved the lesson on and filled the purse. Both are put back so that the
    // second pass meets the same refusal.
    Settings().tuto_num = TUTO_FIRST_MAKE;
    Money().nCoin = 0;
    game.Run(1s);
    game.TapButton("Main_Battle_Btn.png");
    ASSERT_TRUE(game.Shows(refusal));
    // Coins arriving while the refusal is up let the hint appear over it, so that the two overlap.
    Money().nCoin = 1000;
    ASSERT_TRUE(game.RunUntil([&] { return game.ShowsText("tuto1"); }, 1.2s));
    tapped ? game.Tap(*game.FindLabel(refusal)) : game.Run(2.2s);
    EXPECT_FALSE(game.Shows(refusal));
    EXPECT_TRUE(game.ShowsText("tuto1"));
    // Counted from the hint's appearance, the waited-out pass checks it at about 10.2s and must
    // still find it, while the tapped pass checks at about 11s and must find no toast. Together
    // they pin the hint's whole life between those two times.
    game.Run(8s);
    EXPECT_TRUE(game.ShowsText("tuto1"));
    game.Run(3s);
    EXPECT_FALSE(game.Has(TAG_TOAST));
  }
}

// A refusal, and then the lesson's hint in front of it, taken one at a time: the back key takes
// the one in front, and the lessons' own call the oldest.
TEST_F(ToastsInALesson, CloseOneAtATime) {
  const std::string refusal = game.host.texts["not_cave"];
  struct Way {
    const char* name;
    std::function<void()> close;
    bool hintFirst;
  };
  for (const Way& way : {Way{"the back key", [&] { game.Back(); }, true},
                         Way{"a lesson's call", [] { Helper().ToastClose(); }, false}}) {
    SCOPED_TRACE(way.name);
    game.Start(Save().Tutorial(TUTO_FIRST_MAKE).Coins(0));
    game.Run(1s);
    game.TapButton("Main_Battle_Btn.png");
    ASSERT_TRUE(game.Shows(refusal));
    Money().nCoin = 1000;
    ASSERT_TRUE(game.RunUntil([&] { return game.ShowsText("tuto1"); }, 1.2s));
    ASSERT_TRUE(game.Shows(refusal));
    way.close();
    // For the back key hintFirst is true, so after one close the refusal is still shown and the
    // hint is gone. For ToastClose it is false and the two swap.
    EXPECT_EQ(game.Shows(refusal), way.hintFirst);
    EXPECT_NE(game.ShowsText("tuto1"), way.hintFirst);
    way.close();
    EXPECT_FALSE(game.Shows(refusal) || game.ShowsText("tuto1"));
    // On a bare scene the back key opens the finish form, so this shows that the second press was
    // spent on the remaining toast.
    EXPECT_FALSE(game.Has(TAG_PAUSE_POPUP));
  }
}

using Notices = InTheMainScene;

TEST_F(Notices, HoldOffTheBoardAndPauseOnlyWhenAsked) {
  for (const bool pause : {false, true}) {
    Helper().NotifyPopup(Scene(), "boo", pause);
    EXPECT_EQ(Engine::Get().IsPaused(), pause);
    // Without the pause the engine is still running, so a false answer here can come only from the
    // drag being refused.
    EXPECT_FALSE(IsPlayable());
    game.TapCaption("ok");
    EXPECT_FALSE(game.Shows("boo"));
    EXPECT_TRUE(IsPlayable());
  }
}

TEST_F(Notices, AreDroppedWhileAnotherPopupIsOpen) {
  game.TapButton(kSettingsButton);
  Helper().NotifyPopup(Scene(), "boo", true);
  Helper().ShopNudgePopup(Scene());
  EXPECT_FALSE(game.Has(TAG_NOTIFY_POPUP) || Engine::Get().IsPaused());

  // Closing the settings and waiting shows that the notices were dropped for good, not queued
  // until the screen was free.
  game.TapCaption("ok");
  game.Run(2s);
  EXPECT_FALSE(game.Has(TAG_NOTIFY_POPUP));
  EXPECT_TRUE(IsPlayable());
}

TEST_F(Notices, TheReviewNudgeOpensTheStoreAndNeverComesAgain) {
  Helper().ReviewNudgePopup(Scene());
  game.TapCaption("ok");
  EXPECT_THAT(game.host.calls["OpenURL"], ElementsAre(ElementsAre(URL_REVIEW)));
  // The second call must leave nothing behind, neither a popup nor a block on the board.
  Helper().ReviewNudgePopup(Scene());
  EXPECT_FALSE(game.Has(TAG_NOTIFY_POPUP));
  EXPECT_TRUE(IsPlayable());
}

TEST_F(Notices, EitherButtonOfTheShopNudgeClosesIt) {
  for (const char* button : {"btn_ok.png", "btn_close.png"}) {
    Helper().ShopNudgePopup(Scene());
    game.TapButton(button);
    EXPECT_FALSE(game.Has(TAG_NOTIFY_POPUP) || Helper().bMsgPopupShow);
    EXPECT_TRUE(IsPlayable());
  }
}

using Pausing = InTheMainScene;

TEST_F(Pausing, TheFinishFormStaysOpenForItsLinksAndQuitsThroughTheHost) {
  game.Back();
  EXPECT_TRUE(Engine::Get().IsPaused());
  game.TapCaption("review_t");
  // This tap can land only if the form outlived the first link, and ElementsAre then checks both
  // addresses in the order tapped.
  game.TapCaption("moregame");
  EXPECT_THAT(game.host.calls["OpenURL"],
              ElementsAre(ElementsAre(URL_REVIEW), ElementsAre(URL_MORE_GAMES)));
  EXPECT_TRUE(Settings().bReviewOK);

  game.TapCaption("gamefinsh");
  EXPECT_THAT(game.host.calls["GoFinishClose"], SizeIs(1));
}

TEST_F(Pausing, ThePauseFormRestartsTheMainScene) {
  // A NodeRef turns false when its node is destroyed, which a plain pointer could not show.
  const NodeRef<Main> before = Scene();
  Helper().pTopLayer->TouchPause();
  game.TapCaption("gomain");
  EXPECT_FALSE(before);
  EXPECT_THAT(game.host.calls["GoFinishClose"], IsEmpty());
  EXPECT_TRUE(IsPlayable());
}

TEST_F(Pausing, AReturnFromTheBackgroundResumesUnderAPopupThatStillCloses) {
  game.Back();
  game.Leave(5s);
  // The return lifts the pause and clears bPauseShow while the popup itself stays up, so its close
  // button has to work with both already reset.
  EXPECT_FALSE(Engine::Get().IsPaused() || Helper().bPauseShow);
  game.TapButton("btn_close.png");
  EXPECT_TRUE(IsPlayable());
}

TEST_F(Pausing, ClosingItOverAnotherPopupLeavesThatOneInCharge) {
  game.TapButton("Main_Speed_Btn.png");
  game.AwaitPopup(POPUP_SPEED_BOOST);
  Helper().pTopLayer->TouchPause();
  game.TapButton("btn_close.png");
  EXPECT_EQ(game.Popup(), POPUP_SPEED_BOOST);
  EXPECT_FALSE(IsPlayable());
  // The back key must close the popup underneath here, not open the finish form on top of it.
  game.Back();
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  EXPECT_TRUE(IsPlayable());
}

TEST_F(Pausing, AfterAnAbsenceTheOneShowingIsTheOnlyOne) {
  game.Back();
  game.Leave(5s);
  // bPauseShow is already false although the finish form is still up, so the flag alone cannot
  // refuse this request. The form must stay the only one, the engine must keep running, and a
  // single back press must be enough to close it.
  Helper().pTopLayer->TouchPause();
  EXPECT_TRUE(game.ShowsText("gamefinsh"));
  EXPECT_FALSE(game.ShowsText("gomain") || Engine::Get().IsPaused());
  EXPECT_FALSE(IsPlayable());
  game.Back();
  EXPECT_FALSE(game.Has(TAG_PAUSE_POPUP));
  EXPECT_TRUE(IsPlayable());
}

// A service button clears the popup flag and leaves its popup up; whatever is then tried on top,
// the back key clears the lot.
TEST_F(Pausing, TheBackKeyClearsAnyPileOfPopups) {
  const std::function<void()> openers[] = {
      [&] { Helper().SettingPopup(Scene()); },
      [&] { Helper().NotifyPopup(Scene(), "boo", true); },
      [&] { Helper().PausePopup(Scene(), true); },
      [&] { Helper().CloudPopup(Scene()); },
      [&] { Helper().ToastPopup(Scene(), "boo", 10s, false); },
  };
  for (const auto& below : openers) {
    for (const auto& above : openers) {
      // The pointer differences are indexes into openers, so "1 over 0" means the notice tried on
      // top of the settings. All 25 pairs run in one game.
      SCOPED_TRACE(Message() << &above - openers << " over " << &below - openers);
      below();
      Helper().GoRank();
      above();
      // Two presses at most, one for each layer. The loop stops as soon as the backdrop is gone,
      // because a further press would open the finish form.
      for (int presses = 0; presses < 2 && game.FindPicture("Black_blank_bg.png"); ++presses) {
        game.Back();
      }
      // These are asserts because a leftover popup or flag would spoil every pair that follows.
      ASSERT_FALSE(game.FindPicture("Black_blank_bg.png"));
      ASSERT_FALSE(Engine::Get().IsPaused() || Helper().bPopupShow || Helper().bPauseShow);
    }
  }
}

using SettingsPopup = InTheMainScene;

TEST_F(SettingsPopup, SoundStaysOffAcrossAnAbsenceUntilItIsSwitchedOn) {
  game.TapButton(kSettingsButton);
  // Heard hands over the sounds so far and starts afresh. Dropping the opening click here lets the
  // later check prove that even the tap that switches sound off is silent.
  game.Heard();
  game.TapCaption("sound");
  EXPECT_TRUE(game.FindPicture("btn_sound_off.png"));
  game.Leave(5s);
  EXPECT_TRUE(game.GetRig().GetAudio().musicPaused);
  EXPECT_THAT(game.Heard(), IsEmpty());

  game.TapCaption("ok");
  game.TapButton(kSettingsButton);
  EXPECT_TRUE(game.FindPicture("btn_sound_off.png"));
  game.TapCaption("sound");
  EXPECT_FALSE(game.FindPicture("btn_sound_off.png"));
  // The taps made while sound was off left nothing, and the one click is that of the tap that
  // switched it on.
  EXPECT_THAT(game.Heard(), ElementsAre("btn.wav"));
  EXPECT_FALSE(game.GetRig().GetAudio().musicPaused);
}

using Music = GameTest;

// What the screen asked for while sound was off starts from its beginning; what was paused goes on.
TEST_F(Music, SwitchingSoundOnPlaysTheMusicOfWhatIsShowing) {
  game.Start(Save().Place(1, 1).Gems(9));
  const struct {
    const char* whileOff;
    std::function<void()> play;
    const char* music;
    bool fromTheStart;
  } stories[]{
      {"nothing", [] {}, "main_go.mp3", false},
      {"a trip to the background", [&] { game.Leave(5s); }, "main_go.mp3", false},
      {"a launch", [&] { game.Restart(); }, "main_go.mp3", true},
      {"a whole fight", [&] { player.Fight(); }, "main_go.mp3", true},
      {"the start of a fight", [&] { player.StartFight(); }, "battle.mp3", true},
  };
  // This toggles, so each story calls it twice, off and then on, and hands sound back switched on
  // to the next.
  const auto switchSound = [&] {
    game.TapButton(kSettingsButton);
    game.TapCaption("sound");
    game.TapCaption("ok");
  };
  for (const auto& [whileOff, play, music, fromTheStart] : stories) {
    SCOPED_TRACE(whileOff);
    switchSound();
    play();
    // Read after the story and before sound returns, so any start made during the story is not
    // counted and only what the switch itself causes shows up in the difference.
    const int starts = game.GetRig().GetAudio().musicStarts;
    switchSound();
    const harness::RecordingAudio& audio = game.GetRig().GetAudio();
    EXPECT_FALSE(audio.musicPaused);
    EXPECT_EQ(audio.music, music);
    EXPECT_EQ(audio.musicStarts, starts + (fromTheStart ? 1 : 0));
  }
}

TEST_F(SettingsPopup, SwitchingNotificationsOffCancelsThePendingOneAndSchedulesNoMore) {
  game.Leave(5s);
  game.TapButton(kSettingsButton);
  // Drops what the absence logged, so the calls checked below come from the switch and from what
  // follows it.
  game.host.calls.clear();
  game.TapCaption("push");
  EXPECT_TRUE(game.FindPicture("btn_push_off.png"));
  EXPECT_THAT(game.host.calls["cancelLocalNotification"], ElementsAre(ElementsAre("1")));

  game.Restart();
  game.TapButton(kSettingsButton);
  EXPECT_TRUE(game.FindPicture("btn_push_off.png"));
  game.TapCaption("push");
  EXPECT_FALSE(game.FindPicture("btn_push_off.png"));
  // Covers everything since the clearing: the restart with notifications off, and switching them
  // on again, which by itself schedules nothing. Only the next absence does.
  EXPECT_THAT(game.host.calls["showLocalNotification"], IsEmpty());
  game.Leave(5s);
  EXPECT_THAT(game.host.calls["showLocalNotification"], SizeIs(1));
}

TEST_F(SettingsPopup, ShowsTheGoogleAccountAndEachServiceButtonReachesItsService) {
  game.host.answers["GetGoogleIdFromJava"] = "g42";
  game.TapButton(kSettingsButton);
  EXPECT_TRUE(game.Shows("ID < g42 >"));
  // The popup is opened once for all four taps, so each later one also relies on it having stayed
  // up. The map runs them in caption order, with load_cloud before save_cloud.
  for (const auto& [caption, method] : std::map<std::string, std::string>{
           {"achievement", "ShowAchievements"},
           {"leaderboard", "ShowLeaderboard"},
           {"save_cloud", "SaveDataForCloud"},
           {"load_cloud", "LoadDataForCloud"},
       }) {
    game.TapCaption(caption);
    EXPECT_THAT(game.host.calls[method], SizeIs(1)) << method;
  }
}

// The popup stays up after each of them, and keeps what lies below it silent until it is closed.
TEST_F(SettingsPopup, AServiceButtonLeavesTheBoardAndTheOpenersBelowSilent) {
  for (const char* service : {"achievement", "leaderboard", "save_cloud", "load_cloud"}) {
    SCOPED_TRACE(service);
    game.TapButton(kSettingsButton);
    game.TapCaption(service);
    EXPECT_FALSE(IsPlayable());
    game.TapButton("Main_Shop_Btn.png");
    EXPECT_FALSE(game.Has(TAG_SHOP_POPUP));
    game.TapCaption("ok");
    EXPECT_FALSE(game.Has(TAG_SETTING_POPUP));
    EXPECT_TRUE(IsPlayable());
  }
}

using HeadsUp = GameTest;

TEST_F(HeadsUp, ShowsEachBalanceInItsBar) {
  game.Start(Save().Coins(1500).Gems(12345).Devils(7));
  // Coins are shortened, 1500 becoming 1.50K, while 12345 gems are written out in full. Each label
  // is searched for inside its own bar, so a balance in the wrong bar fails.
  EXPECT_TRUE(game.FindLabel("1.50K", game.FindPicture("Main_Upper_Xpbar.png")));
  EXPECT_TRUE(game.FindLabel("12345", game.FindPicture("Main_Upper_Diabar.png")));
  EXPECT_TRUE(game.FindLabel("7", game.FindPicture("Main_Upper_Rubybar.png")));
  EXPECT_FALSE(game.FindButton("btn_pause.png"));
}

// Its buttons lie in front of every popup, and still belong below them.
TEST_F(HeadsUp, AnswersInABattleButNotUnderAPopup) {
  game.Start(Save().Place(1, 1).Gems(1));
  game.Back();
  for (const char* button : {kSettingsButton, "btn_share_aos.png"}) game.TapButton(button);
  EXPECT_FALSE(game.Has(TAG_SETTING_POPUP));
  EXPECT_THAT(game.host.calls["ShareSNS"], IsEmpty());
  // Not even a click may sound, so the buttons have to ignore the tap entirely, not merely do
  // nothing with it.
  EXPECT_THAT(game.Heard(), IsEmpty());
  game.Back();

  game.TapButton("Main_Battle_Btn.png");
  ASSERT_TRUE(game.Has(TAG_BATTLE_PANEL));
  game.TapButton("btn_share_aos.png");
  const std::string text = game.host.texts["post_desc"] + " #Grimbleton " + URL_DOWNLOAD;
  EXPECT_THAT(game.host.calls["ShareSNS"], ElementsAre(ElementsAre(text, "screenshot.png")));
  game.TapButton(kSettingsButton);
  EXPECT_TRUE(game.Has(TAG_SETTING_POPUP));
}

}  // namespace
}  // namespace grim
