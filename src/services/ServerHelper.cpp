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
#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdManager.h"
#include "services/ServerGift.h"
#include "ui/GameHelper.h"
#include "ui/Tags.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr auto kTimeCheck = "CHK_TIME";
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

// Stores the gap between the two clocks, which the next check measures a jump from, warned of or
// not. Answers whether the device's has jumped since the last check and is wrong now; putting a
// wrong clock right is no offence, and a first gap is taken on trust.
bool UpdateGapAndDetectJump(std::int64_t serverTime) {
  const double before = std::trunc(Timers().nGap);
  const bool trusted = std::exchange(Timers().nGapFirst, true);
  CoolTimeManager::getInstance().SetTimeServerGap(serverTime);
  if (!trusted) return false;
  const double jump = std::abs(std::trunc(Timers().nGap) - before);
  Log("server-client gap : {}", TruncateToInt64(jump));
  return jump > kClockTolerance && std::abs(Timers().nGap) > kClockTolerance;
}

// A time is a number of seconds since 1970 that a clock can show: from 2020 on, before 2100.
// Anything else, such as milliseconds, text or nothing, is no time at all.
constexpr double kEarliestTime = 1'577'836'800;  // 2020-01-01.
constexpr double kLatestTime = 4'102'444'800;    // 2100-01-01.
std::optional<std::int64_t> ServerTimeOf(const Dictionary& reply) {
  const double* time = reply.Find<double>("currentTime");
  if (!time || !(*time >= kEarliestTime && *time < kLatestTime)) return std::nullopt;
  return TruncateToInt64(*time);
}

// The cool-down timers run on the device's clock, and catch up with it unless it has jumped.
void CheckTheClock(std::int64_t serverTime) {
  Log("server time:{}  client time : {}", serverTime, Device().clock.Now());
  Helper().bTimeAbuse = UpdateGapAndDetectJump(serverTime);
  if (Helper().bTimeAbuse) {
    // A clock left where it was put warns no more; one that jumps again warns again.
    ServerHelper::WarnOfClockAbuse();
  } else {
    CoolTimeManager::getInstance().AdjustCoolTime();
  }
  // On the server's clock, which the device's cannot move.
  PayTimeAwayUntil(serverTime, Timers().nGap);
}

// `current`: the check was sent since the last absence, so that its time is the time of the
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
                      [sentDuring = AbsencesSoFar()](const HttpReply& reply) {
                        getInstance().onHttpRequestCompleted(reply, sentDuring);
                      }});
}

void ServerHelper::onHttpRequestCompleted(const HttpReply& reply, int sentDuring) {
  ControllServerData(reply.tag, reply.status, reply.body, sentDuring == AbsencesSoFar());
}

void ServerHelper::ControllServerData(const std::string& tag, long code, const std::string& body,
                                      bool sentSinceTheLastAbsence) {
  NuvrelCommon::HideSystemLoadingUI();
  if (tag != kTimeCheck) return;
  if (code != kHttpOk) Log("CHKCHK33");
  const std::optional<Dictionary> reply =
      code == kHttpOk ? ParseJson(body) : std::optional<Dictionary>();
  if (reply) return AcceptTimeCheck(*reply, sentSinceTheLastAbsence);
  // The absence stays owed to the next check that answers.
  Log("NO SERVER");
  CoolTimeManager::getInstance().AdjustCoolTime();
  Helper().bServerOk = false;
}

void ServerHelper::WarnOfClockAbuse() {
  // A second warning takes the place of the first.
  Engine::Get().Overlay().RemoveChild(TAG_CLOCK_WARNING);
  Engine::Get()
      .ShowMessageBox(Text("abusing_time"), Text("warning_title"))
      .SetTag(TAG_CLOCK_WARNING);
  if (!AdManager::HasVideoAd()) return;
  NuvrelCommon::PauseBackGround();
  AdManager::getInstance().ShowVideoAd(1);
}

}  // namespace grim
