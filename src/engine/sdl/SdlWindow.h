#pragma once

#include <memory>
#include <stdexcept>

#include "engine/Window.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlRenderer;
class SdlTypesetter;

// There is nothing to draw on. The message is one line that tells the player what to do.
class DisplayError : public std::runtime_error {
 public:
  DisplayError(std::string_view attempt, std::string_view reason);
};

// What the window on the desktop and the one in memory share: a portrait screen, letterboxed in
// whatever shape the window has, and the renderer that draws on it.
class SdlWindow : public Window {
 public:
  // The screen's shape, and its size where there is room.
  static constexpr Size kScreenSize{512, 910};

  ~SdlWindow() override;

  Rect ScreenArea() const override;
  // The whole window, in pixels.
  virtual Size PixelSize() const = 0;

 protected:
  explicit SdlWindow(SdlTypesetter& typesetter);

  // These two throw `DisplayError`.
  void StartVideo();
  void Create(const std::string& title, Size size, unsigned windowFlags, unsigned rendererFlags);

  // Null until `Create`.
  SDL_Window* Handle() const;
  SDL_Renderer* Device() const;
  SdlRenderer* CreatedRenderer() const;

 private:
  struct State;

  SdlTypesetter& typesetter_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
