// The application's life: the screen at launch, the background, closing, and being killed.

#include <fmt/core.h>

#include <atomic>
#include <deque>
#include <filesystem>

#include "app/Intro.h"
#include "common/Constants.h"
#include "common/HostMethods.h"
#include "engine/sdl/SdlTypesetter.h"
#include "game/GameTest.h"
#include "harness/LoopbackServer.h"
#include "ui/TopLayer.h"

namespace grim {
namespace {

// One monster is enough to dig, so that time away has something to pay.
Save OneDigger() { return Save().Place(1, 1); }

// A phone's screen. A desktop window will not do: it keeps the design's shape whatever its own.
struct Phone final : Window {
  explicit Phone(Size screen) : pixels(screen) {}
  bool IsOpen() const override { return true; }
  void Open(const std::string&, const SurfaceAttributes&) override {}
  // The whole screen is usable, so a border can come only from the engine.
  Rect ScreenArea() const override { return {{}, pixels}; }

  Size pixels;
};

TEST(Launching, BordersASquatScreenAndFillsATallOne) {
  const struct {
    // A width of 1000 with a height of 1500 is still bordered; a single pixel more fills the
    // screen.
    Size screen;
    bool filled;
  } cases[] = {{{1536, 2048}, false}, {{1000, 1500}, false}, {{1000, 1501}, true}};
  for (const auto& [screen, filled] : cases) {
    const harness::TempFolder folder;
    Phone phone(screen);
    SdlTypesetter typesetter;
    harness::RecordingAudio audio;
    Assets assets(std::filesystem::path(GRIMBLETON_ASSET_DIR).parent_path());
    Store store(folder.Path());
    HttpClient http;
    harness::VirtualClock clock(0);
    harness::SeededRandom random(1);
    GameApp app;
    // Declared last and so destroyed first, while the parts it was given still exist.
    Engine engine(app, {phone, typesetter, audio, assets, store, http, clock, random, "en"});

    ASSERT_TRUE(engine.Launch());
    EXPECT_EQ(engine.VisibleSize(), DESIGN_SIZE);
    EXPECT_EQ(assets.ContentScale(), 2);
    EXPECT_EQ(engine.Viewport().size == screen, filled) << screen.height;
    // The next round builds its own app and engine, and must not meet objects left from this one.
    harness::ForgetSingletons();
  }
}

TEST(Launching, TheTallLayoutKeepsTheHeadsUpLayerAtTheTop) {
  Game game({.tallScreen = true});
  game.Start();
  EXPECT_EQ(Engine::Get().VisibleSize(), DESIGN_SIZE_X);
  EXPECT_EQ(game.FindButton("Main_Upper_Set_Btn_on.png")->Bounds().Top(), 1050);
  EXPECT_EQ(game.FindPicture("Main_Upper_Xpbar.png")->Bounds().Top(), 1042);
}

using Background = GameTest;

TEST_F(Background, SavesSchedulesTheNotificationAndFallsSilent) {
  game.Start();
  Money().nCash = 77;
  Engine::Get().EnterBackground();

  const std::string cap = std::to_string(Monsters().GetPushTimeForOffline());
  // Exactly one notification, with the offline limit as its second argument.
  EXPECT_THAT(game.host.calls["showLocalNotification"],
              ElementsAre(ElementsAre(game.host.texts["push_ment"], cap, "1")));
  const auto& audio = game.GetRig().GetAudio();
  EXPECT_TRUE(audio.musicPaused && audio.effectsPaused);
  Engine::Get().EnterForeground();
  EXPECT_FALSE(audio.musicPaused || audio.effectsPaused || Engine::Get().IsPaused());

  // A kill does not save, so the 77 must have reached the disk before it.
  game.Kill();
  game.Launch();
  EXPECT_EQ(Money().nCash, 77);
}

TEST(OfflineCoins, AreCreditedFromThreeMinutesOnWithOrWithoutAServer) {
  // This server's clock agrees with the device's, and it has no gift to hand out.
  std::atomic<std::int64_t> serverTime = 0;
  harness::LoopbackServer server;
  server.Post("/GetServerTime.php", [&](const auto&, httplib::Response& reply) {
    // Runs on the server's thread while the test sets the time, hence the atomic.
    reply.set_content(fmt::format(R"({{"currentTime":{},"gift":"NO"}})", serverTime.load()),
                      "text/plain");
  });

  // The empty address plays without a server, and both rounds must credit the same.
  for (const std::string& address : {std::string(), server.Start() + "/"}) {
    SCOPED_TRACE(address);
    Game game({.server = address});
    serverTime = game.GetRig().GetClock().Now();
    // The intro asks for the time; its answer comes before the player touches to play, never at
    // a moment that depends on the machine's speed.
    game.Install(OneDigger());
    game.Launch();
    game.AwaitServer();
    game.PassIntro();

    // One second short of three minutes, and three minutes exactly.
    for (const int away : {179, 180}) {
      // Time played must not count: 10 and 179 seconds together would pass the limit of 180.
      game.Run(10s);
      // Set ahead to the moment of the return, because the game asks for the time when it comes
      // back.
      serverTime = game.GetRig().GetClock().Now() + away;
      game.Leave(Seconds(away));
      game.AwaitServer();
      EXPECT_EQ(Progress().bOFFLINE_go, away == 180);
    }
    EXPECT_EQ(Helper().bServerOk, !address.empty());
    game.AwaitPopup(POPUP_OFFLINE_BONUS, 3s);
  }
}

using Closing = GameTest;

TEST_F(Closing, TheNextStartResumesTheSameGameAndCreditsTheTimeAway) {
  game.Start(Save().Reached(5).Place(1, 1).Place(2, 3).Gems(12));
  game.Drag(game.Place(2), game.Place(7));
  // Ten seconds are too short for a bonus, whereas the hour below brings one.
  game.Restart(10s);
  EXPECT_THAT(game.Board(), BoardIs({{1, 1}, {7, 3}}));
  EXPECT_TRUE(game.Shows("12"));
  EXPECT_FALSE(Progress().bOFFLINE_go);

  game.Restart(1h);
  game.AwaitPopup(POPUP_OFFLINE_BONUS, 3s);
}

TEST_F(Closing, AKillPaysTheTimeAwaySinceTheLastSaveAndNotTheTimePlayed) {
  game.Start(OneDigger());
  game.Run(10min);
  GameApp::SaveDataAll();
  // Ten minutes lie between the start and this kill, but none between the save and the kill, so
  // nothing is due.
  game.KillAndStart();
  game.Run(3s);
  EXPECT_FALSE(Progress().bOFFLINE_go);
  EXPECT_EQ(game.Popup(), POPUP_NONE);

  game.Run(10min);
  GameApp::SaveDataAll();
  game.KillAndStart(1h);
  game.AwaitPopup(POPUP_OFFLINE_BONUS, 3s);
  // Just the hour away; with the ten minutes played it would be 4200.
  EXPECT_EQ(Progress().nSecForOffline, 3600);
}

// Copies the data folder each time a record is about to be written: what a kill would leave then.
class KillWitness final : public HostActivity {
 public:
  // Takes the place of the game's host, and the destructor puts that host back, so the witness
  // must go before the game does.
  explicit KillWitness(Game& game) : game_(game) { Install(this); }
  ~KillWitness() override { Install(&game_.host); }

  std::optional<std::string> Call(const HostMethod& method,
                                  std::span<const HostArgument> arguments) override {
    // The copy is made before the call is passed on, so it shows the disk as it is before this
    // record is encoded.
    if (&method == &host::Encode_data) {
      std::filesystem::copy(game_.DataFolder(), remains.emplace_back().Path());
    }
    return game_.host.Call(method, arguments);
  }

  // A deque, because adding to its end never moves the folders already in it.
  std::deque<harness::TempFolder> remains;

 private:
  Game& game_;
};

TEST_F(Closing, AKillInTheMiddleOfSavingLeavesTheWholeOldGame) {
  game.Start();
  game.Run(1s);
  const Store& live = game.GetRig().GetStore();
  const auto oldMoney = live.Get(MONEY_DATA_KEY);

  // The purchase is saved as its step ends.
  KillWitness witness(game);
  game.Tap(game.MakeButton());
  // Without a save that really went through, the copies would prove nothing.
  ASSERT_NE(live.Get(MONEY_DATA_KEY), oldMoney);
  // One copy for each of the six records.
  ASSERT_THAT(witness.remains, SizeIs(6));
  for (const auto& folder : witness.remains) {
    // Opened as a start after the kill would open it. Even the last copy holds the old money, so
    // no new money reaches the store until the last record is being encoded.
    EXPECT_EQ(Store(folder.Path()).Get(MONEY_DATA_KEY), oldMoney);
  }
}

using Restarting = GameTest;

// As a cloud download does, in the step in which the tutorial's closing notice opens.
TEST_F(Restarting, UnderAPausingNoticeLeavesNothingPausedOrDangling) {
  game.Start();
  game.TapButton("Main_Upper_Set_Btn_on.png");
  game.TapCaption("load_cloud");
  game.TapCaption("ok");
  game.Scene().TutoDone();
  // The restart has to happen under a paused engine, or the test would miss its case.
  ASSERT_TRUE(Engine::Get().IsPaused());
  // The same steps as a finished download, taken by hand so that they fall under the notice.
  GameApp::Current().InitSetting();
  Engine::Get().RunScene(Intro::createScene());

  game.Run(1s);
  // These point into the scene that is gone, so they must be cleared with it.
  EXPECT_FALSE(Helper().pTopLayer || Helper().pSoundBtn || Helper().pPushBtn);
  game.PassIntro();
  EXPECT_TRUE(game.IsInMainScene());
}

}  // namespace
}  // namespace grim
