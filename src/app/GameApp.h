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
  // The one place that decides when the game saves, so that no payer saves for itself: a step
  // that changed a record is saved as it ends, a few times a second at most, and what runs on its
  // own (the coins that the board digs up, the timers' counts) at least every 30 s. So a kill loses
  // nothing that was done or paid a second before it. While saves fail, the player is told and one
  // is tried every few seconds until it works. Going to the background saves too.
  void StepEnded(Seconds step) override;
  SurfaceAttributes InitSurfaceAttributes() const override;
  // As the game's own popups say it.
  std::string MessageBoxButton() const override;

  // Loads every record afresh and resets what the singletons keep only while running.
  void InitSetting();
  // Saves every record; they commit as one. Only `StepEnded`, the background and the cloud call it.
  static void SaveDataAll();

 private:
  // A change is saved at the end of its step while saves are left; they come back four a second,
  // and two are kept for a change that follows another at once.
  static constexpr double kSavesPerSecond = 4;
  static constexpr double kSavesKept = 2;
  static constexpr Seconds kLongestBetweenSaves{30};
  // While saves fail, one is tried this often, whether the records change or not.
  static constexpr Seconds kBetweenTries{3};

  void SaveIfDue(Seconds step);

  bool bInitDone = false;
  double savesLeft_ = kSavesKept;
  Seconds sinceSave_{0};  // In steps.
  bool savesFailing_ = false;
};

}  // namespace grim
