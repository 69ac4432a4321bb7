/*
 * Enters every frame of every creature in the catalogue, and draws single creatures for other
 * pictures. Both ways end in Sprite::Draw, so they look alike.
 */
#include "creatures/Creatures.h"

#include <fmt/format.h>

#include "Areas.h"
#include "creatures/Glows.h"
#include "creatures/Monsters.h"
#include "creatures/Zombies.h"

namespace assets {
namespace {

using creatures::Sprite;

// The game shows this frame wherever a creature stands still.
constexpr int kRestingFrame = 2;

void AddFrames(Catalogue& catalogue, const Sprite& sprite) {
  const auto [count, first] = sprite.frames();
  for (int frame = first; frame < first + count; ++frame) {
    // Counts the phase from the resting frame. With frames 1 to 8, frame 2 gets 0, frame 3 gets
    // 1/8, and frame 1 gets (1 + 8 - 2) % 8 = 7, so 7/8.
    const double phase = static_cast<double>((frame + count - kRestingFrame) % count) / count;
    // The painter runs only when the catalogue is written and holds the sprite by reference, so
    // the sprite must live until then.
    catalogue.AddPicture(fmt::format("{}_{}.png", sprite.stem(), frame), sprite.size(),
                         [&sprite, phase](Canvas& canvas) {
                           sprite.Draw(canvas, canvas.box().At(0.5, 1), 1, phase);
                         });
  }
}

}  // namespace

void DrawMonster(Canvas& canvas, int number, Point feet, double scale, double phase) {
  creatures::Monsters().at(number - 1).Draw(canvas, feet, scale, phase);
}

void DrawZombie(Canvas& canvas, ZombieKind kind, int variant, Point feet, double scale,
                double phase) {
  creatures::Zombies(kind).at(variant - 1).Draw(canvas, feet, scale, phase);
}

void AddCreatures(Catalogue& catalogue) {
  for (const Sprite& monster : creatures::Monsters()) AddFrames(catalogue, monster);
  for (ZombieKind kind : {ZombieKind::kDog, ZombieKind::kNormal, ZombieKind::kBoss}) {
    for (const Sprite& zombie : creatures::Zombies(kind)) AddFrames(catalogue, zombie);
  }
  creatures::AddGlows(catalogue);
}

}  // namespace assets
