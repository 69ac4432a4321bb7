#pragma once

namespace grim {

// The values of `GameHelperData::tuto_num`, each with what it waits for.
enum : int {
  TUTO_FIRST_MAKE,  // The make button to be affordable.
  TUTO_BUY_ONE,     // A purchase with coins.
  TUTO_BUY_TWO,     // Another.
  TUTO_MERGE,       // A merge into a new monster, and its reward.
  TUTO_MAKE_AGAIN,  // The make button to be affordable.
  TUTO_FILL,        // A sixth monster on the board.
  TUTO_LEVEL_UP,    // A level-up to be affordable.
  TUTO_MAX_UP,      // A press on MAX UP.
  TUTO_BATTLE,      // The reward for a won wave.
  TUTO_OPEN,        // An opening to be affordable.
  TUTO_OPENED,      // The opening.
  TUTO_BOOST_WAIT,  // The next second.
  TUTO_BOOST,       // A level-up to be affordable.
  TUTO_BOOST_TAP,   // A tap on a runner.
  TUTO_END,         // The next second.
  TUTO_DONE,
};

// A negative step, as a save without one has, starts the tutorial again.
int TutorialStep();
bool IsTutorialOver();

}  // namespace grim
