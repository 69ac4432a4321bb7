/*
 * Holds one constant record for each kind of main popup, indexed by its `POPUP_TYPE` value, and
 * `KindOf` is the way to them. A record ties a kind to the function that draws its content and,
 * through a member pointer, to the `AdManager` flag of its video. The choice of right-hand button
 * also decides payment: with `kCollect` the kind is a prize, which `PassOver` pays even when it is
 * not taken. Entries left out at the end would compile and become blank records, so a new type
 * needs its entry at the matching place.
 */
#include "scenes/main/popup/PopupKinds.h"

#include <array>

#include "scenes/main/popup/PopupContents.h"
#include "services/AdManager.h"

namespace grim {
namespace {

using enum PopupKind::Right;

// In the order of POPUP_TYPE.
constexpr std::array<PopupKind, POPUP_BATTLE_RESULT + 1> kKinds{{
    {.titleFallback = "NOTIFY", .videoFlag = &AdManager::bVideoRewardSpare, .right = kCollect},
    {.titleKey = "new_monster",
     .titleFallback = "NEW MONSTER",
     .addContent = AddNewMonster,
     .videoFlag = &AdManager::bVideoRewardNewMonster,
     .right = kCollect,
     .aboutMonster = true,
     .sound = "new_monster.wav"},
    {.titleKey = "evolution",
     .titleFallback = "EVOLUTION",
     .addContent = AddEvolutionOffer,
     .videoFlag = &AdManager::bVideoRewardOffer,
     .right = kPrice,
     .aboutMonster = true},
    {.titleKey = "evolution",
     .titleFallback = "EVOLUTION",
     .addContent = AddEvolutionDone,
     .right = kOk,
     .aboutMonster = true,
     .sound = "new_monster.wav"},
    {.titleKey = "gradeup",
     .titleFallback = "GRADE UP",
     .addContent = AddGradeUp,
     .videoFlag = &AdManager::bVideoRewardGradeUp,
     .right = kPrice,
     .aboutMonster = true,
     .buttonsY = 127},
    {.titleKey = "speedboost",
     .titleFallback = "SPEED BOOST",
     .addContent = AddSpeedBoost,
     .videoFlag = &AdManager::bVideoRewardOffer,
     .right = kPrice},
    {.titleKey = "offline_bonus",
     .titleFallback = "OFFLINE EARNING",
     .addContent = AddOfflineBonus,
     .videoFlag = &AdManager::bVideoRewardOffline,
     .right = kCollect},
    {.titleKey = "bonus",
     .titleFallback = "BONUS",
     .addContent = AddRouletteOffer,
     .videoFlag = &AdManager::bVideoRewardBonus},
    {.titleKey = "bonus",
     .titleFallback = "BONUS",
     .addContent = AddRouletteResult,
     .right = kCollect},
    {.titleKey = "battle_result",
     .titleFallback = "WAVE RESULT",
     .addContent = AddWaveResult,
     .videoFlag = &AdManager::bVideoRewardWave,
     .right = kCollect},
}};

}  // namespace

// A negative value turns into a huge index in the cast, so one comparison catches both ends and
// falls back to entry 0. The reference is to static data and may be kept.
const PopupKind& KindOf(POPUP_TYPE type) {
  const auto index = static_cast<std::size_t>(type);
  return kKinds[index < kKinds.size() ? index : 0];
}

}  // namespace grim
