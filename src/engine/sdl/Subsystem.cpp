#include "engine/sdl/Subsystem.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/sdl/MutedStderr.h"

namespace engine {

Subsystem::Subsystem(unsigned flag) : flag_(flag) {
  // Signals are the frame loop's business; without one they must go on ending the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef __SANITIZE_ADDRESS__
  // SDL loses the error that it gets on a machine without a message bus.
  const __lsan::ScopedDisabler notOurLeak;
#endif
  const MutedStderr muted;
  started_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (started_) SDL_QuitSubSystem(flag_);
}

}  // namespace engine
