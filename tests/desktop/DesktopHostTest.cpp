/*
 * Puts the desktop host through the calls that a game makes and checks what it answers, what the
 * player sees and what reaches the game. FakeDesktop stands in for the system and Bystander for
 * the game, and both only note what happens to them. Tests reach the host through CallHost and
 * read its notices and pages from the engine's overlay. Time moves by rig.Run, or by setting the
 * clock forward and calling desktop.tick. StartHost puts a fresh host on the same folder, which
 * shows what was really stored.
 */
#include "platform/desktop/DesktopHost.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "common/ConsentLinks.h"
#include "common/Constants.h"
#include "common/HostMethods.h"
#include "engine/Application.h"
#include "engine/Dialog.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "harness/Rig.h"
#include "harness/TempFolder.h"
#include "platform/desktop/Files.h"

namespace grim {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const fs::path kAssetFolder = GRIMBLETON_ASSET_DIR;

// Both bool methods note their argument before they answer with `works`, so a test can see what
// was tried even when it is told to fail. Taking the unopened links empties the list, so each is
// handed over once.
struct FakeDesktop : Desktop {
  bool OpenUrl(const std::string& url) override { return opened = url, works; }
  bool SetClipboard(const std::string& text) override { return clipboard = text, works; }
  void Quit() override { quit = true; }
  void SetTick(std::function<void()> newTick) override { tick = std::move(newTick); }
  std::vector<std::string> TakeUnopenedUrls() override { return std::exchange(unopened, {}); }

  bool works = true;
  std::vector<std::string> unopened;
  bool quit = false;
  std::string opened;
  std::string clipboard;
  std::function<void()> tick;
};

// Stands where the game would, and notes what reaches it.
struct Bystander : Application {
  // Claims no touch but does consume the back key. Either one leaves a note, so a test can tell
  // whether the overlay let input through.
  struct Screen : Scene {
    explicit Screen(std::vector<std::string>& notes) : events(notes) {}
    Claim OnTouchBegan(const Touch&) override { return events.emplace_back("touch"), Claim::kNone; }
    bool OnBackKey() override { return events.emplace_back("back key"), true; }
    std::vector<std::string>& events;
  };

  bool StartUp() override {
    Engine::Get().SetDesignSize(DESIGN_SIZE, FitPolicy::kExactFit);
    Engine::Get().RunScene(Make<Screen>(events));
    return true;
  }
  void EnterBackground() override { events.emplace_back("background"); }
  void EnterForeground() override { events.emplace_back("foreground"); }
  SurfaceAttributes InitSurfaceAttributes() const override { return {}; }

  std::vector<std::string> events;
};

// Walks depth first and lists a match before the matches inside it, with siblings in child order;
// the starting node itself is not tested. Tests rely on this order when they take the first button
// or the label before another.
template <typename T>
void Collect(const Node& node, std::vector<T*>& found) {
  for (const auto& child : node.Children()) {
    if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
    Collect(*child, found);
  }
}

class DesktopHostTest : public testing::Test {
 protected:
  DesktopHostTest() {
    StartHost();
    rig.Launch();
  }
  ~DesktopHostTest() override { HostActivity::Install(nullptr); }

  void StartHost(std::string_view locale = "en_GB.UTF-8") {
    const auto notify = [this](const std::string& title, const std::string& text) {
      notified.push_back(title + ": " + text);
    };
    // emplace ends the old host before it builds the next, so no state passes between them in
    // memory. The fixture's destructor uninstalls the host before the members are destroyed.
    HostActivity::Install(&desktopHost.emplace(
        desktop, DesktopHost::Setup{kAssetFolder, folder.Path(), Locale::Parse(locale), notify}));
  }

  template <typename T>
  std::vector<T*> OnOverlay() {
    std::vector<T*> found;
    Collect(rig.GetEngine().Overlay(), found);
    return found;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const Label* label : OnOverlay<Label>()) shown.push_back(label->GetText());
    return shown;
  }
  // Dismisses the one notice that shows, and answers its text.
  std::string ReadNotice() {
    const auto dialogs = OnOverlay<Dialog>();
    // Any count but one comes back as text such as "0 notices", so the caller's comparison fails
    // with a message that explains itself.
    if (dialogs.size() != 1) return fmt::format("{} notices", dialogs.size());
    // Copied first, because the dialog goes away with the back key.
    std::string text = dialogs[0]->Message();
    rig.Back();
    return text;
  }
  // What the game's poll would learn: whether the video is over, and whether it paid.
  static std::string VideoState() {
    // "00" means still running, "10" over without a reward and "11" over with one.
    return CallHost(host::FinishRewardVideo) + CallHost(host::GetVideoRewardStatus);
  }
  // Taps the button that carries this text.
  void TapCaption(const std::string& caption) {
    for (const Label* label : OnOverlay<Label>()) {
      // The label's middle is turned into a screen position, so the tap lands on the button around
      // it. Returning at once matters, as the tap may remove the labels that the loop is walking
      // through.
      if (label->GetText() == caption) return rig.Tap(label->ToScreen()(label->Middle()));
    }
    ADD_FAILURE() << "no button says " << caption;
  }
  // What the game would be given, with `answer` tapped if the host asks first.
  std::string Download() { return Download(english["host_cloud_load"]); }
  std::string Download(const std::string& answer) {
    CallHost(host::LoadDataForCloud);
    // With no copy or a damaged one there is no question, only a notice, which stays up for the
    // caller to read. The title tells the two dialogs apart.
    if (!OnOverlay<Dialog>().empty() &&
        OnOverlay<Dialog>()[0]->Title() == english["host_cloud_ask"]) {
      EXPECT_EQ(CallHost(host::CheckLoadDataForCloud), "0") << "the player has not answered yet";
      TapCaption(answer);
    }
    EXPECT_EQ(CallHost(host::CheckLoadDataForCloud), "1");
    CallHost(host::hideLoading);
    return CallHost(host::LoadDataSuccess);
  }

  const TextTable english{kAssetFolder / "text", "en"};
  // The order of these members matters: cloudFile is built from folder, and rig comes last so that
  // it is destroyed first, while the game and the host still exist.
  harness::TempFolder folder;
  const fs::path cloudFile = folder.Path() / "cloud.json";
  FakeDesktop desktop;
  Bystander game;
  std::vector<std::string> notified;
  std::optional<DesktopHost> desktopHost;
  harness::Rig rig{game, folder.Path()};
};

TEST_F(DesktopHostTest, AnswersEveryMethodAndHasATextForEveryScreen) {
  const HostArgument arguments[] = {"", 1, 1};
  const HostArgument texts[] = {"", ""};
  for (const HostMethod* method : host::kAllMethods) {
    // Two texts suit every method except the two for notifications, which take numbers and get
    // lists of their own.
    std::span<const HostArgument> fitting = texts;
    if (method == &host::showLocalNotification) fitting = arguments;
    if (method == &host::cancelLocalNotification) fitting = std::span(arguments).last(1);
    EXPECT_TRUE(desktopHost->Call(*method, fitting)) << method->name;
  }
  // An underscore would give away a key such as host_loading shown in place of its text.
  EXPECT_THAT(Shown(), Not(Contains(HasSubstr("_"))));
  EXPECT_TRUE(desktop.quit);
}

TEST_F(DesktopHostTest, SpeaksTheUsersLanguageAndKeepsTheirTime) {
  StartHost("ko_KR.UTF-8");
  EXPECT_EQ(CallHost(host::GetPreferredLanguage), "ko-KR");
  EXPECT_EQ(CallHost(host::GetISOCountry), "KR");
  EXPECT_EQ(CallHost(host::getStringFromKey, "monster", "-"), "몬스터");
  StartHost("C");
  EXPECT_EQ(CallHost(host::GetISOCountry), "US");

  // In this notation the sign is reversed: KST-9 is nine hours ahead of Greenwich. So 15:07 on 4
  // March becomes 00:07 on the 5th, which changes the date as well as the hour.
  setenv("TZ", "KST-9", 1);
  tzset();
  rig.GetClock().Set(1'709'564'820);  // 4 March 2024, 15:07 in Greenwich.
  EXPECT_EQ(CallHost(host::getDayMMdd), "0305");
  EXPECT_EQ(CallHost(host::getTimeHHMM), "0007");
}

TEST_F(DesktopHostTest, LinksAndSharesSayWhatBecameOfThem) {
  CallHost(host::OpenURL, "");
  EXPECT_EQ(ReadNotice(), "There is no page for this in this version of the game.");
  CallHost(host::OpenURL, "https://example.org/a");
  EXPECT_EQ(desktop.opened, "https://example.org/a");
  EXPECT_THAT(Shown(), IsEmpty());
  CallHost(host::ShareSNS, "Boo!", "screenshot.png");
  EXPECT_EQ(desktop.clipboard, "Boo!");
  EXPECT_EQ(ReadNotice(), english["host_share_done"]);

  desktop.works = false;
  CallHost(host::OpenURL, "https://example.org/b");
  EXPECT_THAT(ReadNotice(), HasSubstr("https://example.org/b"));
  CallHost(host::ShareSNS, "Boo!", "screenshot.png");
  EXPECT_EQ(ReadNotice(), english["host_share_failed"]);
}

TEST_F(DesktopHostTest, APageThatTheBrowserNeverShowsIsToldOfWhenTheOpenerGivesUp) {
  CallHost(host::OpenURL, "https://example.org/a");
  // The desktop accepted the link, so nothing is wrong yet. Only a later tick, which asks for
  // unopened links, can bring the notice.
  desktop.tick();
  EXPECT_THAT(Shown(), IsEmpty());
  desktop.unopened.push_back("https://example.org/a");
  desktop.tick();
  EXPECT_EQ(ReadNotice(), english["host_link_failed"] + "\nhttps://example.org/a");
  desktop.tick();
  EXPECT_THAT(Shown(), IsEmpty());
}

// The path of a page that the game ships, from its link; empty for any other link.
std::string ShippedPage(const std::string& link) {
  const std::string shipped = FileUrl(kAssetFolder / "pages");
  // The slash keeps out a folder whose name merely begins with the same letters.
  if (!link.starts_with(shipped + "/")) return "";
  const std::string page = link.substr(shipped.size());
  return fs::is_regular_file(kAssetFolder / ("pages" + page)) ? page : "";
}

TEST_F(DesktopHostTest, TheConsentLinksOpenThePagesThatTheGameShipsInTheUsersLanguage) {
  for (const auto& [locale, terms, europe] :
       {std::tuple{"en_GB.UTF-8", "/en/terms.html", "/en/data.html"},
        std::tuple{"ko_KR.UTF-8", "/ko/terms.html", "/ko/data.html"},
        std::tuple{"fr_FR.UTF-8", "/en/terms.html", "/en/data.html"}}) {
    SCOPED_TRACE(locale);
    StartHost(locale);
    EXPECT_EQ(ShippedPage(LinkTo(ConsentLink::kTerms)), terms);
    EXPECT_EQ(ShippedPage(LinkTo(ConsentLink::kPrivacyKr)),
              std::string(terms).replace(4, 5, "privacy"));
    for (const ConsentLink link : {ConsentLink::kGdprApplovin, ConsentLink::kPrivacyMobvista,
                                   ConsentLink::kGdprUnity, ConsentLink::kPrivacyAdmob}) {
      EXPECT_EQ(ShippedPage(LinkTo(link)), europe);
    }
  }
  CallHost(host::OpenURL, LinkTo(ConsentLink::kTerms));
  EXPECT_EQ(desktop.opened, LinkTo(ConsentLink::kTerms));
  EXPECT_THAT(Shown(), IsEmpty());

  desktopHost.reset();
  EXPECT_EQ(LinkTo(ConsentLink::kTerms), URL_TERMS) << "the pages go with the host";
  // The path is tidied before it is encoded, so "ü/.." disappears. A percent sign must itself
  // become %25, and ü becomes its two UTF-8 bytes.
  EXPECT_EQ(FileUrl("/a b/ü/../c.html"), "file:///a%20b/c.html");
  EXPECT_EQ(FileUrl("/%ü.html"), "file:///%25%C3%BC.html");
}

TEST_F(DesktopHostTest, ANotificationComesOnceWhenDueUnlessReplacedOrCancelled) {
  // The second call uses the same id, 1, and so takes the place of this one. Both five-second
  // notices would have come by the 59th second if replacing or cancelling did not work.
  CallHost(host::showLocalNotification, "replaced", 5, 1);
  CallHost(host::showLocalNotification, "Come back", 60, 1);
  CallHost(host::showLocalNotification, "cancelled", 5, 2);
  CallHost(host::cancelLocalNotification, 2);
  rig.GetClock().Advance(59s);
  desktop.tick();
  EXPECT_THAT(notified, IsEmpty());
  rig.GetClock().Advance(1s);
  desktop.tick();
  // A second tick at the same moment shows that a delivered notification is forgotten.
  desktop.tick();
  EXPECT_THAT(notified, ElementsAre("Grimbleton: Come back"));
}

TEST_F(DesktopHostTest, AWatchedVideoTakesAllInputAndEarnsItsReward) {
  CallHost(host::ShowVideoAd, "1");
  EXPECT_THAT(game.events, IsEmpty()) << "the host must not call the game from inside a call";
  rig.Tap({20, 20});
  // The video lasts about three seconds: here the countdown still shows 1, and 0.3 seconds later
  // it is over. The tap before it must leave no "touch" among the game's events.
  rig.Run(2.8s);
  EXPECT_THAT(Shown(), Contains("1"));
  EXPECT_EQ(VideoState(), "00");
  rig.Run(0.3s);
  EXPECT_EQ(VideoState(), "11");
  EXPECT_THAT(game.events, ElementsAre("background", "foreground"));
  EXPECT_THAT(Shown(), IsEmpty());

  CallHost(host::ShowVideoAd, "1");
  EXPECT_EQ(VideoState(), "00") << "the last video's result must not pay for this one";
}

TEST_F(DesktopHostTest, ASkippedVideoEarnsNothing) {
  const auto tapSkip = [&] {
    const Button& skip = *OnOverlay<Button>().at(0);
    rig.Tap(skip.ToScreen()(skip.Middle()));
  };
  for (const std::function<void()>& skip : {std::function(tapSkip), {[&] { rig.Back(); }}}) {
    game.events.clear();
    CallHost(host::ShowVideoAd, "1");
    rig.Run(1s);
    skip();
    // Runs well past the video's normal end, so a countdown that survived the skip would show up
    // as a reward or as extra events.
    rig.Run(5s);
    EXPECT_EQ(VideoState(), "10");
    EXPECT_THAT(game.events, ElementsAre("background", "foreground"));
  }
}

TEST_F(DesktopHostTest, TheProfileOutlivesSigningOutAndRestarting) {
  EXPECT_EQ(CallHost(host::GetGoogleIdFromJava), host::kNothing);
  // Scores count even before signing in. The 9 recorded later must not replace this 12, which the
  // leaderboard shows at the end.
  CallHost(host::RecordScore, "12", LEADERBOARD_ID);
  CallHost(host::GooglePlusLogIn);
  EXPECT_EQ(ReadNotice(), english["host_signed_in"]);
  const std::string id = CallHost(host::GetGoogleIdFromJava);
  EXPECT_NE(id, host::kNothing);
  CallHost(host::RecordScore, "9", LEADERBOARD_ID);
  CallHost(host::AchievementsClear, ACHIEVEMENT_IDS[1]);

  // The new host can know of the sign-in only from the folder.
  StartHost();
  EXPECT_EQ(CallHost(host::isSignInGooglePlus), "1");
  CallHost(host::GooglePlusLogOut);
  StartHost();
  EXPECT_EQ(CallHost(host::isSignInGooglePlus), "0");
  CallHost(host::GooglePlusLogIn);
  rig.Back();
  EXPECT_EQ(CallHost(host::GetGoogleIdFromJava), id);

  CallHost(host::ShowLeaderboard);
  EXPECT_THAT(Shown(), Contains("Monster 12"));
  rig.Back();
  CallHost(host::ShowAchievements);
  const std::vector<std::string> shown = Shown();
  ASSERT_THAT(shown, Contains(english["host_earned"]).Times(1));
  // The label just before the mark is the name of the achievement. Ids count from 0 and texts from
  // 1, so index 1 belongs to achieve2. The assertion above guarantees that the mark is found
  // before stepping back from it.
  EXPECT_EQ(*std::prev(std::ranges::find(shown, english["host_earned"])), english["achieve2"]);
}

TEST_F(DesktopHostTest, TheCloudKeepsItsLastGoodSnapshotAndSaysWhatHappened) {
  EXPECT_EQ(Download(), host::kNothing);
  EXPECT_EQ(ReadNotice(), english["host_cloud_none"]);

  CallHost(host::SaveDataForCloud, R"({"save":1})");
  EXPECT_THAT(ReadNotice(), HasSubstr(english["host_cloud_saved"]));
  // Writing to /dev/full fails as on a full disk. The link catches the new snapshot under its
  // temporary name, so the save fails before it can touch cloud.json, and the first copy is still
  // there to load.
  fs::create_symlink("/dev/full", folder.Path() / "cloud.json.new");
  CallHost(host::SaveDataForCloud, R"({"save":2})");
  EXPECT_EQ(ReadNotice(), english["host_cloud_failed"]);
  EXPECT_EQ(Download(), R"({"save":1})");
  EXPECT_THAT(Shown(), IsEmpty());

  // The temporary stream closes at the end of the statement, so the cut-off text is on disk before
  // the download reads it.
  std::ofstream(cloudFile) << "{\"sa";
  EXPECT_EQ(Download(), host::kNothing);
  EXPECT_THAT(ReadNotice(), HasSubstr(english["host_cloud_damaged"]));
}

TEST_F(DesktopHostTest, CloudLoadShowsTheCopyAndAsksFirst) {
  // The zone belongs to the whole process and another test changes it, so this one sets its own
  // before it expects a time.
  setenv("TZ", "UTC0", 1);
  tzset();
  // The two parts carry different times, and the question shows the later one: 1709564820 is
  // 15:07, while the other would be 14:53.
  const std::string copy = R"({"M_D":{"nCoin":1234567,"TIME_FLAG":1709564000},)"
                           R"("MO_D":{"nMaxOpenMonster":17,"TIME_FLAG":1709564820},"Q_D":{}})";
  std::ofstream(cloudFile) << copy;
  CallHost(host::LoadDataForCloud);
  const std::vector<std::string> shown = Shown();
  EXPECT_THAT(shown,
              IsSupersetOf(std::vector{english["host_cloud_ask"], english["host_cloud_saved_at"],
                                       std::string("2024-03-04 15:07"), std::string("Monster 17"),
                                       std::string("1.23M"), english["host_cloud_load"],
                                       english["host_cloud_keep"]}));
  EXPECT_EQ(CallHost(host::CheckLoadDataForCloud), "0");
  rig.Run(2s);
  EXPECT_EQ(CallHost(host::CheckLoadDataForCloud), "0") << "the question waits for the player";

  for (const std::function<void()>& sayNo :
       {std::function([&] { TapCaption(english["host_cloud_keep"]); }), {[&] { rig.Back(); }}}) {
    // The first answer meets the question that is still open from above; the second needs a new
    // one, because answering closed it.
    if (OnOverlay<Dialog>().empty()) CallHost(host::LoadDataForCloud);
    sayNo();
    EXPECT_EQ(CallHost(host::CheckLoadDataForCloud), "1");
    EXPECT_EQ(CallHost(host::LoadDataSuccess), host::kNothing);
    EXPECT_THAT(Shown(), IsEmpty()) << "no loading, no notice";
  }
  EXPECT_EQ(Download(), copy);

  std::ofstream(cloudFile) << R"({"A_D":{}})";
  CallHost(host::LoadDataForCloud);
  // This copy has no time, no monster and no coins, so each of the three lines must say that it is
  // unknown.
  EXPECT_THAT(Shown(), Contains(english["host_cloud_unknown"]).Times(3));
}

TEST_F(DesktopHostTest, TheLoadingIndicatorLeavesTheGameItsInput) {
  CallHost(host::showLoading);
  // A second call must not stack another indicator: exactly one label may show.
  CallHost(host::showLoading);
  EXPECT_THAT(Shown(), ElementsAre(english["host_loading"]));
  rig.Tap(DESIGN_SIZE.At(kCentre));
  EXPECT_THAT(game.events, ElementsAre("touch"));
}

}  // namespace
}  // namespace grim
