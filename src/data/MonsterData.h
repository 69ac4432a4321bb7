#pragma once

#include <string>
#include <vector>

#include "data/DataInterface.h"

namespace grim {

// Monsters and places are numbered from 1.
inline constexpr int kMonsterCount = 90;
inline constexpr int kMonstersPerGroup = 9;
inline constexpr int kMaxLevel = 100;
inline constexpr int kPlaceCount = 13;
inline constexpr int kReducedPlaceCount = 8;  // While `AdData::Ad_Show_Ok` is set.

constexpr bool IsMonsterNumber(int number) { return number >= 1 && number <= kMonsterCount; }

// One kind of monster. Prices are in coins, before any discount.
struct MonsterItem {
  void VisitFields(FieldVisitor& field);

  int nMonId{};
  int nGroup{};
  std::string ImgId;  // What the names of its pictures begin with.
  int nType{};        // 1 for the last of a group, else 0.
  int nLevel{};
  double LevelUpPrice{};
  double LevelUpValue{};  // What a level adds to `Value`.
  int nMakeCnt{};         // Reserved.
  double MakePrice{};
  double Value{};  // Coins for each dig.
  bool bEvolution{};
  bool bOpen{};
  bool bReward{};  // Reached, and the reward for that collected.

  // The rest is not saved. First, whether each button was last drawn as affordable.
  bool bUpBtnEnable{};
  bool bMakeBtnEnable{};
  bool bRowMakeBtnEnable{};
  bool bOpenBtnEnable{};
  int nMaxUpLevels{};  // What MAX UP was last drawn offering: the levels that a tap buys.
  bool bSpeedBoost{};  // A tap's boost of its runner is wearing off.
  // From the built-in table; 0 for a stored number that is not in it.
  int nFrameCnt{};
  int nEffectId{};    // Which glow it wears once evolved.
  bool bZeroFrame{};  // Its frames are numbered from 0 rather than 1.
};

// One place on the board.
struct PlaceItem {
  void VisitFields(FieldVisitor& field);

  bool HoldsMonster() const { return bFull && !bGift; }
  void Clear() { *this = {.nPlaceId = nPlaceId}; }

  int nPlaceId{};
  int nMonId{};  // 0 when empty.
  bool bFull{};  // With a monster or a gift box.
  bool bGift{};
};

// The player's progress. Once it is loaded the lists hold every built-in number, and no place holds
// a monster that the game lacks; they may hold other numbers too, and in any order.
class MonsterData : public DataInterface {
 public:
  using DataInterface::DataInterface;
  void VisitFields(FieldVisitor& field) override;

  // The ninety kinds as a new game has them.
  static std::vector<MonsterItem> MakeSocksList();
  // The kinds as they are stored.
  static JsonArray ArrayToDicForMonsterItem(std::vector<MonsterItem>& list);

  std::vector<MonsterItem> arMonsterList;
  std::vector<PlaceItem> arPlaceList;
  int nMaxOpenMonster{};  // The highest number reached.
  int nCntUp{};           // Gift boxes opened.
  int bBattleCnt{};       // The number of the next wave.
  int nDAL{};             // Dark-angel upgrades; read it through DarkAngel.h.

  // The speed boost, in seconds.
  bool bSpeedUp{};
  int nMaxSpeedTime{};
  int nSpeedTime{};  // What is left of it.
  int nSpeedLevel{};

  // Offline earnings.
  double OFFLINE_Money{};
  bool bOFFLINE_go{};     // They wait to be collected.
  int nMaxOfflineTime{};  // The most seconds that earn, before research.
  int nSecForOffline{};   // The seconds that they were earned in.

  // What waits to be collected or given back: stored as soon as it is owed, so that the game can
  // end at any moment and still pay it. Read the wave's result through `OwedWave` (Rewards.h).
  bool bWaveWon{};     // The wave `bBattleCnt` was won.
  bool bWaveLost{};    // It was lost, or its fight was under way when the game ended.
  bool bWaveGem{};     // Its panel took a gem, and its fight has not begun.
  int nRouletteWon{};  // The roulette's slot. A number that names no slot is none.

  // Research: three percentages and a number of minutes.
  int nMakeDiscount{};
  int nUpDiscount{};
  int nMonUp{};
  int nBonusOffline{};
  int nLevCnt{};  // One more than the picks so far.
  int nNowRId{};  // The kind that the rotation last picked.

 private:
  void AfterLoading() override;
};

}  // namespace grim
