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
//
// Four are kept by their managers, which are part of data/. The settings and the advertisement
// counters are kept here: `GameHelper` and `AdManager` use them, but stand above data/, which
// includes nothing of theirs.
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
// The table in Records.cpp must have exactly this many rows, or it does not compile.
inline constexpr std::size_t kRecordCount = 6;
std::array<DataInterface*, kRecordCount> AllRecords();
// The same records in the order in which the cloud text has always listed them: ads, money,
// timers, settings, progress, quests. Stored copies and the hosts' readers rely on it.
std::array<DataInterface*, kRecordCount> CloudRecords();
// Creates each record afresh and loads it from the store, in the same order as `AllRecords`.
void LoadAllRecords();

}  // namespace grim
