#pragma once

#include <memory>
#include <vector>

#include "data/QuestData.h"
#include "engine/NodeRef.h"

namespace engine {
class Node;
}  // namespace engine

namespace grim {

// Keeps the achievements: 1 to 10 for each group of monsters, 11 to 19 for every tenth wave.
class QuestManager {
 public:
  static inline std::unique_ptr<QuestManager> pQuestManagerInstance_;
  static QuestManager& getInstance();

  std::vector<AchieveItem>& GetAchieveList() const { return pQuestData->arAchieveList; }
  // Null when there is none of that number.
  AchieveItem* GetAchieveItem(int number) const;
  // Reports it to Play Games the first time. Other numbers are ignored.
  void ClearAchieve(int number);
  // In gems; 0 when there is none of that number.
  int GetAchieveReward(int number) const;
  // Marks the reward as taken.
  void DoneAchieveReward(int number);

  // The list popup, which is built in ui/.
  void ShowQuestAchieveList(Node* parent);
  void MakeAchieveBlock(Node& row, const AchieveItem& item);
  void CloseQuestAchieveList();
  // A row's reward button.
  void GetAchieveReward();

  std::unique_ptr<QuestData> pQuestData;
  NodeRef<Node> pAchieveListParent;
  NodeRef<Node> pAchieveListLayer;  // Holds the rows.
};

}  // namespace grim
