#pragma once

#include "common/Namespace.h"
#include "engine/Application.h"

namespace grim {

// The application: sets up the screen, loads the saved game, starts the intro, and saves on the way
// to the background.
class GameApp : public Application {
 public:
  GameApp();
  // The one that the engine runs.
  static GameApp& Current();

  bool StartUp() override;
  void EnterBackground() override;
  void EnterForeground() override;
  SurfaceAttributes InitSurfaceAttributes() const override;
  // As the game's own popups say it.
  std::string MessageBoxButton() const override;

  // Loads the six records afresh and resets what the singletons keep only while running.
  void InitSetting();
  // Saves the six records; they commit as one. While the game is active, this is the time at which
  // it was last active.
  static void SaveDataAll();

 private:
  bool bInitDone = false;
};

}  // namespace grim
