/*
 * Marks an achievement as reached and passes its identifier to the host.
 */
#include "common/BuildSettings.h"
#include "common/HostMethods.h"
#include "data/QuestManager.h"

namespace grim {

static_assert(ACHIEVEMENT_IDS.size() == kAchievementCount);

void QuestManager::ClearAchieve(int number) {
  if (number < 1 || number > kAchievementCount) return;
  AchieveItem* achievement = GetAchieveItem(number);
  if (achievement && !achievement->bIsClear) {
    // Set before the call, so a repeated report stops at the test above. Number 1 takes the
    // identifier at index 0.
    achievement->bIsClear = true;
    CallHost(host::AchievementsClear, ACHIEVEMENT_IDS[static_cast<std::size_t>(number - 1)]);
  }
}

}  // namespace grim
