/*
 * Drives two stages, one for the running scene and one for an overlay above it. Elapsed time is
 * added to a debt in `owed_`, which `Advance` pays off in fixed steps. A new touch, a wheel turn
 * or the back key is offered to the overlay first and reaches the scene only if the overlay did
 * not take it. A scene requested while another runs waits in `nextScene_` until `Step` reaches a
 * point between two pieces of work.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Application.h"
#include "engine/Dialog.h"
#include "engine/HttpClient.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

namespace engine {
namespace {

// A frame that took longer than this many steps slows the game down instead of stalling it.
constexpr int kMostStepsPerFrame = 8;

Engine* running = nullptr;

}  // namespace

Engine::Engine(Application& application, Devices devices)
    : application_(application),
      devices_(std::move(devices)),
      stage_(std::make_unique<Stage>()),
      overlay_(std::make_unique<Stage>()) {
  assert(!running);
  running = this;
  // `Overlay` dereferences this root without a check, so it has to exist from the start.
  overlay_->SetRoot(Make<Node>());
  stage_->LieUnder(*overlay_);
}

Engine::~Engine() {
  // `running` is cleared last, so nodes can still reach the engine through `Get` while they are
  // destroyed. The scene's stage was given a reference to the overlay and therefore goes before
  // it.
  nextScene_.reset();
  stage_.reset();
  overlay_.reset();
  running = nullptr;
}

Engine& Engine::Get() {
  assert(running);
  return *running;
}

bool Engine::HasWindow() const { return devices_.window.IsOpen(); }

void Engine::OpenWindow(const std::string& title) {
  devices_.window.Open(title, application_.InitSurfaceAttributes());
}

void Engine::SetDesignSize(Size size, FitPolicy policy) {
  designSize_ = size;
  fitPolicy_ = policy;
}

Size Engine::VisibleSize() const {
  return designSize_ ? *designSize_ : devices_.window.ScreenArea().size;
}

Rect Engine::Viewport() const {
  const Rect screen = devices_.window.ScreenArea();
  if (fitPolicy_ == FitPolicy::kExactFit) return screen;
  const Size design = VisibleSize();
  // The tighter direction decides. A 960x640 design on a 1920x1080 screen gets min(2, 1.6875), so
  // it covers 1620x1080 pixels with a border of 150 on the left and right.
  const float scale =
      std::min(screen.size.width / design.width, screen.size.height / design.height);
  const Size shown{design.width * scale, design.height * scale};
  return {screen.Centre() - shown.At(kCentre), shown};
}

Vec2 Engine::WindowToDesign(Vec2 pixel) const {
  const Rect viewport = Viewport();
  const Vec2 inside = pixel - viewport.origin;
  // Window pixels count down from the top and design points up from the bottom, hence the `1 -`. A
  // pixel in a border gives a point outside the design area; nothing is clamped.
  return VisibleSize().At({inside.x / viewport.size.width, 1 - inside.y / viewport.size.height});
}

void Engine::RunScene(std::shared_ptr<Scene> scene) {
  // A second request before the switch replaces the first, whose scene then never shows.
  nextScene_ = std::move(scene);
  if (!stage_->Root()) SwitchScene();
}

void Engine::SwitchScene() {
  if (nextScene_) stage_->SetRoot(std::move(nextScene_));
}

// The cast holds because `SwitchScene`, the one place here that gives this stage a root, hands it
// a `Scene`. Null until the first scene runs.
Scene* Engine::RunningScene() const { return static_cast<Scene*>(stage_->Root()); }

Node& Engine::Overlay() const { return *overlay_->Root(); }

Dialog& Engine::ShowMessageBox(std::string text, std::string title) const {
  return Overlay().Add(Make<Dialog>(Dialog::Content{.title = std::move(title),
                                                    .text = std::move(text),
                                                    .button = application_.MessageBoxButton()}));
}

bool Engine::Launch() { return application_.StartUp(); }

void Engine::EnterBackground(Absence reason) {
  const bool wasInBackground = IsInBackground();
  absences_ |= static_cast<unsigned>(reason);
  // Hidden, then covered, makes `absences_` 1, then 3, and only the first runs the hook. Leaving
  // hidden gives 2, still in the background; leaving covered gives 0 and runs the other hook.
  if (wasInBackground) return;
  stage_->CancelTouch();
  application_.EnterBackground();
}

void Engine::EnterForeground(Absence reason) {
  if (!IsInBackground()) return;
  absences_ &= ~static_cast<unsigned>(reason);
  if (!IsInBackground()) application_.EnterForeground();
}

void Engine::Advance(Seconds elapsed) {
  owed_ = std::min(owed_ + elapsed, kMostStepsPerFrame * frameInterval_);
  // Rounding to the nearest step keeps a display of the same rate at one step a frame.
  while (owed_ >= frameInterval_ / 2) {
    // The debt may drop to half a step below zero, which later frames make up: after a frame of
    // 0.6 steps, one step runs and -0.4 is carried over.
    owed_ -= frameInterval_;
    Step();
  }
}

void Engine::Step() {
  overlay_->Step(frameInterval_);
  if (!looping_) return;
  // Requests made since the last step take effect before replies are delivered. A reply's callback
  // may ask for a scene too, and so may the scene's own step, so the switch is repeated after
  // each.
  SwitchScene();
  devices_.http.DeliverReplies();
  SwitchScene();
  if (!paused_) stage_->Step(frameInterval_);
  SwitchScene();
  application_.StepEnded(frameInterval_);
}

void Engine::Draw(Renderer& renderer) const {
  const DrawState screen{.visible = {{}, VisibleSize()}};
  renderer.BeginFrame(Viewport(), VisibleSize());
  if (stage_->Root()) stage_->Root()->Visit(renderer, screen);
  Overlay().Visit(renderer, screen);
  renderer.EndFrame();
}

bool Engine::SceneTakesInput() const { return !IsInBackground() && !nextScene_; }

void Engine::BeginTouch(Vec2 point) {
  // Ends any touch the scene still has, even when the overlay is about to take the new one.
  stage_->CancelTouch();
  if (!overlay_->BeginTouch(point) && SceneTakesInput()) stage_->BeginTouch(point);
}

void Engine::MoveTouch(Vec2 point) {
  overlay_->MoveTouch(point);
  stage_->MoveTouch(point);
}

void Engine::EndTouch(Vec2 point) {
  overlay_->EndTouch(point);
  stage_->EndTouch(point);
}

void Engine::CancelTouch() {
  overlay_->CancelTouch();
  stage_->CancelTouch();
}

void Engine::TurnWheel(Vec2 point, float notches) {
  if (!overlay_->TurnWheel(point, notches) && SceneTakesInput()) stage_->TurnWheel(point, notches);
}

void Engine::PressBackKey() {
  if (!overlay_->PressBackKey() && SceneTakesInput()) stage_->PressBackKey();
}

}  // namespace engine
