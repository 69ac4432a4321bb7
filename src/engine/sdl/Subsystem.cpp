#include "engine/sdl/Subsystem.h"

#include <SDL.h>

#include "engine/sdl/MutedStderr.h"

namespace engine {

Subsystem::Subsystem(unsigned flag) : flag_(flag) {
  // Signals are the frame loop's business; without one they must go on ending the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const MutedStderr muted;
  started_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (started_) SDL_QuitSubSystem(flag_);
}

}  // namespace engine
