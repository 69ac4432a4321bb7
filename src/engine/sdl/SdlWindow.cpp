/*
 * Fits the portrait screen into a window of any shape and builds the SDL objects that draw in it.
 * `StartVideo` holds the video subsystem; `Create` makes the window, then its device, then the
 * renderer on that device, and throws if the window or the device fails. `State` owns them all,
 * while `ScreenArea` works from `PixelSize` alone.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/sdl/Owned.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/Subsystem.h"

namespace engine {
namespace {

// Loading the graphics driver is slow and unloading it leaks, so it stays for the whole process.
void KeepDriverLoaded() {
  // This start has no matching quit, so SDL's count of video users stays above zero when a
  // `Subsystem` ends.
  [[maybe_unused]] static const bool kept =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

DisplayError::DisplayError(std::string_view attempt, std::string_view reason)
    : runtime_error(fmt::format("Cannot {} ({}). Start the game from a graphical desktop.", attempt,
                                reason)) {}

// Members die in reverse order: the renderer with its textures before the device, the device
// before its window, and video last.
struct SdlWindow::State {
  std::optional<Subsystem> video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> device;
  std::unique_ptr<SdlRenderer> renderer;
};

SdlWindow::SdlWindow(SdlTypesetter& typesetter)
    : typesetter_(typesetter), state_(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() = default;

Rect SdlWindow::ScreenArea() const {
  const Size window = PixelSize();
  // The tighter side decides: 1920 by 1080 gives min(3.75, 1.187), hence a screen of 608 by 1080.
  const float scale =
      std::min(window.width / kScreenSize.width, window.height / kScreenSize.height);
  // Even a window without any size gets a screen of one pixel.
  const auto fitted = [scale](float length) { return std::max(std::round(length * scale), 1.f); };
  const Size screen{fitted(kScreenSize.width), fitted(kScreenSize.height)};
  const Vec2 border = window.At(kCentre) - screen.At(kCentre);
  return {{std::floor(border.x), std::floor(border.y)}, screen};
}

void SdlWindow::StartVideo() {
  if (!state_->video.emplace(SDL_INIT_VIDEO).IsStarted())
    throw DisplayError("find a display", SDL_GetError());
}

void SdlWindow::Create(const std::string& title, Size size, unsigned windowFlags,
                       unsigned rendererFlags) {
  KeepDriverLoaded();
  // SDL reads this hint while creating a renderer, so it must be set before that.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  state_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                        static_cast<int>(size.height), windowFlags));
  if (!Handle()) throw DisplayError("open a window", SDL_GetError());
  state_->device.reset(SDL_CreateRenderer(Handle(), -1, rendererFlags));
  if (!Device()) throw DisplayError("draw in the window", SDL_GetError());
  state_->renderer = std::make_unique<SdlRenderer>(*Device(), typesetter_);

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Device(), &info);
  Log("Drawing with {} on {}", info.name, SDL_GetCurrentVideoDriver());
}

SDL_Window* SdlWindow::Handle() const { return state_->window.get(); }
SDL_Renderer* SdlWindow::Device() const { return state_->device.get(); }
SdlRenderer* SdlWindow::CreatedRenderer() const { return state_->renderer.get(); }

}  // namespace engine
