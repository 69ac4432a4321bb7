/*
 * Drives a desktop window on a virtual X display with xdotool commands and checks what the engine
 * is told. The application's hooks and a layer that puts touches, wheel turns and the back key
 * into words write to one shared list. The loop's tick watches the end of that list and sends the
 * next commands once the expected event is there. The whole list is compared at the end, so an
 * extra event fails the test too.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/BlankApplication.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/DesktopWindow.h"
#include "engine/sdl/SdlTypesetter.h"
#include "harness/Process.h"
#include "harness/Rig.h"

namespace engine {
namespace {

// Notes the input that reaches it.
struct Witness : Layer {
  explicit Witness(std::vector<std::string>& list) : events(list) {}

  bool Note(std::string_view event, Vec2 at) {
    events.push_back(fmt::format("{} {:.0f} {:.0f}", event, at.x, at.y));
    return true;
  }
  Claim OnTouchBegan(const Touch& touch) override {
    Note("down", touch.location);
    return Claim::kSwallowed;
  }
  void OnTouchEnded(const Touch& touch) override { Note("up", touch.location); }
  bool OnWheel(Vec2 at, float notches) override { return Note(notches > 0 ? "away" : "back", at); }
  bool OnBackKey() override { return Note("escape", {}); }

  std::vector<std::string>& events;
};

// Something that the player does, in xdotool's words, and the last event that it must cause.
struct Move {
  std::string commands;
  std::string outcome;
};

TEST(Window, PassesOnWhatThePlayerDoes) {
  const harness::VirtualDisplay display;
  // SDL reads both when its video starts, so they are set before the window is made.
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const harness::TempFolder folder;
  SdlTypesetter typesetter;
  DesktopWindow window(typesetter, {});
  harness::RecordingAudio audio;
  Assets assets(folder.Path());
  Store store(folder.Path());
  HttpClient http;
  SystemClock clock;
  SystemRandom random;
  BlankApplication application;
  Engine engine(application, {window, typesetter, audio, assets, store, http, clock, random});
  DesktopLoop loop(engine, window);
  engine.OpenWindow("Grimbleton");
  engine.Launch();
  std::vector<std::string>& events = application.hooks;
  engine.RunningScene()->Add(Make<Witness>(events));

  // Each outcome differs from the one before it, or the tick would take the old event for the new
  // one. Positions have y counted upwards: in a window 910 high, 200 from the top becomes 710. At
  // half the size, x 150 becomes (150 - 100) * 2 = 100, while the click at x 50 falls on the
  // border and leaves no event.
  const std::vector<Move> moves{
      {"mousemove --window %1 100 200 click 3 click 1", "up 100 710"},
      {"click 4", "away 100 710"},
      {"windowfocus --sync key Escape", "escape 0 0"},
      // Half the size, with a border of 100 pixels on either side.
      {"windowsize --sync 456 455 windowunmap", "background"},
      {"windowmap", "foreground"},
      {"mousemove --window %1 50 100 click 1 mousemove --window %1 150 100 mousedown 1 "
       "mousemove --window %1 200 400 mouseup 1",
       "up 200 110"},
      {"windowunmap", "background"},
  };
  auto move = moves.begin();
  display.OnWindow(move->commands);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  loop.SetTick([&] {
    // Running out of time leaves the list short, so the comparison after the loop fails.
    if (std::chrono::steady_clock::now() > deadline) return loop.Quit();
    if (events.empty() || events.back() != move->outcome) return;
    if (++move == moves.end()) return loop.Quit();
    display.OnWindow(move->commands);
  });
  loop.Run();

  // Closing while minimised is no second trip to the background.
  EXPECT_THAT(events, testing::ElementsAre("down 100 710", "up 100 710", "away 100 710",
                                           "escape 0 0", "background", "foreground", "down 100 710",
                                           "up 200 110", "background"));
}

}  // namespace
}  // namespace engine
