#include "engine/sdl/OffscreenWindow.h"

#include <SDL.h>

namespace engine {
namespace {

// Loading the graphics driver is slow and unloading it leaks, so it stays for the whole process.
void KeepDriverLoaded() {
  [[maybe_unused]] static const bool kept =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

SdlRenderer& OffscreenWindow::GetRenderer() {
  if (!CreatedRenderer()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    KeepDriverLoaded();
    Create("", pixels_, SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED);
  }
  return *CreatedRenderer();
}

}  // namespace engine
