// GameHelper's battle backgrounds: a still picture, and strips that scroll to the left for ever.

#include <fmt/core.h>

#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

struct Strip {
  std::vector<std::string> tiles;  // From left to right.
  Seconds cycle;                   // For one tile's width, at a speed of 1.
  float speed;
  float y;
};

// Each tile leaves on the left, rejoins at the strip's right end and slides on to where it began.
void AddStrip(Node& parent, const Strip& strip, GameHelper::Pictures& pictures, int z) {
  const int count = static_cast<int>(strip.tiles.size());
  for (int place = 0; place < count; ++place) {
    auto picture = Picture(strip.tiles[place]);
    const float width = picture->Width();
    const auto slide = [&](int tiles) { return MoveBy({-width * tiles, 0}, tiles * strip.cycle); };
    const auto rejoin = MoveTo({width * (count - 1), strip.y}, 0s);

    auto& tile = PlaceAt(parent, std::move(picture), {width * place, strip.y}, z);
    tile.Run(Forever(Sequence(slide(place + 1), rejoin, slide(count - 1 - place))), TAG_BG_SPEED)
        .SetSpeed(strip.speed);
    pictures.emplace_back(&tile);
  }
}

}  // namespace

void GameHelper::MakeBgMoveNot(Node& parent, const std::string& baseName, Pictures& pictures, int z,
                               float y) {
  pictures.emplace_back(&PlaceAt(parent, Picture(baseName + ".png"), {0, y}, z));
}

void GameHelper::MakeBgMove(Node& parent, const std::string& file, Seconds cycle,
                            Pictures& pictures, int z, float y) {
  AddStrip(parent, {.tiles = {file, file}, .cycle = cycle, .speed = 0.3f, .y = y}, pictures, z);
}

void GameHelper::MakeBgMoveN(Node& parent, const std::string& baseName, Seconds cycle,
                             Pictures& pictures, int z) {
  const auto tile = [&](int number) { return fmt::format("{}_{}.png", baseName, number); };
  AddStrip(parent, {.tiles = {tile(1), tile(2), tile(3)}, .cycle = cycle, .speed = 1, .y = 3},
           pictures, z);
}

}  // namespace grim
