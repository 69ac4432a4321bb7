#pragma once

#include <string_view>

#include "common/HostMethods.h"

namespace grim {

// Notifications that the host shows later, when the game may no longer run.
class LocalNotification {
 public:
  // Replaces one that is waiting under the same id.
  static void show(std::string_view text, int delaySeconds, int id) {
    CallHost(host::showLocalNotification, text, delaySeconds, id);
  }
  static void cancel(int id) { CallHost(host::cancelLocalNotification, id); }
};

}  // namespace grim
