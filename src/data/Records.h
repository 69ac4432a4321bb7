#pragma once

#include <array>

#include "data/AdData.h"
#include "data/CoolTimeData.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "data/MonsterManager.h"
#include "data/QuestData.h"

// Short ways to the six live records, once the start-up has loaded them. A cloud load replaces them
// all, so keep no reference to one, or to an item of one, beyond the present call.
namespace grim {

GameHelperData& Settings();
CoolTimeData& Timers();
MoneyData& Money();
AdData& Ads();
QuestData& Quests();
MonsterData& Progress();

inline MonsterManager& Monsters() { return MonsterManager::getInstance(); }

// Every record, each once, in the order in which they load and save. Whatever goes over all of the
// game walks this, so that a record added to it is saved, uploaded and checked with the others.
inline constexpr std::size_t kRecordCount = 6;
std::array<DataInterface*, kRecordCount> AllRecords();
// Creates each record afresh and loads it from the store, in the same order.
void LoadAllRecords();

}  // namespace grim
