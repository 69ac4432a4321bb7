#pragma once

#include "common/Namespace.h"

// The tutorial's lessons that are drawn again when the main scene is built, while their step waits
// for the player. Each part of the scene draws its own; other steps draw nothing.
namespace grim {

class Main;

// The make button's lessons, and the one that points at the pair to merge.
void ShowWaitingBoardLesson(Main& scene);
// The lessons on a row of the list: MAX UP, the opening and the runner to tap.
void ShowWaitingRowLesson(Main& scene);

}  // namespace grim
