#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Time.h"

namespace engine {

class Application;
class Assets;
class Audio;
class Clock;
class Dialog;
class HttpClient;
class Node;
class Random;
class Renderer;
class Scene;
class Stage;
class Store;
class Typesetter;
class Window;

// What the platform, or a test, lends to the engine. All of it outlives the engine.
struct Devices {
  Window& window;
  Typesetter& typesetter;
  Audio& audio;
  Assets& assets;
  Store& store;
  HttpClient& http;
  Clock& clock;
  Random& random;
  std::string language;  // Two letters, such as "en" or "ko".
};

// How the design area meets a screen of another shape: whole with borders, or stretched.
enum class FitPolicy { kShowAll, kExactFit };

// Why the application is in the background: its window is out of sight, the host shows something
// of its own over it, or the program is ending.
enum class Absence { kHidden = 1, kCovered = 2, kClosing = 4 };

// Runs an application: its scene, its time and its input. One exists at a time.
class Engine {
 public:
  Engine(Application& application, Devices devices);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Get();
  const Devices& GetDevices() const { return devices_; }
  Application& GetApplication() const { return application_; }

  // The screen.
  bool HasWindow() const;
  void OpenWindow(const std::string& title);
  void SetDesignSize(Size size, FitPolicy policy);
  // The design size; until one is set, the screen's size in pixels.
  Size VisibleSize() const;
  // Where the design area lies in the window: pixels, from the top left.
  Rect Viewport() const;
  Vec2 WindowToDesign(Vec2 pixel) const;

  // Scenes. The first shows at once; later ones replace it between two steps.
  void RunScene(std::shared_ptr<Scene> scene);
  Scene* RunningScene() const;
  // Lies over every scene, gets input first and never pauses.
  Node& Overlay() const;
  // Shows a dialog on the overlay and returns at once. Its button is captioned as the application
  // says.
  Dialog& ShowMessageBox(std::string text, std::string title) const;

  // Time. The game advances in fixed steps of the frame interval, whatever the display's rate.
  Seconds FrameInterval() const { return frameInterval_; }
  void SetFrameInterval(Seconds interval) { frameInterval_ = interval; }
  // Pausing stops timers and actions, not drawing, input, HTTP replies or a change of scene.
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool IsPaused() const { return paused_; }
  // While the frame loop is stopped only the overlay moves, and the time is not made up for.
  void StopFrameLoop() { looping_ = false; }
  void StartFrameLoop() { looping_ = true; }

  // For the platform: the life of the application. Reasons for being in the background may overlap:
  // its hooks run when the first begins and when the last ends.
  bool Launch();
  void EnterBackground(Absence reason = Absence::kHidden);
  void EnterForeground(Absence reason = Absence::kHidden);
  bool IsInBackground() const { return absences_ != 0; }

  // For the platform: frames. `Advance` takes as many steps as fit, a bounded number at most.
  void Advance(Seconds elapsed);
  void Step();
  void Draw(Renderer& renderer) const;

  // For the platform: input, in design points. A scene in the background or on its way out gets
  // none.
  void BeginTouch(Vec2 point);
  void MoveTouch(Vec2 point);
  void EndTouch(Vec2 point);
  void CancelTouch();
  void TurnWheel(Vec2 point, float notches);
  void PressBackKey();

 private:
  void SwitchScene();
  bool SceneTakesInput() const;

  Application& application_;
  Devices devices_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Stage> overlay_;
  std::shared_ptr<Scene> nextScene_;
  std::optional<Size> designSize_;
  FitPolicy fitPolicy_ = FitPolicy::kShowAll;
  Seconds frameInterval_{1.0 / 60};
  Seconds owed_{0};
  bool paused_ = false;
  bool looping_ = true;
  unsigned absences_ = 0;  // A bit for each `Absence` that holds.
};

// The running engine's devices.
inline const Devices& Device() { return Engine::Get().GetDevices(); }

}  // namespace engine
