/*
 * Draws the boost gauge, as eight frames with one more chevron lit in each, and a button picture
 * of streaks. Both use PaintStreaks, whose seed fixes where the streaks fall.
 */
#include "effects/Effects.h"
#include "kit/Dice.h"
#include "kit/Shapes.h"

namespace assets {
namespace {

constexpr int kSteps = 8;

void PaintStreaks(Canvas& canvas, Box box, uint32_t seed) {
  Dice dice(seed);
  for (double y = box.y; y <= box.Bottom(); y += box.height / 6) {
    const Point tail{box.At(dice.Between(0, 0.55), 0).x, y};
    const Point head = tail + Point{box.width * dice.Between(0.25, 0.45), 0};
    canvas.Stroke(Line({tail, head}),
                  Linear(tail, head, {{0, kMoon.Alpha(0)}, {1, kMoon.Alpha(0.7)}}), 2);
  }
}

// Growing chevrons, one more of them lit in each frame.
void PaintGauge(Canvas& canvas, double phase) {
  // Turns the phase back into a frame number: 3/8 gives 3, so chevrons 0 to 3 are lit. It also
  // seeds the streaks, which therefore change from frame to frame.
  const int last_lit = std::lround(phase * kSteps);
  PaintStreaks(canvas, canvas.box().Inset(4), last_lit);
  for (int i = 0; i < kSteps; ++i) {
    // Dividing by 7 makes along reach exactly 1 at the last chevron, whose half height is then 33.
    const double along = i / (kSteps - 1.0), half = 13 + 20 * along, point = half * 0.45;
    const Path chevron =
        Polygon({{0, -half}, {15, -half}, {15 + point, 0}, {15, half}, {0, half}, {point, 0}}, 2.5)
            .Moved({16 + 21.3 * i, 40});
    if (i <= last_lit) {
      canvas.Solid(chevron, Mix(kLemon, kRed, along), {.outline = 1.8});
    } else {
      canvas.Outlined(chevron, kDusk, 1.8);
    }
  }
}

}  // namespace

void AddBoost(Catalogue& catalogue) {
  AddAnimation(catalogue, {"boosterbar{}.png", 1, kSteps, {200, 80}, PaintGauge});
  catalogue.AddPicture("Boost_btn.png", {290, 90},
                       [](Canvas& canvas) { PaintStreaks(canvas, canvas.box().Inset(8), 1); });
}

}  // namespace assets
