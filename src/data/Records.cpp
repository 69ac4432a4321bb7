#include "data/Records.h"

#include <memory>

#include "common/Constants.h"
#include "data/CoolTimeManager.h"
#include "data/MoneyManager.h"
#include "data/QuestManager.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

template <typename Record>
void LoadAfresh(std::unique_ptr<Record>& record, const char* key) {
  record = std::make_unique<Record>(key);
  record->LoadData();
}

// A row a record: where it lives, and how it is made. The list is the only place that names all
// six.
struct RecordRow {
  DataInterface* (*live)();
  void (*loadAfresh)();
};

constexpr std::array<RecordRow, kRecordCount> kRecords{{
    {[]() -> DataInterface* { return &Settings(); },
     [] { LoadAfresh(GameHelper::getInstance().pGameHelperData, HELPER_DATA_KEY); }},
    {[]() -> DataInterface* { return &Timers(); },
     [] { LoadAfresh(CoolTimeManager::getInstance().pCoolTimeData, COOLTIME_DATA_KEY); }},
    {[]() -> DataInterface* { return &Money(); },
     [] { LoadAfresh(MoneyManager::getInstance().pMoneyData, MONEY_DATA_KEY); }},
    {[]() -> DataInterface* { return &Ads(); },
     [] { LoadAfresh(AdManager::getInstance().pAdData, AD_DATA_KEY); }},
    {[]() -> DataInterface* { return &Quests(); },
     [] { LoadAfresh(QuestManager::getInstance().pQuestData, QUEST_DATA_KEY); }},
    {[]() -> DataInterface* { return &Progress(); },
     [] { LoadAfresh(Monsters().pMonsterData, MONSTER_DATA_KEY); }},
}};

}  // namespace

GameHelperData& Settings() { return *GameHelper::getInstance().pGameHelperData; }

CoolTimeData& Timers() { return *CoolTimeManager::getInstance().pCoolTimeData; }

MoneyData& Money() { return *MoneyManager::getInstance().pMoneyData; }

AdData& Ads() { return *AdManager::getInstance().pAdData; }

QuestData& Quests() { return *QuestManager::getInstance().pQuestData; }

MonsterData& Progress() { return *Monsters().pMonsterData; }

std::array<DataInterface*, kRecordCount> AllRecords() {
  std::array<DataInterface*, kRecordCount> records{};
  for (std::size_t i = 0; i < kRecords.size(); ++i) records[i] = kRecords[i].live();
  return records;
}

void LoadAllRecords() {
  for (const RecordRow& row : kRecords) row.loadAfresh();
}

}  // namespace grim
