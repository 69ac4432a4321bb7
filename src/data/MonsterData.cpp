/*
 * Maps the player's progress, its kinds and its places to saved keys, then completes the lists
 * after loading. The order of that matters: kinds are filled in first, then places, and last the
 * monsters on the places are checked against a range that the first step has made complete. Stored
 * progress wins over the built-in table, except for the looks, which are not saved.
 */
#include "data/MonsterData.h"

#include "data/FieldVisitor.h"
#include "data/ItemList.h"

namespace grim {

void MonsterItem::VisitFields(FieldVisitor& field) {
  field("nMonId", nMonId);
  field("nGroup", nGroup);
  field("ImgId", ImgId);
  field("nType", nType);
  field("nLevel", nLevel);
  field("LevelUpPrice", LevelUpPrice);
  field("LevelUpValue", LevelUpValue);
  field("nMakeCnt", nMakeCnt);
  field("MakePrice", MakePrice);
  field("Value", Value);
  field("bEvolution", bEvolution);
  field("bOpen", bOpen);
  field("bReward", bReward);
}

void PlaceItem::VisitFields(FieldVisitor& field) {
  field("nPlaceId", nPlaceId);
  field("nMonId", nMonId);
  field("bFull", bFull);
  field("bGift", bGift);
}

void MonsterData::VisitFields(FieldVisitor& field) {
  field("arMonsterList", arMonsterList);
  field("arPlaceList", arPlaceList);
  field("nMaxOpenMonster", nMaxOpenMonster, 1);
  field("bSpeedUp", bSpeedUp, false);
  field("nMaxSpeedTime", nMaxSpeedTime, 180);
  field.Running("nSpeedTime", nSpeedTime, 180);
  field("nSpeedLevel", nSpeedLevel, 1);
  field("nCntUp", nCntUp, 0);
  field("bBattleCnt", bBattleCnt, 1);
  field("OFFLINE_Money", OFFLINE_Money, 0.0);
  field("bOFFLINE_go", bOFFLINE_go, false);
  field("nMaxOfflineTime", nMaxOfflineTime, 7200);
  field("nSecForOffline", nSecForOffline, 0);
  field("bWaveWon", bWaveWon, false);
  field("bWaveLost", bWaveLost, false);
  field("bWaveGem", bWaveGem, false);
  field("nRouletteWon", nRouletteWon, 0);
  field("nMakeDiscount", nMakeDiscount, 0);
  field("nUpDiscount", nUpDiscount, 0);
  field("nMonUp", nMonUp, 0);
  field("nBonusOffline", nBonusOffline, 0);
  // Counted up before it is tested, so the first pick sees 2, an even number, and takes the
  // rotation rather than a draw.
  field("nLevCnt", nLevCnt, 1);
  field("nNowRId", nNowRId, 0);
  field("nDAL", nDAL, 0);
}

JsonArray MonsterData::ArrayToDicForMonsterItem(std::vector<MonsterItem>& list) {
  return FieldVisitor::ToArray(list);
}

void MonsterData::AfterLoading() {
  for (const MonsterItem& builtIn : MakeSocksList()) {
    // The reference is good only for this pass of the loop, since a later append can move the
    // whole list.
    MonsterItem& kind = FindOrAppend(arMonsterList, &MonsterItem::nMonId, builtIn);
    kind.nFrameCnt = builtIn.nFrameCnt;
    kind.nEffectId = builtIn.nEffectId;
    kind.bZeroFrame = builtIn.bZeroFrame;
  }
  for (int id = 1; id <= kPlaceCount; ++id) {
    FindOrAppend(arPlaceList, &PlaceItem::nPlaceId, {.nPlaceId = id});
  }
  // From here on, whatever stands on a place can be looked up.
  for (PlaceItem& place : arPlaceList) {
    // A stored 95 is out of range and leaves the place empty, with its own number kept. So does 0,
    // whatever `bFull` and `bGift` say.
    if (!IsMonsterNumber(place.nMonId)) place.Clear();
  }
}

}  // namespace grim
