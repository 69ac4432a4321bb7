/*
 * Looks achievements up by number in the list that the quest record owns, so pQuestData must be
 * loaded before any of these calls.
 */
#include "data/QuestManager.h"

#include "common/Singleton.h"
#include "data/ItemList.h"

namespace grim {

QuestManager& QuestManager::getInstance() { return CreateOnFirstUse(pQuestManagerInstance_); }

AchieveItem* QuestManager::GetAchieveItem(int number) const {
  return FindItem(GetAchieveList(), &AchieveItem::nAchieve_Id, number);
}

int QuestManager::GetAchieveReward(int number) const {
  const AchieveItem* achievement = GetAchieveItem(number);
  return achievement ? achievement->nReward : 0;
}

// Does not check bIsClear, so the caller decides whether the reward is due.
void QuestManager::DoneAchieveReward(int number) {
  AchieveItem* achievement = GetAchieveItem(number);
  if (!achievement) return;
  achievement->bRewardDone = true;
}

}  // namespace grim
