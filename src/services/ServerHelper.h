#pragma once

#include <memory>
#include <string>

#include "common/Namespace.h"
#include "engine/HttpClient.h"

namespace grim {

// The client of the game server: a time check, whose reply may bring a gift, and a progress upload.
// Without a server the game runs on the device's clock.
class ServerHelper {
 public:
  static ServerHelper& getInstance();
  static inline std::unique_ptr<ServerHelper> pServerHelperInstance_;

  void GetCurrentServerTime();
  // Skipped while the last time check has failed.
  void InsertUserData();

  void RequestServer(std::string url, std::string body, std::string tag);
  // `sentDuring`: `AbsencesSoFar()` when the request was sent.
  void onHttpRequestCompleted(const HttpReply& reply, int sentDuring);
  // A time check sent before the last absence cannot tell when the game came back: only its gift
  // counts.
  void ControllServerData(const std::string& tag, long code, const std::string& body,
                          bool sentSinceTheLastAbsence = true);

  // Tells the player that the clocks no longer agree as they did, in place of any such warning
  // still shown, and plays a video that pays nothing.
  static void WarnOfClockAbuse();
};

}  // namespace grim
