/*
 * Draws the reward pictures around the origin, with y growing downwards, in coordinates that stay
 * within about 20 units of it. Each is painted back to front, so a shape drawn later hides the
 * ends of those before it. Small pictures are reused through Stamp, as with the coins and the gem
 * in the open chest, and both chests share one box so that their fronts match.
 */
#include "interface/Emblems.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"

namespace assets::emblem {
namespace {

// The front is plain and dark, because the roulette lays its prize there and the main screen a
// word.
// The lock sits high, because FREE is written on the front.
void ChestBox(Canvas& canvas) {
  const Path box("M -16 -3 L 16 -3 15 14 Q 15 16 13 16 L -13 16 Q -15 16 -15 14 Z");
  canvas.Solid(box, kBark, {.outline = 1.5});
  // One band spans x 11 to 14; Paired adds its mirror image at -14 to -11.
  canvas.Outlined(Rect({11, -3, 3, 19}).Paired(), kGold, 0.7);
  canvas.Solid(RoundedRect({-17, -6, 34, 3.5}, 1.5), kGold, {.outline = 1.1});
  canvas.Solid(RoundedRect({-3.5, -10.5, 7, 8}, 2.5), kLemon, {.outline = 1});
  canvas.Fill(Circle({0, -7.5}, 1.3) + Rect({-0.5, -7.5, 1, 3}), kInk);
}

}  // namespace

void Coin(Canvas& canvas) {
  const Colour engraved = Mix(kPumpkin, kWood, 0.35);
  canvas.Solid(Circle({}, 17.5), kGold, {.outline = 2.3, .shadow = 0.6, .highlight = 1.5});
  canvas.Fill(Circle({}, 12.5), Mix(kGold, engraved, 0.7));
  canvas.Fill(Ellipse({0, -1.5}, 8.3, 7.2) + RoundedRect({-4.8, 2, 9.6, 6.8}, 2), kLemon);
  canvas.Fill(Circle({3.5, -0.8}, 2.3).Paired(), engraved);
  canvas.Stroke(Path("M 1.6 6.2 L 1.6 8.6").Paired(), engraved, 1);
}

void Gem(Canvas& canvas) {
  const Path stone = Polygon({{-10, -14}, {10, -14}, {18.5, -4}, {0, 18}, {-18.5, -4}}, 1.5);
  canvas.Outlined(stone, kSky, 2.4);
  // The facets below overrun the stone, to x 20 and y 19 for instance, and rely on this clip for
  // their outer edges.
  const auto inside = canvas.Inside(stone);
  canvas.Fill(Rect({-20, -16, 40, 12}), Lighter(kSky, 0.4));
  canvas.Fill(Path("M 0 -14 L 8 -4 -8 -4 Z"), Lighter(kSky, 0.8));
  canvas.Fill(Path("M -8 -4 L 8 -4 0 18 Z"), Lighter(kSky, 0.2));
  canvas.Fill(Path("M 8 -4 L 20 -4 0 19 Z"), Darker(kSky, 0.35));
  canvas.Fill(Sparkle({-9, -7}, 5.5), kWhite);
}

void Devil(Canvas& canvas) {
  canvas.Solid(Path("M 4 -8 Q 13 -10 14 -17.5 Q 21 -7 12 0 Z").Paired(), kCream, {.shadow = 0.5});
  canvas.Solid(Ellipse({0, 4}, 16, 13.5), kRed, {.outline = 2.2});
  canvas.Outlined(Path("M 2.5 3 L 11 -2 Q 12 6 6 6 Q 3 6 2.5 3 Z").Paired(), kLemon, 0.9);
  canvas.Fill(Circle({6.4, 3.2}, 1.7).Paired(), kInk);
  canvas.Fill(Path("M -7 9 Q 0 11.5 7 9 Q 0 19 -7 9 Z"), kInk);
  canvas.Fill(Path("M 2 10.2 L 5.2 9.5 3.8 13 Z").Paired(), kWhite);
}

// The front devil comes last and is larger, 0.74 against 0.5, so it overlaps the two that lean
// outwards behind it.
void DevilCrowd(Canvas& canvas) {
  Stamp(canvas, Devil, {-9, -7}, 0.5, -24);
  Stamp(canvas, Devil, {9, -7}, 0.5, 24);
  Stamp(canvas, Devil, {0, 5}, 0.74);
}

void ShutChest(Canvas& canvas) {
  const Path lid("M -16 0 Q -17 -15 -8 -15 L 8 -15 Q 17 -15 16 0 Z");
  canvas.Solid(lid, Lighter(kWood, 0.12), {.outline = 1.5});
  canvas.Stroke(Path("M -14 -10.5 L 14 -10.5"), kBark, 0.8);
  canvas.Outlined(Path("M 9 0 Q 9.5 -12 6 -15 L 10 -14.8 Q 13.5 -12 13 0 Z").Paired(), kGold, 0.7);
  ChestBox(canvas);
}

void OpenChest(Canvas& canvas) {
  canvas.Outlined(Polygon({{-14, 0}, {-17, -17}, {17, -17}, {14, 0}}, 4), kGold, 1.5);
  canvas.Fill(Polygon({{-12, 0}, {-14, -14.5}, {14, -14.5}, {12, 0}}, 3), kWine);
  canvas.Glow({0, -4}, 16, kLemon);
  // A coin at y -5 reaches from about -10 to 0 at this scale. The box, painted afterwards with its
  // top at -6, hides the lower part, so the treasure seems to lie inside.
  for (Point at : {Point{-9, -5}, {10, -4}, {-3, -9}}) Stamp(canvas, Coin, at, 0.3);
  Stamp(canvas, Gem, {5, -9}, 0.36, 15);
  ChestBox(canvas);
  canvas.Fill(Sparkle({-11, -13}, 4.5) + Sparkle({14, -11}, 3.5), kWhite);
}

void Gift(Canvas& canvas, Colour paper, Colour ribbon) {
  const Finish finish{.outline = 1.4};
  canvas.Solid(Path("M 0 -8 C 4 -23 19 -18 11 -9 Z").Paired(), ribbon, finish);
  // Turned about its own centre, so the hole in the bow tilts without moving.
  canvas.Fill(Ellipse({6.5, -11.5}, 3, 1.4).Turned(-35, {6.5, -11.5}).Paired(),
              Darker(ribbon, 0.5));
  canvas.Solid(RoundedRect({-14, -2, 28, 20}, 2.5), paper, finish);
  canvas.Fill((Star({8.5, 7}, 3, 1.4) + Circle({10, 13}, 1)).Paired(), Lighter(paper, 0.7));
  canvas.Solid(RoundedRect({-16.5, -8, 33, 8}, 2.5), Lighter(paper, 0.15), finish);
  canvas.Solid(Rect({-3, -8, 6, 26}), ribbon, {.outline = 0.8});
  Stamp(canvas, Skull, {0, -7}, 0.32);
}

void Sweet(Canvas& canvas) {
  const auto tilt = canvas.At({}, 1, -28);
  canvas.Solid(Path("M 7 0 L 17 -8.5 Q 20 -4 17.5 0 Q 20 4 17 8.5 Z").Paired(), kGold,
               {.outline = 1.4, .shadow = 0.6});
  const Path ball = Circle({}, 11);
  canvas.Solid(ball, kMagenta, {.outline = 1.5});
  // The swirls reach x 13 while the ball ends at 11; the clip trims them to its edge.
  const auto inside = canvas.Inside(ball);
  // Steps of 72 degrees give five arms, at 0, 72, 144, 216 and 288.
  for (int angle = 0; angle < 360; angle += 72) {
    canvas.Fill(Path("M 0 0 Q 6 -6 13 -1 L 12 4 Q 6 -3 0 0 Z").Turned(angle), kCream);
  }
}

void Trophy(Canvas& canvas) {
  // The handles end at x 10 and 7, inside the cup, which is drawn over them and hides the joints.
  InkedLine(canvas, Path("M 10 -11 C 21 -13 18 0 7 1").Paired(), kGold, 2.4, 1.5);
  canvas.Solid(Path("M -11 -16 L 11 -16 Q 12 3 3 5 L 4 12 -4 12 -3 5 Q -12 3 -11 -16 Z"), kGold,
               {.outline = 1.5});
  canvas.Solid(RoundedRect({-9, 11, 18, 6}, 2), kWood, {.outline = 1.5});
  canvas.Fill(Star({0, -7}, 6, 2.8, 5, 0.6), kCream);
}

void Medal(Canvas& canvas) {
  // The ribbons start at y 4 to 2, under the star, so only their tails show.
  canvas.Solid(Path("M 1 4 L 8 2 13 16 8 14.5 5 18 Z").Paired(), kRed, {.outline = 1.4});
  canvas.Solid(Star({0, -4}, 15, 12, 12, 1), kGold, {.outline = 1.4});
  canvas.Fill(Circle({0, -4}, 9), kPumpkin);
  canvas.Fill(Star({0, -4}, 7.5, 3.5, 5, 0.6), kCream);
}

}  // namespace assets::emblem
