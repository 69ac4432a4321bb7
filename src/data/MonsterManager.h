#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/MonsterData.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace grim {

// Any other number counts as the last.
enum RESEARCH_TYPE : int {
  RESEARCH_MAKE_DISCOUNT,  // Percent off buying a monster.
  RESEARCH_UP_DISCOUNT,    // Percent off a level-up.
  RESEARCH_MON_UP,         // Percent added to every monster's value.
  RESEARCH_BONUS_OFFLINE,  // Minutes added to the offline cap.
};

// How a monster arrives on a place.
enum class PlaceEntry { kPop, kSwap, kMerge, kMove };

// The rules over `MonsterData`, and the monsters' pictures. Nothing here saves or takes money.
class MonsterManager {
 public:
  static inline std::unique_ptr<MonsterManager> pMonsterManagerInstance_;
  static MonsterManager& getInstance();

  // Kinds. A lookup answers null when nothing matches.
  std::vector<MonsterItem>& GetMonsterList() const { return pMonsterData->arMonsterList; }
  MonsterItem* GetMonsterItem(int number) const;
  // The ninety that the game has, by number, whatever else a save lists.
  std::array<MonsterItem*, kMonsterCount> Kinds() const;
  // Kinds that have been reached but not opened.
  int GetOpenNotCnt() const;
  // So many that the player is reminded to open them.
  bool HasManyUnopened() const { return GetOpenNotCnt() > 3; }
  // Whether every kind is open and evolved.
  bool bAllMonsterEvolution() const;
  // The number that the make button buys: always one that exists.
  int GetMakeMonsterButton() const;

  // The board.
  std::vector<PlaceItem>& GetPlaceList() const { return pMonsterData->arPlaceList; }
  PlaceItem* GetPlaceItem(int placeId) const;
  MonsterItem* GetMonsterIdFromPlace(int placeId) const;
  // The first place of the board that is free.
  PlaceItem* GetBlankPlaceId() const;
  // Whether every usable place is taken, by a monster or a gift.
  bool MaxMonsterPlaceOnit() const;
  // Gifts do not count, nor, without `allKinds`, do kinds that are not open.
  int GetMonsterCntOnPlace(bool allKinds) const;
  // Runs after each purchase, and has no effect.
  void PrintPlaceList() const {}

  // Research.
  int GetResearchValue(RESEARCH_TYPE type) const;
  int GetResearchLevel(RESEARCH_TYPE type) const;
  // Answers the new value. It is the pick that minds the caps.
  int IncreaseResearchLevel(RESEARCH_TYPE type);
  // The kind of the next upgrade: a rotation and a draw take turns.
  RESEARCH_TYPE PickLevelResearch();
  // Picks the next upgrade and adds its level at once; answers the kind.
  RESEARCH_TYPE UpgradeResearch();
  double TransDiscountPrice(double price, RESEARCH_TYPE type) const;
  double TransUpValue(double value, RESEARCH_TYPE type) const;

  // Levels. A count is cut to the levels that are left.
  static void MonsterLevelUpReal(int count, MonsterItem& monster);
  // With the discount. All steps grow at the present level's rate, so across a band's edge the
  // batch costs more than its steps would one by one.
  double GetNeedPriceLevelUp(int count, const MonsterItem& monster) const;
  // How many the coins pay for at that price; -1 above the highest level.
  int GetLevelAvaliable(const MonsterItem& monster) const;

  // One hit in twenty.
  static bool IsCriticalAtk();

  // Offline earnings. The cap is in seconds.
  int GetPushTimeForOffline() const;
  // Sets coins aside for an absence of three minutes or more. One still waiting to be collected
  // adds to it, up to the cap.
  void SetOffLineCoin(int secondsAway);

  // Pictures. The first replaces whatever the place showed.
  Sprite& MakeMonsterPlace(Node& place, const MonsterItem& item, PlaceEntry entry, bool dimmed);
  void MakeMonsterNumberPlace(Node& place, const MonsterItem& item);
  void MakeMonsterNumber(Node& sprite, const MonsterItem& item);
  void MakeMonsterGift(Node& place);
  Sprite& MakeNewMonsterForAni(Node& parent, const MonsterItem& item, Vec2 position);
  void EvolutionEffect(Node& node, int glow, bool slow);

  std::unique_ptr<MonsterData> pMonsterData;
  int nGiftImgNum = 1;  // Which of the two boxes the next gift comes in.
};

}  // namespace grim
