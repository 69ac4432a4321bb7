// Preloaded into the real program, this writes one byte to its output for each frame that it shows.

#include <dlfcn.h>

#include <cstdio>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present =
      reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  std::putchar('.');
  std::fflush(stdout);
}
