// From the logo to the main scene: consent, the sign-in choice and touch to play.

#include <filesystem>
#include <fstream>

#include "common/Constants.h"
#include "game/GameTest.h"

namespace grim {
namespace {

constexpr auto kKoreanAccept = "Agree_Kr_Btn.png";
constexpr auto kEuropeanAgree = "Agree_Btn.png";
constexpr auto kEuropeanDisagree = "Disagree_Btn.png";
// The title is still transparent 2.4 s after the launch, so this is shortly after it starts to
// appear.
constexpr Seconds kPastSplash = 2.6s;

// Answers nothing on the way, so a consent popup may stand where the sign-in choice would be.
void LaunchToTitle(Game& game) {
  game.Launch();
  game.Run(kPastSplash);
}

// The picture of the button that answers the consent popup; empty when none shows.
std::string ConsentAsked(Game& game) {
  // The European popup is known by its agree button, and its disagree button needs no search of
  // its own.
  for (const char* button : {kKoreanAccept, kEuropeanAgree}) {
    if (game.FindButton(button)) return button;
  }
  return "";
}

// What lies between the first `open` and the next `close`; empty when there is no such pair.
std::string Between(const std::string& text, std::string_view open, std::string_view close) {
  // A missing `open` passes npos on to `end`, so the one check below covers both failures. For
  // "<h1>A</h1>" the start is 0 and the end 5, which leaves one character from position 4.
  const auto start = text.find(open);
  const auto end = start == std::string::npos ? start : text.find(close, start + open.size());
  return end == std::string::npos ? ""
                                  : text.substr(start + open.size(), end - start - open.size());
}

using Splash = GameTest;

TEST_F(Splash, ShowsTheLogoWithMusicAndThenTheTitle) {
  game.Launch();
  // The picture must be in the scene, even if fully transparent, because the pointer is used
  // unchecked.
  const auto opacity = [&](const char* file) { return game.FindPicture(file)->Opacity(); };
  EXPECT_EQ(game.GetRig().GetAudio().music, "main_go.mp3");
  EXPECT_THAT(game.host.calls["cancelLocalNotification"], ElementsAre(ElementsAre("1")));

  // The samples fall at 1 s, 2.4 s and 3.6 s: the logo in full, the title present but still
  // transparent, and then the title in full with the white cover gone.
  game.Run(1s);
  EXPECT_EQ(opacity("Logo.png"), kOpaque);
  game.Run(1.4s);
  EXPECT_EQ(opacity("Main_Bg.png"), 0);
  EXPECT_FALSE(game.ShowsText("guest_login"));

  game.Run(1.2s);
  EXPECT_EQ(opacity("White_Bg.png"), 0);
  EXPECT_THAT((std::array{opacity("Main_Bg.png"), opacity("Main_Title_1.png"),
                          opacity("Main_Title_2.png")}),
              Each(kOpaque));
  EXPECT_TRUE(game.ShowsText("guest_login"));
}

TEST_F(Splash, IsSkippedWhenTheGameAsksForTheMainSceneDirectly) {
  game.Start();
  // The reference turns false once its node is gone, which is how the test sees that the old scene
  // was really replaced and not just covered.
  const NodeRef<Main> before = &game.Scene();
  // Taken before the change of scene, so that music started afresh on the way would show as a
  // higher count.
  const int musicStarts = game.GetRig().GetAudio().musicStarts;
  game.Scene().BuyPackage1Done();

  game.Run(0.1s);
  EXPECT_FALSE(before);
  EXPECT_FALSE(game.FindPicture("Logo.png"));
  game.Run(0.2s);
  EXPECT_TRUE(game.IsInMainScene());
  EXPECT_EQ(game.GetRig().GetAudio().musicStarts, musicStarts);
}

// Korean as the language or KR as the country is enough for the Korean question, and it goes
// before the European one: "ko" in DE gets the Korean button. The country is matched by case,
// since "de" asks nothing where "DE" does.
TEST(Consent, DependsOnLanguageAndCountryAndIsAskedOnce) {
  const struct {
    const char* language;
    const char* country;
    std::string answer;
  } cases[] = {
      {"ko-KR", "KR", kKoreanAccept},
      {"ko", "DE", kKoreanAccept},
      {"en-US", "KR", kKoreanAccept},
      {"de-DE", "DE", kEuropeanAgree},
      {"en-GB", "GB", kEuropeanAgree},
      {"de-CH", "CH", ""},
      {"de-DE", "de", ""},
      {"en-US", "US", ""},
  };
  for (const auto& [language, country, answer] : cases) {
    SCOPED_TRACE(Message() << language << " in " << country);
    Game game({.language = language, .country = country});
    LaunchToTitle(game);
    ASSERT_EQ(ConsentAsked(game), answer);
    // The sign-in choice is held back while a question is open and shows at once where none is
    // asked.
    EXPECT_EQ(game.ShowsText("guest_login"), answer.empty());

    if (!answer.empty()) game.TapButton(answer);
    EXPECT_EQ(ConsentAsked(game), "");
    // This opens the guest's description but does not confirm it, so the choice must be offered
    // again after the relaunch below.
    game.TapCaption("guest_login");
    EXPECT_TRUE(game.ShowsText("guest_login_desc"));

    // The second launch finds the answer only if it was saved, so a consent kept in memory alone
    // would fail here.
    game.Close();
    LaunchToTitle(game);
    EXPECT_EQ(ConsentAsked(game), "");
    EXPECT_TRUE(game.ShowsText("guest_login"));
  }
}

// Agreeing sends "1" and disagreeing "0". For the Korean button the expected list is empty, so
// there even a single report is a failure.
TEST(Consent, OnlyTheEuropeanAnswerIsReportedAndEitherLeadsOn) {
  using Reports = std::vector<harness::TestHost::Arguments>;
  const struct {
    const char* country;
    const char* button;
    Reports reports;
  } cases[] = {
      {"FR", kEuropeanAgree, {{"1"}}},
      {"FR", kEuropeanDisagree, {{"0"}}},
      {"KR", kKoreanAccept, {}},
  };
  for (const auto& [country, button, reports] : cases) {
    SCOPED_TRACE(button);
    Game game({.country = country});
    LaunchToTitle(game);
    game.TapButton(button);
    EXPECT_EQ(game.host.calls["Data_OK"], reports);
    EXPECT_TRUE(game.ShowsText("google_login"));
  }
}

TEST(Consent, EachLinkOpensItsPageAndLeavesTheQuestionOpen) {
  const struct {
    const char* country;
    const char* caption;
    const char* link;
    const char* koreanPage = "";  // the page the desktop ships for it, titled as the button
  } cases[] = {
      {"DE", "AppLovin", URL_GDPR_APPLOVIN},
      {"DE", "Mobvista", URL_PRIVACY_MOBVISTA},
      {"DE", "UnityAds", URL_GDPR_UNITY},
      {"DE", "Google Ads", URL_PRIVACY_ADMOB},
      {"KR", "(필수)누브렐스튜디오 서비스 이용 약관\n(터치하면 확인 가능합니다.)", URL_TERMS,
       "terms.html"},
      {"KR", "(필수)개인정보 수집 및 이용안내\n(터치하면 확인 가능합니다.)", URL_PRIVACY_KR,
       "privacy.html"},
  };
  for (const auto& [country, caption, link, koreanPage] : cases) {
    SCOPED_TRACE(caption);
    Game game({.country = country});
    LaunchToTitle(game);
    ASSERT_TRUE(game.Shows(caption));
    game.Tap(*game.FindLabel(caption));
    EXPECT_THAT(game.host.calls["OpenURL"], ElementsAre(ElementsAre(link)));
    EXPECT_NE(ConsentAsked(game), "");
    // Tests the first character because these are plain C strings, where == would compare
    // pointers. The European links have no page to compare.
    if (*koreanPage == '\0') continue;

    std::ifstream file(std::filesystem::path(GRIMBLETON_ASSET_DIR) / "pages" / "ko" / koreanPage);
    // If the file could not be opened, the page is empty and both titles come out empty, so the
    // comparisons below fail instead of passing unnoticed.
    const std::string page{std::istreambuf_iterator(file), {}};
    // Cuts the name out of the button's caption, from behind the "(필수)" mark to the line break, so
    // the hint on the second line stays out of the comparison.
    const std::string name = Between(caption, "(필수)", "\n");
    EXPECT_EQ(Between(page, "<title>", "</title>"), name);
    EXPECT_EQ(Between(page, "<h1>", "</h1>"), name);
  }
}

using SignInChoice = GameTest;

TEST_F(SignInChoice, AGuestMayThinkAgainAndIsNotAskedOnceConfirmed) {
  LaunchToTitle(game);
  game.TapCaption("guest_login");
  // The description pauses the engine, so closing it has to resume it and must not count as a
  // choice made.
  EXPECT_TRUE(Engine::Get().IsPaused());
  game.TapButton("btn_close.png");
  EXPECT_FALSE(Engine::Get().IsPaused());
  EXPECT_FALSE(Settings().bFirstPickLogin);

  game.TapCaption("guest_login");
  game.TapCaption("ok");
  ASSERT_TRUE(game.IsInMainScene());
  // The pause and the popup flags are held outside the scene, so they would outlive the intro and
  // leave the main scene stuck if confirming did not clear them.
  EXPECT_FALSE(Engine::Get().IsPaused() || Helper().bPopupShow || Helper().bMsgPopupShow);

  game.Kill();
  LaunchToTitle(game);
  // After the relaunch the saved choice replaces the two sign-in buttons, and a touch on the title
  // is enough to go on.
  EXPECT_TRUE(Settings().bGuestLogin);
  EXPECT_FALSE(game.ShowsText("guest_login"));
  game.Tap({20, 880});  // Anywhere will do.
  EXPECT_TRUE(game.IsInMainScene());
  EXPECT_THAT(game.host.calls["GooglePlusLogIn"], IsEmpty());
}

TEST_F(SignInChoice, GoogleLeadsOnAfterASecondWhateverBecomesOfTheSignIn) {
  LaunchToTitle(game);
  game.TapCaption("google_login");
  EXPECT_THAT(game.host.calls["GooglePlusLogIn"], SizeIs(1));
  // At 0.9 s neither the choice nor the start caption shows, and by 1.1 s the start is there. The
  // test never delivers a sign-in result, so the wait cannot depend on one.
  game.Run(0.9s);
  EXPECT_FALSE(game.ShowsText("google_login") || game.ShowsText("game_start"));
  game.Run(0.2s);
  game.TapCaption("game_start");
  EXPECT_TRUE(game.IsInMainScene());

  game.Restart();
  EXPECT_TRUE(game.IsInMainScene());
  EXPECT_FALSE(Settings().bGuestLogin);
}

TEST_F(SignInChoice, AGoogleAccountSignsInAgainOnEveryVisit) {
  game.Start(Save().With([] { Settings().bIdFix = true; }));
  game.Restart();
  // One call comes from the first start and one from the restart.
  EXPECT_THAT(game.host.calls["GooglePlusLogIn"], SizeIs(2));
}

using LeavingTheIntro = GameTest;

TEST_F(LeavingTheIntro, WarnsOfAChangedClockAndStillStartsTheGame) {
  game.Install(Save());
  game.Launch();
  // Set while the intro is still running, so that the warning is due when the intro is left.
  Helper().bTimeAbuse = true;
  game.PassIntro();
  EXPECT_TRUE(game.ShowsText("abusing_time"));
  EXPECT_THAT(game.host.calls["ShowVideoAd"], SizeIs(1));
  EXPECT_TRUE(game.IsInMainScene());
}

// TapCaption looks for the text in the game's language, so a box with a fixed English caption
// would not be found in the Korean run.
TEST(MessageBox, ItsButtonSaysWhatThePopupsButtonsSay) {
  for (const char* language : {"ko-KR", "en-US"}) {
    SCOPED_TRACE(language);
    Game game({.language = language});
    game.Install(Save());
    game.Launch();
    Helper().bTimeAbuse = true;
    game.PassIntro();
    ASSERT_TRUE(game.ShowsText("abusing_time"));
    game.TapCaption("ok");
    EXPECT_EQ(game.MessageBox(), "");
  }
}

TEST_F(LeavingTheIntro, ACloserInTheMainSceneDoesNotReachTheIntroThatIsGone) {
  LaunchToTitle(game);
  game.TapCaption("guest_login");
  // Without a parent set by the intro, the check after the change of scene would prove nothing.
  ASSERT_TRUE(Helper().pPopupParent);
  game.TapCaption("ok");

  // The parent may be null or the new main scene. A pointer still leading to the intro would have
  // the three closers below work on a destroyed node.
  ASSERT_FALSE(Helper().pPopupParent && Helper().pPopupParent != &game.Scene());
  Helper().ClosePopup();
  Helper().ToastClose();
  Helper().SettingClose();
  EXPECT_TRUE(game.IsInMainScene());
}

}  // namespace
}  // namespace grim
