#include "engine/sdl/DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/sdl/Owned.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {
namespace {

constexpr int kTitleBarHeight = 40;
constexpr SDL_Point kSmallestWindow{144, 256};

// Where it finds no display SDL draws into memory, which only somebody who asked for it wants.
bool FellBackOnMemory() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Size SizeThatFitsTheDisplay(Size wanted) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= kTitleBarHeight) return wanted;
  const Size room{usable.w, usable.h - kTitleBarHeight};
  const float scale = std::min({1.f, room.width / wanted.width, room.height / wanted.height});
  return {std::round(wanted.width * scale), std::round(wanted.height * scale)};
}

void Request(const SurfaceAttributes& surface) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  // Drawing goes back to front and clips by rectangles, so these two buffers would never be read.
  // Without a GPU, keeping them up is a large part of a frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

DesktopWindow::DesktopWindow(SdlTypesetter& typesetter, std::filesystem::path iconFile)
    : SdlWindow(typesetter), iconFile_(std::move(iconFile)) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A window that stays open for hours beside others must leave the desktop as it is.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  StartVideo();
  if (FellBackOnMemory()) throw DisplayError("find a display", "neither X11 nor Wayland answers");
}

void DesktopWindow::Open(const std::string& title, const SurfaceAttributes& surface) {
  Request(surface);
  // Hidden at first: choosing a renderer may make the window anew.
  Create(title, SizeThatFitsTheDisplay(kScreenSize),
         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
         SDL_RENDERER_PRESENTVSYNC);
  SDL_SetWindowMinimumSize(Handle(), kSmallestWindow.x, kSmallestWindow.y);
  if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(iconFile_.c_str())}) {
    SDL_SetWindowIcon(Handle(), icon.get());
  }
  SDL_StopTextInput();
  SDL_ShowWindow(Handle());
}

Size DesktopWindow::PixelSize() const {
  if (!IsOpen()) return kScreenSize;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(Device(), &width, &height);
  return {width, height};
}

bool DesktopWindow::IsMinimised() const {
  return (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

Vec2 DesktopWindow::PointerToPixel(Vec2 pointer) const {
  int width = 0;
  SDL_GetWindowSize(Handle(), &width, nullptr);
  return pointer * (PixelSize().width / static_cast<float>(width));
}

void DesktopWindow::ShowFrame(const Engine& engine) {
  engine.Draw(*CreatedRenderer());
  SDL_RenderPresent(Device());
}

void DesktopWindow::ForgetTextures() { CreatedRenderer()->ForgetTextures(); }

}  // namespace engine
