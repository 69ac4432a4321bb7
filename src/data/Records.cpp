/*
 * Creates, loads and hands out the six records. One table drives the loading, the walk over all
 * records and the cloud order, while the short accessors reach whichever object its owner holds at
 * the moment. LoadAllRecords must run before any accessor, because they dereference the owners'
 * pointers unchecked.
 */
#include "data/Records.h"

#include <memory>

#include "common/Constants.h"
#include "data/CoolTimeManager.h"
#include "data/MoneyManager.h"
#include "data/QuestManager.h"

namespace grim {
namespace {

template <typename Record>
void LoadAfresh(std::unique_ptr<Record>& record, const char* key) {
  // The new record is in place before it loads, so accessors already reach it during LoadData. The
  // assignment destroys the old one.
  record = std::make_unique<Record>(key);
  record->LoadData();
}

// The records whose users stand above data/.
std::unique_ptr<GameHelperData>& KeptSettings() {
  // Null until the first load fills it; being local to the function, it is constructed on first
  // use.
  static std::unique_ptr<GameHelperData> settings;
  return settings;
}
std::unique_ptr<AdData>& KeptAds() {
  static std::unique_ptr<AdData> ads;
  return ads;
}

// A row a record: where it lives, how it is made, and where the cloud text lists it. The table is
// the only place that names all six.
struct RecordRow {
  // A function and not a pointer, because each load replaces the object and a stored address would
  // dangle.
  DataInterface* (*live)();
  void (*loadAfresh)();
  std::size_t cloudPlace;
};

// The order of the rows is the order of loading and of AllRecords; cloudPlace is independent of
// it, so moving a row leaves the cloud text unchanged.
constexpr auto kRecords = std::to_array<RecordRow>({
    {[]() -> DataInterface* { return &Settings(); },
     [] { LoadAfresh(KeptSettings(), HELPER_DATA_KEY); }, 3},
    {[]() -> DataInterface* { return &Timers(); },
     [] { LoadAfresh(CoolTimeManager::getInstance().pCoolTimeData, COOLTIME_DATA_KEY); }, 2},
    {[]() -> DataInterface* { return &Money(); },
     [] { LoadAfresh(MoneyManager::getInstance().pMoneyData, MONEY_DATA_KEY); }, 1},
    {[]() -> DataInterface* { return &Ads(); }, [] { LoadAfresh(KeptAds(), AD_DATA_KEY); }, 0},
    {[]() -> DataInterface* { return &Quests(); },
     [] { LoadAfresh(QuestManager::getInstance().pQuestData, QUEST_DATA_KEY); }, 5},
    {[]() -> DataInterface* { return &Progress(); },
     [] { LoadAfresh(Monsters().pMonsterData, MONSTER_DATA_KEY); }, 4},
});
static_assert(kRecords.size() == kRecordCount, "one row a record, and kRecordCount counts them");

// Each place in the cloud text holds one record.
constexpr bool IsEachCloudPlaceOnce() {
  std::array<bool, kRecordCount> taken{};
  for (const RecordRow& row : kRecords) {
    // The range is tested before the index is used. As there are as many rows as places, no
    // repeats also means no gaps, so CloudRecords leaves no null entry.
    if (row.cloudPlace >= taken.size() || taken[row.cloudPlace]) return false;
    taken[row.cloudPlace] = true;
  }
  return true;
}
static_assert(IsEachCloudPlaceOnce());

}  // namespace

GameHelperData& Settings() { return *KeptSettings(); }

CoolTimeData& Timers() { return *CoolTimeManager::getInstance().pCoolTimeData; }

MoneyData& Money() { return *MoneyManager::getInstance().pMoneyData; }

AdData& Ads() { return *KeptAds(); }

QuestData& Quests() { return *QuestManager::getInstance().pQuestData; }

MonsterData& Progress() { return *Monsters().pMonsterData; }

std::array<DataInterface*, kRecordCount> AllRecords() {
  std::array<DataInterface*, kRecordCount> records{};
  for (std::size_t i = 0; i < kRecords.size(); ++i) records[i] = kRecords[i].live();
  return records;
}

std::array<DataInterface*, kRecordCount> CloudRecords() {
  std::array<DataInterface*, kRecordCount> records{};
  for (const RecordRow& row : kRecords) records[row.cloudPlace] = row.live();
  return records;
}

void LoadAllRecords() {
  // Records are replaced one at a time: while a row loads, those of later rows are still the old
  // ones, or null at the first start.
  for (const RecordRow& row : kRecords) row.loadAfresh();
}

}  // namespace grim
