#include "data/Records.h"

#include "data/CoolTimeManager.h"
#include "data/MoneyManager.h"
#include "data/QuestManager.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"

namespace grim {

GameHelperData& Settings() { return *GameHelper::getInstance().pGameHelperData; }

CoolTimeData& Timers() { return *CoolTimeManager::getInstance().pCoolTimeData; }

MoneyData& Money() { return *MoneyManager::getInstance().pMoneyData; }

AdData& Ads() { return *AdManager::getInstance().pAdData; }

QuestData& Quests() { return *QuestManager::getInstance().pQuestData; }

MonsterData& Progress() { return *Monsters().pMonsterData; }

}  // namespace grim
