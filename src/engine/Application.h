#pragma once

#include "engine/Window.h"

namespace engine {

// The game, as the engine sees it.
class Application {
 public:
  virtual ~Application() = default;
  // Once, at launch; answers whether the game can run.
  virtual bool StartUp() = 0;
  virtual void EnterBackground() = 0;
  virtual void EnterForeground() = 0;
  // Asked before the window is made.
  virtual SurfaceAttributes InitSurfaceAttributes() const = 0;
};

}  // namespace engine
