/*
 * Answers questions about kinds and places by walking the two lists in `pMonsterData`, which must
 * be set before the queries run. Lookups hand out pointers into those vectors, so an append to a
 * list can leave them dangling. Where a save repeats a number, a lookup finds the first entry that
 * has it.
 */
#include "data/MonsterManager.h"

#include <algorithm>
#include <array>

#include "common/Singleton.h"
#include "data/ItemList.h"
#include "data/Records.h"

namespace grim {
namespace {

// How far the make button stays behind the highest monster reached, for each ten numbers.
constexpr std::array kMakeButtonLag{5, 6, 5, 6, 7, 6, 7, 8, 9};

int CountOf(const auto& list, auto matches) {
  return static_cast<int>(std::ranges::count_if(list, matches));
}

// A save can list places that the board has not, or one twice. Nobody can reach what is there.
bool IsOnTheBoard(const PlaceItem& place) {
  const int id = place.nPlaceId;
  // Compares addresses, because a second entry with the same number is not the one that the lookup
  // finds. The argument must therefore be the list's own element, not a copy.
  return id >= 1 && id <= kPlaceCount && Monsters().GetPlaceItem(id) == &place;
}

}  // namespace

MonsterManager& MonsterManager::getInstance() { return CreateOnFirstUse(pMonsterManagerInstance_); }

MonsterItem* MonsterManager::GetMonsterItem(int number) const {
  return FindItem(GetMonsterList(), &MonsterItem::nMonId, number);
}

std::array<MonsterItem*, kMonsterCount> MonsterManager::Kinds() const {
  std::array<MonsterItem*, kMonsterCount> kinds{};
  for (MonsterItem& kind : GetMonsterList()) {
    // The range test comes first because it guards the index. A number that the list lacks leaves
    // its slot null.
    if (IsMonsterNumber(kind.nMonId) && !kinds[kind.nMonId - 1]) kinds[kind.nMonId - 1] = &kind;
  }
  return kinds;
}

int MonsterManager::GetOpenNotCnt() const {
  return CountOf(GetMonsterList(), [this](const MonsterItem& kind) {
    return kind.nMonId <= pMonsterData->nMaxOpenMonster && !kind.bOpen;
  });
}

bool MonsterManager::bAllMonsterEvolution() const {
  return std::ranges::all_of(GetMonsterList(),
                             [](const MonsterItem& kind) { return kind.bOpen && kind.bEvolution; });
}

int MonsterManager::GetMakeMonsterButton() const {
  const int reached = std::max(pMonsterData->nMaxOpenMonster, 0);
  const auto tens = std::min(static_cast<std::size_t>(reached / 10), kMakeButtonLag.size() - 1);
  // Reached 37 falls in the tens of 3, with a lag of 6, and gives 31. Reached 90 shares the last
  // lag, 9, and gives 81. Up to 5 the difference is 0 or less and is raised to 1.
  return std::clamp(reached - kMakeButtonLag[tens], 1, kMonsterCount);
}

PlaceItem* MonsterManager::GetPlaceItem(int placeId) const {
  return FindItem(GetPlaceList(), &PlaceItem::nPlaceId, placeId);
}

MonsterItem* MonsterManager::GetMonsterIdFromPlace(int placeId) const {
  const PlaceItem* place = GetPlaceItem(placeId);
  return place ? GetMonsterItem(place->nMonId) : nullptr;
}

// The first in the list's order, not the lowest number. The reduced board plays no part here;
// `MaxMonsterPlaceOnit` applies it.
PlaceItem* MonsterManager::GetBlankPlaceId() const {
  for (PlaceItem& place : GetPlaceList()) {
    if (IsOnTheBoard(place) && !place.bFull && !place.bGift) return &place;
  }
  return nullptr;
}

bool MonsterManager::MaxMonsterPlaceOnit() const {
  const bool reduced = Ads().Ad_Show_Ok;
  int taken = 0;
  for (const PlaceItem& place : GetPlaceList()) {
    if (place.bFull && IsOnTheBoard(place)) ++taken;
    if (reduced && place.nPlaceId == kReducedPlaceCount) break;
  }
  return taken >= (reduced ? kReducedPlaceCount : kPlaceCount);
}

int MonsterManager::GetMonsterCntOnPlace(bool allKinds) const {
  return CountOf(GetPlaceList(), [&](const PlaceItem& place) {
    // A gift or an empty place yields null and so is not counted.
    const MonsterItem* kind = place.HoldsMonster() ? GetMonsterItem(place.nMonId) : nullptr;
    return kind && IsOnTheBoard(place) && (allKinds || kind->bOpen);
  });
}

}  // namespace grim
