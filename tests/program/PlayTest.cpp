#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

#include "common/Constants.h"
#include "data/Records.h"
#include "harness/Process.h"
#include "harness/game/Game.h"

namespace grim {
namespace {

using harness::Process;

// The test preset names the release build. Without it, this build's own program plays.
std::string ProgramToPlay() {
  const char* release = std::getenv("GRIMBLETON_RELEASE_PROGRAM");
  return release ? release : GRIMBLETON_PROGRAM;
}

// The window is as large as the design, but its Y points down.
Vec2 PixelOf(Vec2 point) { return {std::floor(point.x), std::floor(DESIGN_SIZE.height - point.y)}; }

bool LookAlike(const Bitmap& a, const Bitmap& b, Vec2 around) {
  constexpr int kReach = 8;
  constexpr int kPixels = 4 * kReach * kReach;
  constexpr int kToleranceForAPixel = 12;
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const int middleX = static_cast<int>(around.x);
  const int middleY = static_cast<int>(around.y);
  int difference = 0;
  for (int y = middleY - kReach; y < middleY + kReach; ++y) {
    for (int x = middleX - kReach; x < middleX + kReach; ++x) {
      for (const auto channel : {&Colour::r, &Colour::g, &Colour::b}) {
        difference += std::abs(a.At(x, y).*channel - b.At(x, y).*channel);
      }
    }
  }
  return difference <= kPixels * kToleranceForAPixel;
}

// The real program in a real window. A twin on the rig makes every move too: it knows where things
// are, and what the window must come to show, however long that takes.
class Play : public testing::Test {
 protected:
  // Without the other records there is no time away to be paid for.
  Play() {
    twin.Install(harness::Save().Reached(2));
    Store store(data.Path());
    for (const char* key : {HELPER_DATA_KEY, MONSTER_DATA_KEY}) {
      store.Set(key, harness::TestHost::Scramble(twin.GetRig().GetStore().Get(key).value()));
    }
    store.Flush();
  }

  void Start() {
    program.emplace(std::vector<std::string>{ProgramToPlay(), "--data-dir", data.Path()},
                    std::vector<std::string>{"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"});
    twin.Launch();
    twin.Run(4s);
    const Vec2 touchToPlay = twin.CentreOf(*twin.FindLabel(twin.host.texts["game_start"]));
    AwaitSameAt(touchToPlay);
    Click(touchToPlay);
  }

  void Terminate() {
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0) << program->Errors();
    twin.Close();
  }

  void Click(Vec2 point) {
    display.OnWindow(MoveTo(point) + "click 1");
    twin.Tap(point);
    AwaitSameBoard();
  }

  void Drag(Vec2 from, Vec2 to) {
    display.OnWindow(MoveTo(from) + "mousedown 1 " + MoveTo(to) + "mouseup 1");
    twin.Drag(from, to);
    AwaitSameBoard();
  }

  // Monster numbers by place, as the program has stored them.
  std::map<int, int> StoredBoard() {
    twin.Launch();
    Progress().arPlaceList.clear();
    Progress().SetData(Store(data.Path()).Get(MONSTER_DATA_KEY).value(), true);
    return twin.Board();
  }

  harness::Game twin;

 private:
  static std::string MoveTo(Vec2 point) {
    const Vec2 pixel = PixelOf(point);
    return fmt::format("mousemove --window %1 {} {} ", pixel.x, pixel.y);
  }

  // Monsters never keep still, but the badges at their feet do.
  void AwaitSameBoard() {
    constexpr Vec2 kBadge{0, -32};
    twin.Run(1s);
    for (const int place : {1, 2}) AwaitSameAt(twin.Place(place) + kBadge);
  }

  void AwaitSameAt(Vec2 point) {
    const Bitmap wanted = twin.GetRig().Capture();
    const auto shown = [&] { return LookAlike(display.CaptureWindow(), wanted, PixelOf(point)); };
    try {
      if (harness::Eventually(shown)) return;
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{} The program: {}", error.what(), program->Errors()));
    }
    throw std::runtime_error(fmt::format("The window differs from its twin at {}, {}. {}", point.x,
                                         point.y, program->Errors()));
  }

  harness::TempFolder data;
  harness::VirtualDisplay display;
  std::optional<Process> program;
};

TEST_F(Play, TheMouseBuysAndMergesAndASecondStartResumes) {
  Start();
  Click(twin.MakeButton());
  Click(twin.MakeButton());
  Drag(twin.Place(1), twin.Place(2));
  Terminate();

  Start();
  Click(twin.MakeButton());
  Terminate();

  EXPECT_EQ(StoredBoard(), (std::map<int, int>{{1, 1}, {2, 2}}));
}

}  // namespace
}  // namespace grim
