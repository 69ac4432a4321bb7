#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/BlankApplication.h"
#include "harness/Rig.h"
#include "harness/TempFolder.h"

namespace engine {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Colour c, std::ostream* out) {
  *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}

MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2{x, y}).Length() < 0.01f; }

// A running engine whose assets are the files that the test puts into `hd`.
class EngineFixture : public testing::Test {
 protected:
  explicit EngineFixture(Size window = {512, 910})
      : rig(application, folder.Path() / "data", {.window = window, .assetRoot = folder.Path()}) {
    std::filesystem::create_directory(hd);
    rig.Launch();
  }

  Scene& Root() { return *engine.RunningScene(); }
  // A callback that adds `event` to `events`.
  std::function<void()> Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }

  // Writes a picture with the colour that `paint` gives each pixel, from the top left.
  void WritePng(const std::string& name, int width, int height,
                const std::function<Colour(int x, int y)>& paint) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) bitmap.At(x, y) = Premultiplied(paint(x, y));
    }
    ASSERT_TRUE(bitmap.SavePng(hd / name));
  }
  void WritePng(const std::string& name, int width, int height, Colour colour = kWhite) {
    WritePng(name, width, height, [colour](int, int) { return colour; });
  }

  harness::TempFolder folder;
  std::filesystem::path hd = folder.Path() / "hd";
  std::vector<std::string> events;
  BlankApplication application;
  harness::Rig rig;
  Engine& engine = rig.GetEngine();
  Assets& assets = rig.GetAssets();
};

}  // namespace engine
