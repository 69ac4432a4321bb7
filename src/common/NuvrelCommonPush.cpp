/*
 * Schedules and cancels local notifications by id, cancelling what an id already holds before
 * showing a new one under it.
 */
#include "common/LocalNotification.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"

namespace grim {

void NuvrelCommon::SetLocalPush(int delaySeconds, std::string_view text, int id) {
  if (Settings().bPush) return;
  DelLocalPush(id);
  LocalNotification::show(text, delaySeconds, id);
}

void NuvrelCommon::DelLocalPush(int id) { LocalNotification::cancel(id); }

}  // namespace grim
