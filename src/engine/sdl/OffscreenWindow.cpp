#include "engine/sdl/OffscreenWindow.h"

#include <SDL.h>

namespace engine {

SdlRenderer& OffscreenWindow::GetRenderer() {
  if (!CreatedRenderer()) {
    StartVideo("offscreen");
    Create("", pixels_, SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED);
  }
  return *CreatedRenderer();
}

}  // namespace engine
