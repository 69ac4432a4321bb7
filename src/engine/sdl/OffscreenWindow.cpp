/*
 * Creates the window and its renderer on first request; the driver hint must be set before video
 * starts.
 */
#include "engine/sdl/OffscreenWindow.h"

#include <SDL.h>

namespace engine {

SdlRenderer& OffscreenWindow::GetRenderer() {
  if (!CreatedRenderer()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    Create("", pixels_, SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED);
  }
  return *CreatedRenderer();
}

}  // namespace engine
