#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <mutex>

#include "common/Constants.h"
#include "common/GameData.h"
#include "common/HostMethods.h"
#include "common/ServerAddress.h"
#include "data/CoolTimeManager.h"
#include "engine/Dialog.h"
#include "game/GameTest.h"
#include "harness/LoopbackServer.h"
#include "services/AdManager.h"
#include "services/ServerHelper.h"
#include "ui/TopLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr std::int64_t kAnHour = 3600;
constexpr std::int64_t kADay = 24 * kAnHour;
constexpr std::int64_t kTwoDays = 2 * kADay;

// The game with a game server at the other end of a real connection.
class Server : public GameTest {
 protected:
  static constexpr int kNeverAnswers = 0;

  Server() {
    http_.Post("/game/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      requests_.push_back(request.matches[1].str() + " " + request.body);
      response.status = status_;
      response.body = body_;
      lock.unlock();
      if (response.status == kNeverAnswers) http_.Stall();
    });
    address = http_.Start() + "/game";
    SetServerAddress(address);
    Offer("NO");
  }

  void Answer(int status, std::string body) {
    const std::scoped_lock lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  // A good reply, from a server whose clock is `behind` the device's.
  void Offer(std::string_view gift, std::int64_t behind = 0) {
    Answer(200, fmt::format(R"({{"currentTime":{},"gift":"{}"}})", Now() - behind, gift));
  }
  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
  }

  void LaunchAndHearFromServer(const Save& save = {}) {
    game.Install(save);
    game.Launch();
    game.AwaitServer();
  }
  void Play(const Save& save = {}) {
    LaunchAndHearFromServer(save);
    game.PassIntro();
    TakeRequests();
  }
  // Takes no time on the device's clock, so that a gap comes out exactly.
  void SwitchAwayAndBack() {
    Engine& engine = game.GetRig().GetEngine();
    engine.EnterBackground();
    game.GetRig().GetHttp().WaitUntilIdle(20s);
    engine.EnterForeground();
    game.GetRig().GetHttp().WaitUntilIdle(20s);
    engine.Step();
  }

  std::int64_t Now() { return game.GetRig().GetClock().Now(); }
  std::string GiftText(int amount) {
    return FillPlaceholder(game.host.texts["iap_money_done"], std::to_string(amount));
  }

  std::string address;

 private:
  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  std::vector<std::string> requests_;
  harness::LoopbackServer http_;
};

TEST_F(Server, HearsTheTimeCheckAndTheProgress) {
  LaunchAndHearFromServer(Save().Reached(12).Wave(4).Gems(30).Devils(-8));
  const std::string id = Helper().GetUserId();
  EXPECT_THAT(id, MatchesRegex("C_VX_(4[0-9]|50)1700000000([1-9]|10)"));
  const auto timeCheck = "GetServerTime.php userid=" + id + "&app=qel_v&g_date=1700000000";
  EXPECT_THAT(TakeRequests(), ElementsAre(timeCheck));

  SwitchAwayAndBack();
  EXPECT_THAT(TakeRequests(),
              ElementsAre("QelInsertData.php userid=" + id +
                              "&stage=12&battle=4&gem=30&devil=-8&removead=2&vippackage=0"
                              "&u_date=1700000000",
                          timeCheck));
  Money().nDaily = MoneyData::kDailyPackageOwned;
  SwitchAwayAndBack();
  EXPECT_THAT(TakeRequests(), Contains(HasSubstr("&vippackage=1&")));
}

TEST_F(Server, AnAccountsIdReplacesTheGuestsForGoodAndAddsNoFields) {
  Play();
  game.host.answers["GetGoogleIdFromJava"] = "g.1&gem=9 é";
  SwitchAwayAndBack();
  EXPECT_THAT(game.host.calls["SetUserId"].back(), ElementsAre("g.1&gem=9 é"));
  game.host.answers["GetGoogleIdFromJava"] = "somebody else";
  SwitchAwayAndBack();
  EXPECT_THAT(TakeRequests(), AllOf(SizeIs(4), Each(HasSubstr(" userid=g.1%26gem%3D9%20%C3%A9&"))));
}

TEST_F(Server, AmountsFollowTheGiftGrammar) {
  const struct {
    const char* gift;
    int gems, devils;
  } cases[] = {
      {"Gem_50", 50, 0}, {"Devil_7", 0, 7},   {"gem_3", 0, 3},
      {"_4", 0, 4},      {"Gem", 0, 0},       {"Gem_5_9", 9, 0},
      {"Gem_5_", 5, 0},  {"Gem_5__", 0, 0},   {"", 0, 0},
      {"Gem_2.9", 2, 0}, {"Gem_007", 7, 0},   {"Gem_nan", 0, 0},
      {"Gem_%n", 0, 0},  {"x_-1e20", 0, 0},   {"Gem_-500", 0, 0},
      {"Gem_+5", 0, 0},  {"Gem_inf", 0, 0},   {"Gem_0x10", 0, 0},
      {"Gem_1e3", 0, 0}, {"Gem_1e999", 0, 0}, {"Gem_2.9kg", 0, 0},
      {"Gem_2.", 0, 0},  {"Gem_.5", 0, 0},    {"Gem_1.2.3", 0, 0},
      {"Gem_ 5", 0, 0},  {"Gem_5 ", 0, 0},    {"x_2147483647", 0, INT_MAX},
  };
  Play();
  const auto receives = [&](const char* gift, int gems, int devils) {
    Money().nCash = Money().nDevil = 0;
    Offer(gift);
    SwitchAwayAndBack();
    EXPECT_EQ(Money().nCash, gems) << gift;
    EXPECT_EQ(Money().nDevil, devils) << gift;
    EXPECT_TRUE(game.Shows(GiftText(gems + devils))) << gift;
    EXPECT_EQ(game.MessageBox(), "") << gift;
  };
  for (const auto& [gift, gems, devils] : cases) receives(gift, gems, devils);
  for (const char* tooLarge : {"Gem_2147483648", "Gem_99999999999999999999.9"}) {
    receives(tooLarge, INT_MAX, 0);
  }
}

TEST_F(Server, GiftsAtTheIntroAreAnnouncedInAMessageBox) {
  Offer("Gem_50");
  LaunchAndHearFromServer(Save().Gems(1).With([] { Ads().Ad_Show_Ok = true; }));
  EXPECT_EQ(game.MessageBox(), GiftText(50));

  Offer("vippackage");
  SwitchAwayAndBack();
  EXPECT_EQ(game.MessageBox(), game.host.texts["daily_reward"]);
  EXPECT_TRUE(Money().HasDailyPackage());
  EXPECT_EQ(Money().nCash, 151);
  EXPECT_EQ(Money().nDevil, 100);

  Offer("removead");
  SwitchAwayAndBack();
  EXPECT_EQ(game.MessageBox(), game.host.texts["iap_done"]);
  EXPECT_THAT(Ads().DataToString(), HasSubstr(R"("Ad_Show_Ok":false)"));
}

// One who bought the daily package, with what it and the gifts since then brought.
Save Owner(int gems, int devils) {
  return Save().Gems(gems).Devils(devils).With(
      [] { Money().nDaily = MoneyData::kDailyPackageOwned; });
}

// A gift that shows at the intro or in the town, to a player who had `had`, and what that player
// has from then on.
struct Gift {
  const char* gift;
  bool inTown;
  Save had;
  int gems, devils;
};

const Gift kGifts[] = {
    {"vippackage", false, Save(), 100, 100},
    {"Gem_50", false, Owner(100, 100), 150, 100},
    {"Devil_7", true, Owner(150, 100), 150, 107},
    {"vippackage", true, Owner(150, 107), 250, 207},
};

std::string NameOf(const Gift& gift) {
  return std::string(gift.gift) + (gift.inTown ? "_InTown" : "_AtTheIntro");
}

void PrintTo(const Gift& gift, std::ostream* out) { *out << NameOf(gift); }

class AGift : public Server, public WithParamInterface<Gift> {};

// The server sends a gift only once.
TEST_P(AGift, SurvivesAKillFromTheMomentItShows) {
  const auto& [gift, inTown, had, gems, devils] = GetParam();
  game.Install(had);
  Offer(inTown ? "NO" : gift);
  game.Launch();
  game.AwaitServer();
  if (inTown) {
    game.PassIntro();
    Offer(gift);
    SwitchAwayAndBack();
  }
  ASSERT_EQ(Money().nCash, gems);
  game.Kill();

  Offer("NO");
  game.Launch();
  EXPECT_EQ(Money().nCash, gems);
  EXPECT_EQ(Money().nDevil, devils);
  EXPECT_TRUE(Money().HasDailyPackage());
}

INSTANTIATE_TEST_SUITE_P(Gifts, AGift, ValuesIn(kGifts),
                         [](const TestParamInfo<Gift>& gift) { return NameOf(gift.param); });

TEST_F(Server, GiftsInTheMainSceneShowAtOnce) {
  Play(Save().Devils(INT_MAX - 1).With([] { Ads().Ad_Show_Ok = true; }));
  Offer("Gem_50");
  SwitchAwayAndBack();
  EXPECT_EQ(Helper().pTopLayer->pCashLabel->GetText(), "50");

  Offer("vippackage");
  SwitchAwayAndBack();
  EXPECT_TRUE(game.ShowsText("daily_reward"));
  EXPECT_EQ(Money().nCash, 150);
  EXPECT_EQ(Money().nDevil, INT_MAX);

  // The package has opened the shop, and the scene is built again once that is closed.
  Offer("removead");
  const NodeRef<Main> before = &game.Scene();
  SwitchAwayAndBack();
  Offer("NO");
  EXPECT_EQ(game.MessageBox(), game.host.texts["iap_done"]);
  EXPECT_FALSE(Ads().Ad_Show_Ok);
  game.Run(3s);
  EXPECT_TRUE(before && game.Has(TAG_SHOP_POPUP));
  game.Back();
  game.Back();
  EXPECT_TRUE(game.RunUntil([&] { return !before && game.IsInMainScene(); }, 5s));
}

// The remove-ads package builds the town again through the intro: a gift that comes meanwhile is
// still the player's, and a message box tells of it.
TEST_F(Server, AGiftThatComesWhileTheTownIsBuiltAgainIsGranted) {
  Play();
  const struct {
    const char* gift;
    int gems;
  } gifts[] = {{"vippackage", 100}, {"Gem_50", 150}};
  for (const auto& [gift, gems] : gifts) {
    SCOPED_TRACE(gift);
    game.Scene().BuyPackage1Done();
    game.Back();  // Its notice.
    ASSERT_FALSE(game.IsInMainScene());
    Offer(gift);
    SwitchAwayAndBack();
    EXPECT_EQ(Money().nCash, gems);
    EXPECT_TRUE(Money().HasDailyPackage());
    EXPECT_NE(game.MessageBox(), "");
    game.Back();
    EXPECT_TRUE(game.RunUntil([&] { return game.IsInMainScene(); }, 3s));
  }
}

TEST_F(Server, WarnsOnlyOfAClockThatJumpedAndIsWrong) {
  const struct {
    int gapBefore, gapNow;
    bool warns;
  } cases[] = {
      {0, 1199, false},    {0, 1200, true},    {0, -1200, true}, {-1, 1199, false},
      {3600, 4799, false}, {3600, 4800, true}, {3600, 0, false},
  };
  Play();
  for (const auto& [gapBefore, gapNow, warns] : cases) {
    SCOPED_TRACE(fmt::format("from {} to {}", gapBefore, gapNow));
    Timers().nGapFirst = false;
    Offer("NO", gapBefore);
    SwitchAwayAndBack();
    ASSERT_FALSE(Helper().bTimeAbuse) << "the first gap is taken on trust";
    Offer("NO", gapNow);
    SwitchAwayAndBack();
    EXPECT_EQ(Helper().bTimeAbuse, warns);
    EXPECT_EQ(game.ShowsText("abusing_time"), warns);
    if (warns) game.Back();
  }
}

TEST_F(Server, ASecondWarningTakesThePlaceOfTheFirst) {
  game.host.answers[host::HasVideoAd.name] = "0";
  Play();
  for (const std::int64_t behind : {7200, 7200, 14400}) {
    Offer("NO", behind);
    SwitchAwayAndBack();
  }
  const auto warnings = std::ranges::count_if(
      game.GetRig().GetEngine().Overlay().Children(), [&](const std::shared_ptr<Node>& node) {
        const auto* box = dynamic_cast<const Dialog*>(node.get());
        return box && box->Message() == game.host.texts["abusing_time"];
      });
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(Helper().bTimeAbuse) << "the third check has warned again";
}

TEST_F(Server, WindingTheClockOnEarnsAVideoThatPaysNothing) {
  Play(Save().Place(1, 1));
  Answer(200, fmt::format(R"({{"currentTime":{},"adtype":3,"gift":"Gem_5"}})", Now()));
  game.Leave(2h);
  game.AwaitServer();
  EXPECT_TRUE(Helper().bTimeAbuse);
  EXPECT_FALSE(Progress().bOFFLINE_go);
  EXPECT_THAT(game.host.calls["ShowVideoAd"], ElementsAre(ElementsAre("3")));
  game.EndVideo(true);
  EXPECT_EQ(Ads().CntForReward, 0);
  EXPECT_EQ(Money().nCash, 5) << "the gift still counts";

  SwitchAwayAndBack();
  EXPECT_FALSE(Helper().bTimeAbuse) << "the next check accepts the new gap";
}

// From the last save on, at a whole second, so that the time away comes out exact.
TEST_F(Server, AStartsTimeAwayIsPaidOnlyOnceATimeCheckAnswers) {
  const struct {
    const char* name;
    std::function<void()> answer;
    bool paid;
  } cases[] = {
      {"an answer", [&] { Offer("NO"); }, true},
      {"refused", [] { SetServerAddress("http://127.0.0.1:1"); }, false},
      {"none yet", [&] { Answer(kNeverAnswers, ""); }, false},
  };
  Play(Save().Place(1, 1));
  for (const auto& [name, answer, paid] : cases) {
    SCOPED_TRACE(name);
    GameApp::SaveDataAll();
    game.Kill();
    game.GetRig().GetClock().Advance(1h);
    answer();
    game.Launch();
    EXPECT_FALSE(Progress().bOFFLINE_go) << "before the time check is heard";
    if (paid) game.AwaitServer();
    game.PassIntro();
    game.Run(3s);
    EXPECT_EQ(Progress().nSecForOffline, paid ? 3600 : 0);
    EXPECT_EQ(game.Popup(), paid ? POPUP_OFFLINE_BONUS : POPUP_NONE);

    SetServerAddress(address);
    Progress().bOFFLINE_go = false;
    Progress().OFFLINE_Money = Progress().nSecForOffline = 0;
  }
}

TEST_F(Server, AClockPutForwardBeforeAStartPaysNoTimeAway) {
  Play(Save().Place(1, 1));
  GameApp::SaveDataAll();
  game.Kill();
  game.GetRig().GetClock().Advance(Seconds(kTwoDays + 30));
  Offer("NO", kTwoDays);
  game.Launch();
  game.AwaitServer();
  EXPECT_TRUE(game.ShowsText("abusing_time"));
  game.Back();
  game.PassIntro();
  game.Run(3s);
  EXPECT_FALSE(Progress().bOFFLINE_go);
  EXPECT_EQ(game.Popup(), POPUP_NONE);

  // The next check accepts the new gap, and pays only what came after the warning.
  GameApp::SaveDataAll();
  game.Kill();
  game.GetRig().GetClock().Advance(1h);
  Offer("NO", kTwoDays);
  game.Launch();
  game.AwaitServer();
  EXPECT_EQ(game.MessageBox(), "");
  EXPECT_EQ(Progress().nSecForOffline, 3600);
}

// How the game begins, before the first of two absences.
enum class Start {
  kHeard,  // It hears its server.
  // It has never heard its server: the first check is refused.
  kNeverHeard,
  // Then a copy from a game that never heard its server is loaded.
  kACloudCopyThatNeverHeard,
  // Then it starts again from its save as a game from before the clocks were saved with the stamp
  // wrote it.
  kASaveFromBeforeTheClockFields,
  // Then it starts again from a stamp on the device's clock with the gap that it was taken with, as
  // a start without the server left it before such a start kept the server's clock.
  kAStampOnTheDevicesClockWithItsGap,
};
enum class PutRight { kNever, kBeforeTheCheck, kInTheSecondAbsence };

// What happens to the device's clock, or to the game, in the first of two absences, of 40 and 30
// minutes, and what is paid for them.
struct Move {
  const char* name;
  Start start = Start::kHeard;
  std::int64_t aheadAllAlong = 0;  // The device's clock, from the first start on.
  std::int64_t jump = 0;           // Moves the device's clock in the first absence.
  PutRight putRight = PutRight::kNever;
  // The first absence holds, half way and after the jump, a start or a return without the server,
  // which pays its half at once, on the device's clock.
  bool withoutTheServerHalfWay = false;
  bool asleep =
      false;  // The absence is a sleep between two frames: a closed lid, or a stopped process.
  // The first check that reads a time warns.
  bool warns = false;
  int paidWithoutTheServer = 0;
  int paidByTheCheck = 2400;  // Once the first check answers on time.
  int paidInAll = 2400 + 1800;
};

const Move kMoves[] = {
    {.name = "NoMove"},
    {.name = "Forward", .jump = kTwoDays, .warns = true},
    {.name = "Back", .jump = -kTwoDays, .warns = true},
    {.name = "ForwardPutRight",
     .jump = kTwoDays,
     .putRight = PutRight::kInTheSecondAbsence,
     .warns = true},
    {.name = "BackPutRight",
     .jump = -kTwoDays,
     .putRight = PutRight::kInTheSecondAbsence,
     .warns = true},
    // The device is a day ahead, or behind, all along.
    {.name = "ADayAheadWithoutTheServerBetween",
     .aheadAllAlong = kADay,
     .withoutTheServerHalfWay = true,
     .paidWithoutTheServer = 1200},
    {.name = "ADayBehindWithoutTheServerBetween",
     .aheadAllAlong = -kADay,
     .withoutTheServerHalfWay = true,
     .paidWithoutTheServer = 1200},
    // The clock is moved for the start without the server alone. Back, it pays nothing at once and
    // the server pays the whole absence; ahead, it pays at once what the device's clock says, and
    // the server pays only what comes after that.
    {.name = "AnHourBackOnlyWithoutTheServer",
     .jump = -kAnHour,
     .putRight = PutRight::kBeforeTheCheck,
     .withoutTheServerHalfWay = true},
    {.name = "ADayBackOnlyWithoutTheServer",
     .jump = -kADay,
     .putRight = PutRight::kBeforeTheCheck,
     .withoutTheServerHalfWay = true},
    {.name = "AnHourAheadOnlyWithoutTheServer",
     .jump = kAnHour,
     .putRight = PutRight::kBeforeTheCheck,
     .withoutTheServerHalfWay = true,
     .paidWithoutTheServer = 1200 + 3600,
     .paidByTheCheck = 1200 + 3600,
     .paidInAll = 1200 + 3600},
    {.name = "ADayAheadOnlyWithoutTheServer",
     .jump = kADay,
     .putRight = PutRight::kBeforeTheCheck,
     .withoutTheServerHalfWay = true,
     .paidWithoutTheServer = 7200,
     .paidByTheCheck = 7200,
     .paidInAll = 7200},
    // The first gap is taken on trust.
    {.name = "ForwardBeforeTheFirstAnswer", .start = Start::kNeverHeard, .jump = kTwoDays},
    // On a device two days ahead.
    {.name = "ACloudCopyThatNeverHeardItsServer",
     .start = Start::kACloudCopyThatNeverHeard,
     .aheadAllAlong = kTwoDays},
    {.name = "ASleepBetweenFrames", .asleep = true},
    // On a device 1000 s behind, which the old save's `nGap` tells.
    {.name = "ASaveFromBeforeTheClockFields",
     .start = Start::kASaveFromBeforeTheClockFields,
     .aheadAllAlong = -1000},
    // On a device a day behind, put right before the check: the stamp is read with its own gap.
    {.name = "AStampOnTheDevicesClockWithItsGap",
     .start = Start::kAStampOnTheDevicesClockWithItsGap,
     .aheadAllAlong = -kADay,
     .putRight = PutRight::kBeforeTheCheck},
};

// What the time check at the end of that absence hears.
enum class Reply {
  kOnTime,
  kLateAcrossABackground,
  kWithoutATime,
  kInMilliseconds,
  kFarInTheFuture,  // 1e300.
  kIn1970,          // A day after the epoch, which no clock shows.
  kNone,
  kNoServer,  // There is none to ask, and the device's clock counts.
};

std::string NameOf(Reply reply) {
  constexpr std::array kNames{"OnTime",         "LateAcrossABackground",
                              "WithoutATime",   "InMilliseconds",
                              "FarInTheFuture", "In1970",
                              "NoReply",        "NoServer"};
  return kNames[static_cast<std::size_t>(reply)];
}

struct ClockCase {
  const Move* move;
  Reply reply;
  bool atAStart;
};

void PrintTo(const ClockCase& row, std::ostream* out) {
  *out << row.move->name << " " << NameOf(row.reply) << (row.atAStart ? " at a start" : "");
}

class TheDevicesClock : public Server, public WithParamInterface<ClockCase> {
 protected:
  Engine& GetEngine() { return game.GetRig().GetEngine(); }
  void MoveBy(std::int64_t seconds) {
    harness::VirtualClock& clock = game.GetRig().GetClock();
    clock.Set(clock.Now() + seconds);
    ahead += seconds;
  }
  // The server keeps the real time.
  void Prepare(Reply reply) {
    SetServerAddress(address);
    const std::int64_t now = Now() - ahead;
    switch (reply) {
      case Reply::kWithoutATime: return Answer(200, R"({"gift":"NO"})");
      case Reply::kInMilliseconds:
        return Answer(200, fmt::format(R"({{"currentTime":{}000,"gift":"NO"}})", now));
      case Reply::kFarInTheFuture: return Answer(200, R"({"currentTime":1e300,"gift":"NO"})");
      case Reply::kIn1970: return Answer(200, R"({"currentTime":86400,"gift":"NO"})");
      case Reply::kNone: return SetServerAddress("http://127.0.0.1:1");
      case Reply::kNoServer: return SetServerAddress("");
      default: return Offer("NO", ahead);
    }
  }
  void Begin(Start start) {
    if (start == Start::kNeverHeard) {
      SetServerAddress("http://127.0.0.1:1");
      game.Start(Save().Place(1, 1));
      game.AwaitServer();
    } else {
      Offer("NO", ahead);
      Play(Save().Place(1, 1));
    }
    game.Run(5s);
    if (start == Start::kACloudCopyThatNeverHeard) LoadACopyThatNeverHeardItsServer();
    if (start == Start::kASaveFromBeforeTheClockFields) {
      StartAgainFrom([](const Dictionary& record) {
        Dictionary old;
        for (const auto& [key, value] : record.Members()) {
          if (!key.starts_with("bLastPrev") && key != "nLastPrevGap") old.Append(key, value);
        }
        return old;
      });
    }
    if (start == Start::kAStampOnTheDevicesClockWithItsGap) {
      Timers().nLastPrevTime += Timers().nLastPrevGap;
      Timers().bLastPrevOnServer = false;
      StartAgainFrom([](const Dictionary& record) { return record; });
    }
  }
  // A copy of this game, made to look as if it came from one that never heard its server.
  void LoadACopyThatNeverHeardItsServer() {
    Helper().SaveDataForCloud();
    std::string copy = game.host.calls["SaveDataForCloud"].back().at(0);
    for (const auto& [heard, never] :
         {std::pair{R"("bLastPrevOnServer":true)", R"("bLastPrevOnServer":false)"},
          {R"("bLastPrevGapKnown":true)", R"("bLastPrevGapKnown":false)"},
          {R"("nLastPrevGap":172800,)", R"("nLastPrevGap":0,)"},
          {R"("nGapFirst":true)", R"("nGapFirst":false)"},
          {R"("nGap":172800,)", R"("nGap":0,)"}}) {
      const std::size_t at = copy.find(heard);
      if (at != std::string::npos) copy.replace(at, std::string_view(heard).size(), never);
    }
    game.host.answers["LoadDataSuccess"] = copy;
    game.host.answers["CheckLoadDataForCloud"] = "1";
    Helper().LoadDataForCloud();
    ASSERT_TRUE(game.RunUntil([] { return !Helper().bCloudLoading; }, 2s));
  }
  // Stores the record of the clocks as `rewrite` makes it and starts again from it at once, with a
  // check that tells no time.
  void StartAgainFrom(const std::function<Dictionary(const Dictionary&)>& rewrite) {
    GameApp::SaveDataAll();
    GameData::getInstance().SaveData(Timers().strDataKey, rewrite(*Timers().pDataDic));
    game.Kill();
    Answer(200, R"({"gift":"NO"})");
    game.Launch();
    game.AwaitServer();
    game.PassIntro();
  }
  // Away for `time`, at a start or in the background.
  void Leave(bool atAStart) {
    if (atAStart) {
      GameApp::SaveDataAll();
      game.Kill();
    } else {
      GetEngine().EnterBackground();
    }
  }
  void Return(bool atAStart) { atAStart ? game.Launch() : GetEngine().EnterForeground(); }
  // Whether the clock warning shows, which is then closed; no other box shows.
  bool TakeWarning() {
    const bool shown = game.ShowsText("abusing_time");
    if (shown) game.Back();
    EXPECT_EQ(game.MessageBox(), "");
    return shown;
  }

  std::int64_t ahead = 0;  // How far the device's clock is ahead of the real time.
};

// Whatever the clock does in the first absence, and whatever its check hears, the two are paid in
// full once a check answers, and nothing more; only a start without the server pays what the
// device's clock says. A warning tells only of a clock that jumped and is wrong, at the first check
// that can tell.
TEST_P(TheDevicesClock, NeitherPaysNorLosesTimeAway) {
  const auto [move, reply, atAStart] = GetParam();
  game.host.answers[host::HasVideoAd.name] = "0";
  MoveBy(move->aheadAllAlong);
  Begin(move->start);

  // The first absence.
  if (move->asleep) {
    game.GetRig().GetClock().Advance(40min);
    Prepare(reply);
  } else {
    Leave(atAStart);
    if (move->withoutTheServerHalfWay) {
      game.GetRig().GetClock().Advance(20min);
      MoveBy(move->jump);
      SetServerAddress("");
      Return(atAStart);
      EXPECT_EQ(Progress().nSecForOffline, move->paidWithoutTheServer)
          << "on the device's clock, without the server";
      game.Run(5s);
      Leave(atAStart);
      game.GetRig().GetClock().Advance(20min);
    } else {
      game.GetRig().GetClock().Advance(40min);
      MoveBy(move->jump);
    }
    if (move->putRight == PutRight::kBeforeTheCheck) MoveBy(-ahead);
    Prepare(reply);
    Return(atAStart);
  }
  ASSERT_TRUE(game.GetRig().GetHttp().WaitUntilIdle(20s));
  if (move->asleep) {
    GetEngine().Step();  // The first frame after the sleep sends the check.
    ASSERT_TRUE(game.GetRig().GetHttp().WaitUntilIdle(20s));
  }
  bool warned = false;
  if (reply != Reply::kLateAcrossABackground) {
    GetEngine().Step();
    const int paidAtOnce = reply == Reply::kNoServer ? 2400 : move->paidWithoutTheServer;
    EXPECT_EQ(Progress().nSecForOffline,
              reply == Reply::kOnTime ? move->paidByTheCheck : paidAtOnce);
    warned = move->warns && reply == Reply::kOnTime;
    EXPECT_EQ(TakeWarning(), warned);
  }

  // The second, of 30 minutes, with the device's clock put right if it is to be.
  GetEngine().EnterBackground();
  game.GetRig().GetClock().Advance(30min);
  if (move->putRight == PutRight::kInTheSecondAbsence) MoveBy(-ahead);
  Prepare(Reply::kOnTime);
  GetEngine().EnterForeground();
  game.AwaitServer();
  EXPECT_EQ(Progress().nSecForOffline, move->paidInAll);
  // A check measures a jump from the gap that the last one found, warned of or not; one that is put
  // right was never a jump for this check, which last heard the wrong clock or none at all.
  const bool stillWrong = move->warns && move->putRight != PutRight::kInTheSecondAbsence;
  EXPECT_EQ(TakeWarning(), stillWrong && !warned);
}

// Every move against every reply, at a start and in the background; a sleep is neither. Without a
// server the device's clock counts, so only a clock that does not move is asked of it.
std::vector<ClockCase> ClockCases() {
  std::vector<ClockCase> cases;
  for (const Move& move : kMoves) {
    for (int reply = 0; reply <= static_cast<int>(Reply::kNoServer); ++reply) {
      for (const bool atAStart : {false, true}) {
        const ClockCase row{&move, static_cast<Reply>(reply), atAStart};
        if (move.asleep && atAStart) continue;
        const bool stays = move.start == Start::kHeard && move.aheadAllAlong == 0 &&
                           move.jump == 0 && !move.withoutTheServerHalfWay;
        if (row.reply == Reply::kNoServer && !stays) continue;
        cases.push_back(row);
      }
    }
  }
  return cases;
}

std::string ClockCaseName(const TestParamInfo<ClockCase>& info) {
  const auto& [move, reply, atAStart] = info.param;
  const char* where = move->asleep ? "" : atAStart ? "_AtAStart" : "_InTheBackground";
  return std::string(move->name) + "_" + NameOf(reply) + where;
}

INSTANTIATE_TEST_SUITE_P(AgainstEveryReply, TheDevicesClock, ValuesIn(ClockCases()), ClockCaseName);

// The cool-down timers run on the device's clock: a return catches them up once its check is
// heard, unless that check finds the clock jumped, from where the last check found it.
TEST_F(Server, AWarnedJumpOfTheClockEndsNoCoolDown) {
  const struct {
    const char* name;
    std::int64_t jump;  // Of the device's clock; none is an absence of 11 minutes.
  } cases[] = {{"11 minutes away", 0}, {"two days on", kTwoDays}, {"two days more", kTwoDays}};
  game.host.answers[host::HasVideoAd.name] = "0";
  Play();
  CoolTimeManager& timers = CoolTimeManager::getInstance();
  harness::VirtualClock& clock = game.GetRig().GetClock();
  std::int64_t ahead = 0;
  for (const auto& [name, jump] : cases) {
    SCOPED_TRACE(name);
    timers.StartCoolTime(COOLTIME_FREE_GEM);
    Engine& engine = game.GetRig().GetEngine();
    engine.EnterBackground();
    jump ? clock.Set(clock.Now() + jump) : clock.Advance(11min);
    ahead += jump;
    Offer("NO", ahead);
    engine.EnterForeground();
    EXPECT_FALSE(timers.CheckCoolTimeDone(COOLTIME_FREE_GEM)) << "before the check is heard";
    game.AwaitServer();
    EXPECT_EQ(game.ShowsText("abusing_time"), jump != 0);
    EXPECT_EQ(timers.CheckCoolTimeDone(COOLTIME_FREE_GEM), jump == 0);
    if (jump) game.Back();
  }
}

// More than three minutes of the device's clock between two frames is an absence, paid at once
// without a server and by the check that it sends with one. Three minutes are a long frame, whose
// time is paid with the next absence.
TEST_F(Server, ASleepBetweenFramesOfMoreThanThreeMinutesIsAnAbsence) {
  const struct {
    std::vector<int> sleeps;
    int paid;
  } cases[] = {{{180}, 0}, {{181}, 181}, {{600}, 600}, {{180, 181}, 361}};
  Play(Save().Place(1, 1));
  Engine& engine = game.GetRig().GetEngine();
  for (const bool withAServer : {false, true}) {
    for (const auto& [sleeps, paid] : cases) {
      SCOPED_TRACE(fmt::format("{} {}", fmt::join(sleeps, " s, "),
                               withAServer ? "with a server" : "without"));
      SetServerAddress(withAServer ? address : "");
      Progress().bOFFLINE_go = false;
      Progress().OFFLINE_Money = Progress().nSecForOffline = 0;
      Timers().nLastPrevTime = static_cast<double>(Now());
      for (const int slept : sleeps) {
        game.GetRig().GetClock().Advance(Seconds(slept));
        Offer("NO");
        engine.Step();
        ASSERT_TRUE(game.GetRig().GetHttp().WaitUntilIdle(20s));
        engine.Step();
      }
      EXPECT_EQ(Progress().nSecForOffline, paid);
    }
  }
}

TEST_F(Server, ACopyLoadedBeforeTheTimeCheckAnswersCountsItsTimeAwayFromTheLoad) {
  Answer(kNeverAnswers, "");
  game.Start(Save().Place(1, 1));
  Helper().SaveDataForCloud();
  game.host.answers["LoadDataSuccess"] = game.host.calls["SaveDataForCloud"].back().at(0);
  game.host.answers["CheckLoadDataForCloud"] = "1";
  game.Run(10min);
  Helper().LoadDataForCloud();
  ASSERT_TRUE(game.RunUntil([] { return !Helper().bCloudLoading; }, 2s));
  game.Kill();

  Offer("NO");
  game.Launch();
  game.AwaitServer();
  EXPECT_FALSE(Progress().bOFFLINE_go);
}

TEST_F(Server, AbsurdNumbersStopAtTheirLimits) {
  Play();
  Answer(200, fmt::format(R"({{"currentTime":{}000,"gift":"Gem_5"}})", Now()));
  game.Leave(10min);
  game.AwaitServer();
  EXPECT_EQ(Money().nCash, 5) << "milliseconds are no time, but the gift counts";
  EXPECT_EQ(Progress().nSecForOffline, 0);
  EXPECT_EQ(game.MessageBox(), "");
  Answer(200, R"({"currentTime":-1e999,"adtype":1e30,"ban_ok":1,"gift":7})");
  SwitchAwayAndBack();
  EXPECT_FALSE(Helper().bTimeAbuse) << "no time is no time check";
  EXPECT_TRUE(Helper().bBanOk);
  EXPECT_EQ(AdManager::getInstance().nAdType, INT_MAX);

  Timers().nGapFirst = true;
  Timers().nGap = 1e308;
  Offer("NO");
  SwitchAwayAndBack();
  EXPECT_THAT(game.GetRig().LogLines(), Contains("server-client gap : 9223372036854775807"));
}

// Without a server the device's clock counts at once. With one, a check that cannot be read leaves
// the absence to the next that can, and uploads wait for it too.
TEST_F(Server, WithoutAUsableReplyTheAbsenceWaitsAndNothingIsUploaded) {
  const std::string gift = R"({"gift":"Gem_50"})";
  const struct {
    const char* name;
    std::function<void()> fault;
    bool paidAtOnce;
  } faults[] = {
      {"refused", [] { SetServerAddress("http://127.0.0.1:1"); }, false},
      {"no server", [] { SetServerAddress(""); }, true},
      {"500", [&] { Answer(500, gift); }, false},
      {"garbage", [&] { Answer(200, "<html>\xFF"); }, false},
      {"a list", [&] { Answer(200, "[" + gift + "]"); }, false},
      {"far too much", [&] { Answer(200, gift + std::string(8 << 20, ' ')); }, false},
  };
  Play(Save().Place(1, 1));
  for (const auto& [name, fault, paidAtOnce] : faults) {
    SCOPED_TRACE(name);
    Progress().bOFFLINE_go = false;
    Progress().OFFLINE_Money = Progress().nSecForOffline = 0;
    fault();
    game.Leave(1h);
    game.AwaitServer();
    EXPECT_EQ(Progress().nSecForOffline, paidAtOnce ? 3600 : 0);
    EXPECT_EQ(Money().nCash, 0);
    EXPECT_EQ(game.MessageBox(), "");

    SetServerAddress(address);
    Timers().nGapFirst = false;
    Offer("NO");
    TakeRequests();
    SwitchAwayAndBack();
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith("GetServerTime.php")));
    EXPECT_TRUE(Helper().bServerOk);
    EXPECT_EQ(Progress().nSecForOffline, 3600);
  }
}

TEST_F(Server, TheGamePlaysOnWhileTheServerHangs) {
  Answer(kNeverAnswers, "");
  game.Start(Save().Place(1, 3).Place(2, 3).Reached(5));
  game.Drag(game.Place(1), game.Place(2));
  EXPECT_THAT(game.Board(), BoardIs({{2, 4}}));
  EXPECT_FALSE(game.GetRig().GetHttp().WaitUntilIdle(0s)) << "a frame waited out the request";
}

TEST(Placeholders, AreFilledWithoutReadingTheTextAsAFormat) {
  EXPECT_EQ(FillPlaceholder("100% %n %s {} %s", "5"), "100% %n 5 {} %s");
  EXPECT_EQ(FillPlaceholder("%d gems", "%s"), "%s gems");
  EXPECT_EQ(FillPlaceholder("none%", "5"), "none%");
}

}  // namespace
}  // namespace grim
