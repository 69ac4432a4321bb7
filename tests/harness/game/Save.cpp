/*
 * Builds a saved game as a list of deferred changes. The setters store closures through With and
 * return the same object, so calls chain, and the records stay untouched until Apply runs the
 * closures in the order they were added. The later of two changes to one field therefore wins, and
 * the constructor's come first, so that a test can override them.
 */
#include "harness/game/Save.h"

#include "data/Records.h"
#include "data/Tutorial.h"

namespace harness {

using namespace grim;

Save::Save() {
  Tutorial(TUTO_DONE).With([] {
    GameHelperData& player = Settings();
    player.bKR_P = player.bGDPR_P = player.bFirstPickLogin = player.bGuestLogin = true;
    player.bEvolFist = player.bBonusFirst = player.bItemFirst = player.bSpeedFirst = true;
  });
}

Save Save::Middle() {
  Save save;
  // Kind 30 is reached but not open, since Opened stops at 29.
  save.Reached(30).Opened(29).Evolved(25).Level(26, 100).Level(27, 42).Level(28, 7);
  save.Coins(4.2e21).Gems(348).Devils(95).Wave(34);
  int place = 0;
  for (const int monster : {30, 28, 27, 27, 25, 24, 24}) save.Place(++place, monster);
  return save.Gift(10, 23);
}

Save Save::Finished() {
  Save save;
  save.Reached(kMonsterCount)
      .Evolved(kMonsterCount)
      .Coins(999.99e60)
      .Gems(12345)
      .Devils(98765)
      .Wave(170);
  // Counts down from the highest kind, 90 on place 1 and 89 on place 2, so that no two places hold
  // a pair.
  for (int place = 1; place <= kPlaceCount; ++place) save.Place(place, kMonsterCount + 1 - place);
  return save;
}

Save& Save::Coins(double coins) {
  return With([=] { Money().nCoin = coins; });
}

Save& Save::Gems(int gems) {
  return With([=] { Money().nCash = gems; });
}

Save& Save::Devils(int devils) {
  return With([=] { Money().nDevil = devils; });
}

Save& Save::Tutorial(int step) {
  return With([=] { Settings().tuto_num = step; });
}

Save& Save::Wave(int wave) {
  return With([=] { Progress().bBattleCnt = wave; });
}

Save& Save::Place(int placeId, int monsterId) {
  return With([=] { *Monsters().GetPlaceItem(placeId) = {placeId, monsterId, true, false}; });
}

Save& Save::Gift(int placeId, int monsterId) {
  return With([=] { *Monsters().GetPlaceItem(placeId) = {placeId, monsterId, true, true}; });
}

Save& Save::Reached(int monsterId) {
  With([=] { Progress().nMaxOpenMonster = monsterId; });
  return EachKindUpTo(monsterId, [](MonsterItem& kind) { kind.bReward = true; });
}

Save& Save::Opened(int monsterId) {
  return EachKindUpTo(monsterId, [](MonsterItem& kind) { kind.bOpen = true; });
}

Save& Save::Level(int monsterId, int level) {
  return With([=] {
    // The present level is read when the change runs, not when Level is called, because the step
    // up depends on what earlier changes left: from 1 to 42 it is 41.
    MonsterItem& kind = *Monsters().GetMonsterItem(monsterId);
    MonsterManager::MonsterLevelUpReal(level - kind.nLevel, kind);
  });
}

Save& Save::Evolved(int monsterId) {
  return EachKindUpTo(monsterId, [](MonsterItem& kind) {
    MonsterManager::MonsterLevelUpReal(kMaxLevel, kind);
    kind.bOpen = kind.bEvolution = true;
  });
}

Save& Save::With(std::function<void()> change) {
  changes_.push_back(std::move(change));
  return *this;
}

Save& Save::EachKindUpTo(int monsterId, std::function<void(MonsterItem&)> change) {
  return With([monsterId, change = std::move(change)] {
    // Kinds count from 1 and the last is included; 0 changes none.
    for (int id = 1; id <= monsterId; ++id) change(*Monsters().GetMonsterItem(id));
  });
}

void Save::Apply() const {
  for (const auto& change : changes_) change();
}

}  // namespace harness
