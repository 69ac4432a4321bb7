#pragma once

#include <string>

#include "engine/Time.h"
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
  // After each step of the frame loop, paused or not, once its replies, actions and change of scene
  // are done. Input comes between steps.
  virtual void StepEnded(Seconds /*step*/) {}
  // Asked before the window is made.
  virtual SurfaceAttributes InitSurfaceAttributes() const = 0;
  // The caption of the message box's button, in the player's language. Asked for each box.
  virtual std::string MessageBoxButton() const { return "OK"; }
};

}  // namespace engine
