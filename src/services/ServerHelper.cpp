#include "services/ServerHelper.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "common/ServerAddress.h"
#include "common/Singleton.h"
#include "data/CoolTimeManager.h"
#include "data/Records.h"
#include "data/TimeAway.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdManager.h"
#include "services/ServerGift.h"
#include "ui/GameHelper.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr auto kTimeCheck = "CHK_TIME";
// A time check sent before the last background: it cannot tell when the game came back.
constexpr auto kOldTimeCheck = "CHK_TIME_OLD";
constexpr auto kUpload = "INSERT_USER";
constexpr long kHttpOk = 200;
// In seconds: the most that the device's clock may move, or be off, without a warning.
constexpr double kClockTolerance = 1199;

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char letter : text) {
    if (kUnreserved.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

// The id may come from the host or from a cloud download, and must not add fields of its own.
std::string UserIdForForm() {
  if (!Settings().bIdFix) Helper().GetUserIdFromOS();
  return PercentEncoded(Helper().GetUserId());
}

// Stores the gap between the two clocks. Answers whether the device's has jumped since the last
// check and is wrong now; putting a wrong clock right is no offence.
bool UpdateGapAndDetectJump(std::int64_t serverTime) {
  const double before = std::trunc(Timers().nGap);
  const bool trusted = std::exchange(Timers().nGapFirst, true);
  CoolTimeManager::getInstance().SetTimeServerGap(serverTime);
  if (!trusted) return false;
  const double jump = std::abs(std::trunc(Timers().nGap) - before);
  Log("server-client gap : {}", TruncateToInt64(jump));
  return jump > kClockTolerance && std::abs(Timers().nGap) > kClockTolerance;
}

// A time is a positive number of seconds; anything else, or nothing, is no time at all.
std::optional<std::int64_t> ServerTimeOf(const Dictionary& reply) {
  const double* time = reply.Find<double>("currentTime");
  if (!time || !std::isfinite(*time) || *time < 1) return std::nullopt;
  return TruncateToInt64(*time);
}

// The cool-down timers run on the device's clock, and catch up with it unless it has jumped.
void CheckTheClock(std::int64_t serverTime) {
  Log("server time:{}  client time : {}", serverTime, Device().clock.Now());
  // No gap has been measured yet; after a warning one has, and it is over 1199 s.
  const bool firstCheck = !Timers().nGapFirst && Timers().nGap == 0;
  Helper().bTimeAbuse = UpdateGapAndDetectJump(serverTime);
  if (Helper().bTimeAbuse) {
    // The next check accepts the gap that this one found.
    Timers().nGapFirst = false;
    ServerHelper::WarnOfClockAbuse();
  } else {
    CoolTimeManager::getInstance().AdjustCoolTime();
  }
  // On the server's clock, which the device's cannot move.
  PayTimeAwayUntil(serverTime, firstCheck);
}

// `current`: the check was sent since the last background, so that its time is the time of the
// return. The gift is the player's whenever it comes.
void AcceptTimeCheck(const Dictionary& reply, bool current) {
  GameHelper& helper = Helper();
  helper.bServerOk = true;
  helper.bBanOk = NuvrelCommon::GetIntFromDictionary("ban_ok", reply) == 1;
  AdManager::getInstance().nAdType =
      TruncateToInt(NuvrelCommon::GetDoubleFromDictionary("adtype", reply));
  const std::optional<std::int64_t> serverTime = ServerTimeOf(reply);
  if (current && serverTime) {
    CheckTheClock(*serverTime);
  } else if (current) {
    CoolTimeManager::getInstance().AdjustCoolTime();
  }
  GrantServerGift(NuvrelCommon::GetStringFromDictionary("gift", reply));
  Log("YES SERVER");
}

}  // namespace

ServerHelper& ServerHelper::getInstance() { return CreateOnFirstUse(pServerHelperInstance_); }

void ServerHelper::GetCurrentServerTime() {
  RequestServer(ServerAddress() + "GetServerTime.php",
                fmt::format("userid={}&app=qel_v&g_date={}", UserIdForForm(), Device().clock.Now()),
                kTimeCheck);
}

void ServerHelper::InsertUserData() {
  if (!Helper().bServerOk) return;
  RequestServer(
      ServerAddress() + "QelInsertData.php",
      fmt::format(
          "userid={}&stage={}&battle={}&gem={}&devil={}&removead=2&vippackage={:d}&u_date={}",
          UserIdForForm(), Progress().nMaxOpenMonster, Progress().bBattleCnt, Money().nCash,
          Money().nDevil, Money().HasDailyPackage(), Device().clock.Now()),
      kUpload);
}

void ServerHelper::RequestServer(std::string url, std::string body, std::string tag) {
  Device().http.Send({std::move(url), std::move(body), std::move(tag),
                      [sentDuring = AbsencesSoFar()](HttpReply reply) {
                        if (reply.tag == kTimeCheck && sentDuring != AbsencesSoFar()) {
                          reply.tag = kOldTimeCheck;
                        }
                        getInstance().onHttpRequestCompleted(reply);
                      }});
}

void ServerHelper::onHttpRequestCompleted(const HttpReply& reply) {
  ControllServerData(reply.tag, reply.status, reply.body);
}

void ServerHelper::ControllServerData(const std::string& tag, long code, const std::string& body) {
  NuvrelCommon::HideSystemLoadingUI();
  if (tag != kTimeCheck && tag != kOldTimeCheck) return;
  if (code != kHttpOk) Log("CHKCHK33");
  const std::optional<Dictionary> reply =
      code == kHttpOk ? ParseJson(body) : std::optional<Dictionary>();
  if (reply) return AcceptTimeCheck(*reply, tag == kTimeCheck);
  // The absence stays owed to the next check that answers.
  Log("NO SERVER");
  CoolTimeManager::getInstance().AdjustCoolTime();
  Helper().bServerOk = false;
}

void ServerHelper::WarnOfClockAbuse() {
  Engine::Get().ShowMessageBox(Text("abusing_time"), Text("warning_title"));
  if (!AdManager::HasVideoAd()) return;
  NuvrelCommon::PauseBackGround();
  AdManager::getInstance().ShowVideoAd(1);
}

}  // namespace grim
