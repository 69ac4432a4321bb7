#pragma once

#include "data/PopupType.h"

namespace grim {

// What one main popup holds out to the player: all that is needed to pay it after the popup is
// gone.
struct PopupOffer {
  POPUP_TYPE type = POPUP_NONE;
  int monsterId = 0;    // 0 for the kinds that are not about one monster.
  int giftPlaceId = 0;  // 0 but for a grade-up.

  bool operator==(const PopupOffer&) const = default;
};

}  // namespace grim
