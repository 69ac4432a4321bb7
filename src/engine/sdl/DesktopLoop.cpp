#include "engine/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/sdl/DesktopWindow.h"

namespace engine {
namespace {

// How long a minimised game sleeps between two ticks, unless an event wakes it.
constexpr int kRestMilliseconds = 250;

std::atomic<bool> closing = false;

}  // namespace

DesktopLoop::DesktopLoop(Engine& engine, DesktopWindow& window) : engine_(engine), window_(window) {
  closing = false;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, [](int) { closing = true; });
}

void DesktopLoop::Run() {
  lastFrame_ = nextFrame_ = FrameClock::now();
  for (TakeEvents(); !closing; TakeEvents()) {
    if (window_.IsMinimised()) {
      RestWhileMinimised();
    } else {
      PlayFrame();
    }
    if (tick_) tick_();
  }
  engine_.EnterBackground(Absence::kClosing);
}

bool DesktopLoop::SetClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

void DesktopLoop::Quit() { closing = true; }

void DesktopLoop::PlayFrame() {
  const auto now = FrameClock::now();
  engine_.Advance(now - std::exchange(lastFrame_, now));
  window_.ShowFrame(engine_);
  // Not every display holds a frame back until it is due. A late one may be made up for, but only
  // one.
  const auto interval = std::chrono::duration_cast<FrameClock::duration>(engine_.FrameInterval());
  nextFrame_ = std::max(nextFrame_ + interval, FrameClock::now() - interval);
  std::this_thread::sleep_until(nextFrame_);
}

void DesktopLoop::RestWhileMinimised() {
  SDL_WaitEventTimeout(nullptr, kRestMilliseconds);
  lastFrame_ = FrameClock::now();
}

void DesktopLoop::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (window_.IsMinimised()) {
    engine_.CancelTouch();
    engine_.EnterBackground(Absence::kHidden);
  } else if (!closing) {
    engine_.EnterForeground(Absence::kHidden);
  }
}

// SDL reports the first finger on a touch screen as the left mouse button.
void DesktopLoop::Handle(const SDL_Event& event) {
  const SDL_MouseButtonEvent& button = event.button;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (button.button == SDL_BUTTON_LEFT) Press(DesignPoint(button.x, button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (button.button == SDL_BUTTON_LEFT) engine_.EndTouch(DesignPoint(button.x, button.y));
      break;
    case SDL_MOUSEMOTION: engine_.MoveTouch(DesignPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
      engine_.TurnWheel(DesignPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) engine_.PressBackKey();
      break;
    case SDL_RENDER_DEVICE_RESET: window_.ForgetTextures(); break;
    case SDL_QUIT: Quit(); break;
    default: break;
  }
}

void DesktopLoop::Press(Vec2 point) {
  // The borders around the screen are no part of it, whatever waits out of sight behind them.
  if (Rect{{}, engine_.VisibleSize()}.Contains(point)) engine_.BeginTouch(point);
}

Vec2 DesktopLoop::DesignPoint(int pointerX, int pointerY) const {
  return engine_.WindowToDesign(window_.PointerToPixel({pointerX, pointerY}));
}

}  // namespace engine
