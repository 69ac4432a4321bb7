#pragma once

namespace grim {

// The kinds of the main scene's popup of rewards and offers.
enum POPUP_TYPE : int {
  POPUP_NONE = 0,
  POPUP_NEW_MONSTER,
  POPUP_EVOLUTION,
  POPUP_EVOLUTION_DONE,
  POPUP_GRADE_UP,
  POPUP_SPEED_BOOST,
  POPUP_OFFLINE_BONUS,
  POPUP_BONUS,
  POPUP_BONUS_RESULT,
  POPUP_BATTLE_RESULT,
};

}  // namespace grim
