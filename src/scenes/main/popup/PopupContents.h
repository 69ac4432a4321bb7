#pragma once

#include "scenes/main/popup/PopupKinds.h"

// What each kind of main popup shows between its title and its buttons. Amounts are shown before
// the video's factor and the dark angel's doubling.
namespace grim {

// The ink on the popups' light boxes and tiles.
inline constexpr Colour kAmountBrown{82, 42, 17};

void AddNewMonster(const PopupView& view);
void AddEvolutionOffer(const PopupView& view);
void AddEvolutionDone(const PopupView& view);
void AddGradeUp(const PopupView& view);
void AddSpeedBoost(const PopupView& view);
void AddOfflineBonus(const PopupView& view);
void AddRouletteOffer(const PopupView& view);
void AddRouletteResult(const PopupView& view);
void AddWaveResult(const PopupView& view);

}  // namespace grim
