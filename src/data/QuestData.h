#pragma once

#include <vector>

#include "data/DataInterface.h"

namespace grim {

// They are numbered from 1.
inline constexpr int kAchievementCount = 19;

struct AchieveItem {
  void VisitFields(FieldVisitor& field);

  int nAchieve_Id{};
  int nReward{};    // Gems. Not saved.
  bool bIsClear{};  // Reached and reported.
  bool bRewardDone{};
};

// The achievements.
class QuestData : public DataInterface {
 public:
  using DataInterface::DataInterface;
  void VisitFields(FieldVisitor& field) override;

  std::vector<AchieveItem> arAchieveList;

 private:
  void AfterLoading() override;
};

}  // namespace grim
