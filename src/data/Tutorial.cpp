/*
 * Reads the tutorial step from the settings, first resetting a negative one in place.
 */
#include "data/Tutorial.h"

#include "data/Records.h"

namespace grim {

int TutorialStep() {
  int& step = Settings().tuto_num;
  if (step < 0) step = TUTO_FIRST_MAKE;
  return step;
}

bool IsTutorialOver() { return TutorialStep() >= TUTO_DONE; }

}  // namespace grim
