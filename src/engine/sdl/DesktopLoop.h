#pragma once

#include <chrono>

#include "engine/Desktop.h"
#include "engine/Geometry.h"
#include "engine/sdl/PageOpener.h"

union SDL_Event;

namespace engine {

class DesktopWindow;
class Engine;

// Feeds the engine the window's events and paces its frames. From its construction on, SIGINT,
// SIGTERM and SIGHUP (its terminal was closed) close the window instead of ending the process.
class DesktopLoop final : public Desktop {
 public:
  DesktopLoop(Engine& engine, DesktopWindow& window);

  // Returns when the window is closed, with the application in the background.
  void Run();

  bool OpenUrl(const std::string& url) override { return pages_.Open(url); }
  bool SetClipboard(const std::string& text) override;
  std::vector<std::string> TakeUnopenedUrls() override { return pages_.TakeUnopened(); }
  void Quit() override;
  void SetTick(std::function<void()> tick) override { tick_ = std::move(tick); }

 private:
  using FrameClock = std::chrono::steady_clock;

  void PlayFrame();
  void RestWhileMinimised();
  void TakeEvents();
  void Handle(const SDL_Event& event);
  void Press(Vec2 point);
  Vec2 DesignPoint(int pointerX, int pointerY) const;

  Engine& engine_;
  DesktopWindow& window_;
  std::function<void()> tick_;
  PageOpener pages_;
  FrameClock::time_point lastFrame_;
  FrameClock::time_point nextFrame_;
};

}  // namespace engine
