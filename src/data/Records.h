#pragma once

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

}  // namespace grim
