#pragma once

namespace grim {

// The values of `GameHelperData::tuto_num`, each with what it waits for.
//
// Where the steps move on, under src/scenes/main/. The steps marked * wait with their lesson on the
// screen, and show it again whenever the main scene is built (`Main::ShowWaitingLesson`).
//   FIRST_MAKE, MAKE_AGAIN     a make button drawn that can be paid   board/Buying.cpp
//   BUY_ONE*, BUY_TWO*, FILL*  a purchase with coins                  board/Buying.cpp
//   MERGE*                     the new monster's reward collected     popup/Payouts.cpp
//   LEVEL_UP, BOOST            a level-up drawn that can be paid      list/RowButtons.cpp
//   MAX_UP*                    a press on MAX UP                      list/RowHandlers.cpp
//   BATTLE*                    a won wave's reward collected          popup/Payouts.cpp
//   OPEN                       an opening drawn that can be paid      list/RowButtons.cpp
//   OPENED*                    the opening                            list/RowHandlers.cpp
//   BOOST_TAP*                 a tap on a runner                      list/Runners.cpp
//   BOOST_WAIT, END            the scene's next second                Tick.cpp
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
