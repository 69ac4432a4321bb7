/*
 * Runs the engine without a display, in time that passes only when a test asks for it. Every
 * gesture becomes touch, wheel or key calls on the engine, followed by steps that let it react.
 * `Step` is where the virtual clock, the played time and the engine move on together.
 */
#include "harness/Rig.h"

#include "engine/Log.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTypesetter.h"

namespace harness {
namespace {

using namespace engine;

constexpr int kDragSteps = 8;
constexpr int kRestingSteps = 12;

// Opening fonts is the dearest part of a start, and they hold nothing of a game.
SdlTypesetter& SharedTypesetter() {
  // Built on first use and shared by all later rigs, so it outlives each of them.
  static SdlTypesetter typesetter;
  return typesetter;
}

std::filesystem::path AssetRoot(const RigOptions& options) {
  if (!options.assetRoot.empty()) return options.assetRoot;
  return std::filesystem::path(GRIMBLETON_ASSET_DIR).parent_path();
}

}  // namespace

// `engine_` is declared after the parts it is given, so it is built after them and destroyed
// before them.
Rig::Rig(Application& application, const std::filesystem::path& dataFolder,
         const RigOptions& options)
    : window_(SharedTypesetter(), options.window),
      assets_(AssetRoot(options)),
      store_(dataFolder),
      clock_(options.now),
      random_(options.seed),
      engine_(application, {window_, SharedTypesetter(), audio_, assets_, store_, http_, clock_,
                            random_, options.language}) {
  SetLogSink([this](std::string_view line) { logLines_.emplace_back(line); });
  assets_.WatchMissing([this](std::string_view name) { missingAssets_.emplace(name); });
}

// The sink captures this rig and is not owned by it, so it must go first.
Rig::~Rig() { SetLogSink(nullptr); }

void Rig::Step(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the engine's step already sees the new time.
    clock_.Advance(engine_.FrameInterval());
    played_ += engine_.FrameInterval();
    engine_.Step();
    if (afterStep_) afterStep_();
  }
}

// Rounds to whole steps: at 1/60 s per frame, 0.5 s makes 30.
void Rig::Run(Seconds time) { Step(static_cast<int>(std::lround(time / engine_.FrameInterval()))); }

void Rig::Tap(Vec2 point) {
  Press(point);
  Release();
  Step();
}

void Rig::Drag(Vec2 from, Vec2 to) {
  Press(from);
  for (int left = kDragSteps - 1; left >= 0; --left) {
    // From x = 0 to x = 80 this visits 10, 20 and so on, ending exactly on 80.
    Move(to + (from - to) * (static_cast<float>(left) / kDragSteps));
    Step();
  }
  Step(kRestingSteps);
  Release();
  Step();
}

void Rig::Wheel(Vec2 point, float notches) {
  engine_.TurnWheel(point, notches);
  Step();
}

void Rig::Back() {
  engine_.PressBackKey();
  Step();
}

// `finger_` remembers the last point, because `Release` has to end the touch there.
void Rig::Press(Vec2 point) { engine_.BeginTouch(finger_ = point); }
void Rig::Move(Vec2 point) { engine_.MoveTouch(finger_ = point); }
void Rig::Release() { engine_.EndTouch(finger_); }
void Rig::Cancel() { engine_.CancelTouch(); }

void Rig::Draw() { engine_.Draw(GetRenderer()); }

Bitmap Rig::Capture() {
  Draw();
  return GetRenderer().ReadPixels();
}

void Rig::Screenshot(const std::filesystem::path& file) {
  if (!Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace harness
