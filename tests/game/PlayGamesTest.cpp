/*
 * Taps the buttons of the Google and cloud popups and checks which calls reach the host. The
 * helper opens each popup directly on the scene, the host's calls record what the game asked for,
 * and the host's answers decide what it hears on a later run. The popup tag and the helper's flags
 * then tell whether the popup closed, stayed or never came.
 */
#include "game/GameTest.h"

namespace grim {
namespace {

using PlayGames = GameTest;

TEST_F(PlayGames, SigningInFromTheCloudPopupEndsInThePlayGamesPopup) {
  game.Start();
  Helper().CloudPopup(&game.Scene());
  game.TapCaption("login");
  game.Run(3s);
  EXPECT_THAT(game.host.calls["GooglePlusLogIn"], SizeIs(1));
  EXPECT_FALSE(game.Has(TAG_GOOGLE_POPUP));
  EXPECT_TRUE(Helper().bGoogleScreen);

  // No answer was set until now, so the three seconds above leave the login pending with
  // bGoogleScreen set.
  game.host.answers["isLoginCallDone"] = "01";
  game.host.answers["isSignInGooglePlus"] = "1";
  game.Run(1.1s);
  EXPECT_TRUE(game.ShowsText("rank_achieve"));
  EXPECT_FALSE(Helper().bGoogleScreen);

  game.TapCaption("logout");
  game.Run(3s);
  EXPECT_THAT(game.host.calls["GooglePlusLogOut"], SizeIs(1));
  EXPECT_FALSE(game.Has(TAG_GOOGLE_POPUP));
  EXPECT_FALSE(Helper().bPopupShow);
}

TEST_F(PlayGames, AServiceButtonReachesTheHostAndLeavesItsPopupOpen) {
  const struct {
    void (GameHelper::*open)(Node*);
    const char* caption;
    const char* method;
  } cases[] = {
      {&GameHelper::GoogleGamePopup, "achievement", "ShowAchievements"},
      {&GameHelper::GoogleGamePopup, "leaderboard", "ShowLeaderboard"},
      {&GameHelper::CloudPopup, "save_cloud", "SaveDataForCloud"},
      {&GameHelper::CloudPopup, "load_cloud", "LoadDataForCloud"},
  };
  game.Start();
  for (const auto& [open, caption, method] : cases) {
    SCOPED_TRACE(caption);
    (Helper().*open)(&game.Scene());
    game.TapCaption(caption);
    EXPECT_THAT(game.host.calls[method], SizeIs(1));
    EXPECT_FALSE(Helper().bPopupShow);
    // Closing each popup keeps it from standing in for the next one in the tag check.
    game.TapButton("btn_close.png");
    EXPECT_FALSE(game.Has(TAG_GOOGLE_POPUP));
  }
}

TEST_F(PlayGames, ItsPopupsGiveWayToOneThatIsOpen) {
  game.Start();
  Helper().SettingPopup(&game.Scene());
  Helper().GoogleGamePopup(&game.Scene());
  EXPECT_FALSE(game.Has(TAG_GOOGLE_POPUP));
}

TEST_F(PlayGames, ABlankUserIdIsMadeAnewAndThenKept) {
  game.Start(Save().With([] { Settings().strTempUserId = " "; }));
  const std::string guest = Helper().GetUserId();
  EXPECT_THAT(guest, StartsWith("C_VX_"));
  game.Restart(1min);
  EXPECT_EQ(Helper().GetUserId(), guest);

  game.host.answers["GetGoogleIdFromJava"] = "";
  Helper().GetUserIdFromOS();
  // The prefix alone would also match the id kept from before, hence Ne.
  EXPECT_THAT(Helper().GetUserId(), AllOf(StartsWith("C_VX_"), Ne(guest)));
}

}  // namespace
}  // namespace grim
