/*
 * Lists which achievement fields go through the visitor and completes the list after a load, so
 * that each number from 1 to kAchievementCount has an item.
 */
#include "data/QuestData.h"

#include "data/FieldVisitor.h"
#include "data/ItemList.h"

namespace grim {
namespace {

constexpr int kGemsForAnAchievement = 10;

}  // namespace

void AchieveItem::VisitFields(FieldVisitor& field) {
  field("nAchieve_Id", nAchieve_Id);
  field("bIsClear", bIsClear);
  field("bRewardDone", bRewardDone);
}

void QuestData::VisitFields(FieldVisitor& field) { field("arAchieveList", arAchieveList); }

void QuestData::AfterLoading() {
  for (int number = 1; number <= kAchievementCount; ++number) {
    AchieveItem& item =
        FindOrAppend(arAchieveList, &AchieveItem::nAchieve_Id, {.nAchieve_Id = number});
    // Set on found and appended items alike, since VisitFields leaves nReward out.
    item.nReward = kGemsForAnAchievement;
  }
}

}  // namespace grim
