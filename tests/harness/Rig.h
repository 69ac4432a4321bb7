#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Store.h"
#include "engine/sdl/Bitmap.h"
#include "engine/sdl/OffscreenWindow.h"
#include "harness/Fakes.h"

namespace harness {

using namespace std::chrono_literals;

struct RigOptions {
  std::string language = "en";
  std::uint32_t seed = 1;
  std::int64_t now = 1'700'000'000;
  engine::Size window = engine::SdlWindow::kScreenSize;  // In pixels.
  std::filesystem::path assetRoot;                       // Empty: the folder that holds hd/.
};

// The real engine, assets, text, store and HTTP client around an application, with no display, a
// virtual clock and seeded chance. One exists at a time; a second one on the same data folder is a
// restart. Points are in design coordinates.
class Rig {
 public:
  // The application does not start until `Launch`, so the store can be prepared first.
  Rig(engine::Application& application, const std::filesystem::path& dataFolder,
      const RigOptions& options = {});
  ~Rig();

  bool Launch() { return engine_.Launch(); }

  // Time. The clock moves with the steps.
  void Step(int count = 1);
  void Run(engine::Seconds time);
  // What the steps so far add up to.
  engine::Seconds TimePlayed() const { return played_; }
  // Called after each step, from now until the rig is gone.
  void AfterEachStep(std::function<void()> watch) { afterStep_ = std::move(watch); }

  // Whole gestures, each followed by a step. A drag rests before it lets go, so nothing glides.
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Wheel(engine::Vec2 point, float notches);
  void Back();

  // The parts of a touch. They take no time.
  void Press(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Release();
  void Cancel();

  // Pictures of the current frame, as large as the window.
  void Draw();
  engine::Bitmap Capture();
  // Writes a PNG file, or throws.
  void Screenshot(const std::filesystem::path& file);

  engine::Engine& GetEngine() { return engine_; }
  engine::Assets& GetAssets() { return assets_; }
  engine::Store& GetStore() { return store_; }
  engine::HttpClient& GetHttp() { return http_; }
  engine::SdlRenderer& GetRenderer() { return window_.GetRenderer(); }
  VirtualClock& GetClock() { return clock_; }
  SeededRandom& GetRandom() { return random_; }
  RecordingAudio& GetAudio() { return audio_; }
  std::vector<std::string>& LogLines() { return logLines_; }
  std::set<std::string>& MissingAssets() { return missingAssets_; }

 private:
  std::vector<std::string> logLines_;
  std::set<std::string> missingAssets_;
  engine::OffscreenWindow window_;
  RecordingAudio audio_;
  engine::Assets assets_;
  engine::Store store_;
  engine::HttpClient http_;
  VirtualClock clock_;
  SeededRandom random_;
  engine::Engine engine_;
  engine::Vec2 finger_;
  engine::Seconds played_{0};
  std::function<void()> afterStep_;
};

}  // namespace harness
