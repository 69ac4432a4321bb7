#pragma once

#include "common/Namespace.h"

namespace grim {

// A banner that tells the player whether the game can be saved. It lies under the heads-up bar on
// the engine's overlay, so it stays over every scene and below the message boxes, and it takes no
// touch: the game goes on under it. What it says is the texts "save_failing" and "save_working",
// which are written in the texts alone.
namespace save_notice {

// Stays until `ShowWorking`.
void ShowFailing();
// Says so for a few seconds, then goes; nothing, if no failure was shown.
void ShowWorking();

}  // namespace save_notice
}  // namespace grim
