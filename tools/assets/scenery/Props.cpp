/*
 * Draws props and silhouettes around an origin at their foot, with negative y going up. The
 * functions that take a canvas paint finished motifs from back to front, and scenes pass them to
 * Stamp with a place, a scale and sometimes a tilt. Those that return a Path leave colour and size
 * to the caller, and several motifs are built from them in turn. Moving a shape off its origin
 * would shift it wherever it is stamped.
 */
#include "scenery/Props.h"

#include "kit/Motif.h"
#include "kit/Shapes.h"

namespace assets::prop {
namespace {

constexpr Finish kFine{.outline = 1.4};

// Painted last by the gravestones, so that its shadow and grass lie over the line where stone
// meets ground.
void Mound(Canvas& canvas) {
  canvas.Fill(Ellipse({}, 19, 3.5), kInk.Alpha(0.35));
  canvas.Outlined(Tuft().Moved({-12, 1.5}) + Tuft().Scaled(0.7).Moved({13, 1.5}),
                  Mix(kTeal, kMoss, 0.5), 0.9);
}

void Candle(Canvas& canvas, double x, double height) {
  canvas.Solid(RoundedRect({x - 3, -height, 6, height}, 1.5), kCream, {.outline = 1});
  Stamp(canvas, Flame, {x, -height - 1}, 0.55);
}

// The spire adds one and a half widths to `height`: a turret 34 wide and 92 high peaks at 143. Its
// tip sits 1 off centre and its eaves stick out 5 on both sides.
Path Turret(double x, double width, double height) {
  const double half = width / 2;
  return Rect({x - half, -height, width, height}) +
         Polygon(
             {{x - half - 5, -height}, {x + 1, -height - width * 1.5}, {x + half + 5, -height}});
}

}  // namespace

void Headstone(Canvas& canvas) {
  canvas.Solid(Archway({-14, -38, 28, 38}), kStone, kFine);
  canvas.Stroke(Path("M 0 -30 L 0 -18 M -4.5 -26 L 4.5 -26 M -7 -12 L 7 -12"), kSlate, 2.2);
  canvas.Stroke(Path("M 9 -34 L 6.5 -30 9 -27"), kInk, 0.9);
  Mound(canvas);
}

void GraveCross(Canvas& canvas) {
  canvas.Solid(RoundedRect({-4.5, -44, 9, 42}, 2) + RoundedRect({-14, -34, 28, 9}, 2), kStone,
               {.outline = 1.4, .shadow = 0.6});
  // The plinth goes over the shaft, which stops 2 short of the ground.
  canvas.Solid(RoundedRect({-11, -7, 22, 7}, 2), kSlate, kFine);
  Mound(canvas);
}

void JackOLantern(Canvas& canvas) {
  canvas.Glow({0, -14}, 34, kPumpkin.Alpha(0.35));
  // The stalk starts at -27, inside the pumpkin, whose top is at -29, so it must be painted first
  // for its end to be hidden.
  canvas.Solid(Taper({{0, -27}, {1, -32}, {4.5, -35}}, 5, 3), kMoss, kFine);
  canvas.Solid(Ellipse({7, -14.5}, 11.5, 14).Paired() + Ellipse({0, -14.5}, 10, 14.5), kPumpkin,
               kFine);
  canvas.Stroke(Path("M 4 -28 Q 14 -15 5 -1").Paired(), Darker(kPumpkin, 0.3), 0.9);
  const Path face = Polygon({{3.5, -16}, {7.5, -23}, {11.5, -16}}, 1).Paired() +
                    Path(
                        "M -12 -12 L -6 -10.5 -4 -8 -2 -10 2 -10 4 -8 6 -10.5 12 -12 "
                        "Q 9 -3.5 0 -3.5 Q -9 -3.5 -12 -12 Z");
  canvas.Outlined(face, kLemon, 0.9, Darker(kPumpkin, 0.75));
}

void LampPost(Canvas& canvas) {
  canvas.Glow({0, -68}, 46, kGold.Alpha(0.55));
  canvas.Outlined(Rect({-1.6, -58, 3.2, 56}) + Polygon({{-6, 0}, {-3, -10}, {3, -10}, {6, 0}}),
                  kSlate, 1.2);
  canvas.Outlined(Polygon({{-8, -76}, {8, -76}, {5, -59}, {-5, -59}}),
                  Radial({0, -66}, 11, {{0, kWhite}, {0.5, kLemon}, {1, kPumpkin}}), 1.2);
  canvas.Stroke(Path("M 2.8 -76 L 1.8 -59").Paired(), kInk.Alpha(0.6), 0.7);
  // Cap and collar come last to cover the top and bottom edges of the glass and the ends of its
  // bars.
  canvas.Outlined(Path("M -11 -76 Q -3 -79 0 -86 Q 3 -79 11 -76 Z") + Rect({-6, -59, 12, 2}),
                  kSlate, 1.2);
}

void Candles(Canvas& canvas) {
  // The tall candle goes first, so the glow of the two shorter flames falls on it.
  Candle(canvas, 0, 18);
  Candle(canvas, -7, 10);
  Candle(canvas, 7, 7);
}

void Flame(Canvas& canvas) {
  const Path flame("M 1 -16 C 1 -11 6 -9 6 -4.5 C 6 2 -6 2 -6 -4.5 C -6 -9 -2 -11 1 -16 Z");
  canvas.Glow({0, -6}, 22, kGold.Alpha(0.45));
  canvas.Outlined(flame, kPumpkin, 1.3);
  canvas.Fill(flame.Scaled(0.62, {0, -1}), kLemon);
}

void Toadstools(Canvas& canvas) {
  canvas.Glow({2, -10}, 24, kMint.Alpha(0.3));
  const auto toadstool = [](Canvas& c) {
    c.Solid(Taper({{0, -2}, {0, -11}}, 5, 4), kCream, {.outline = 1.1});
    c.Solid(Path("M -10 -10 C -9 -22 9 -22 10 -10 Q 0 -8 -10 -10 Z"), kTeal, {.outline = 1.1});
    c.Fill(Circle({-4, -13.5}, 1.7) + Circle({2, -16}, 1.3) + Circle({5.5, -12}, 1.2), kIce);
  };
  Stamp(canvas, toadstool, {-3, 0}, 1, -8);
  Stamp(canvas, toadstool, {8, 1}, 0.65, 14);
}

void Crystals(Canvas& canvas) {
  canvas.Glow({0, -12}, 30, kMagenta.Alpha(0.35));
  const auto shard = [](Canvas& c) {
    c.Outlined(Path("M -4 0 L -5.5 -20 0 -28 5.5 -20 4 0 Z"), kLilac, 1.2);
    c.Fill(Path("M 0 0 L 0 -28 5.5 -20 4 0 Z"), kViolet);
  };
  Stamp(canvas, shard, {-5, 0}, 0.7, -28);
  Stamp(canvas, shard, {5, 0}, 0.6, 32);
  // The upright shard is painted at full size after the two tilted ones, so it stands in front and
  // hides where they meet.
  shard(canvas);
}

void Bone(Canvas& canvas) {
  const Path knuckles = Circle({8, -2}, 2.6) + Circle({8, 2}, 2.6);
  canvas.Solid(Rect({-8, -1.7, 16, 3.4}) + knuckles.Paired(), kBone, {.outline = 1});
}

void Bat(Canvas& canvas) {
  const Path wing("M 2 -2 Q 10 -14 24 -8 Q 19 -5 19 1 Q 14 -2 11 4 Q 7 1 2 5 Z");
  canvas.Fill((wing + Path("M 1 -5 L 5 -11 5 -2 Z")).Paired() + Ellipse({}, 5.5, 7), kInk);
  canvas.Fill(Circle({2.2, -2}, 1.2).Paired(), kLemon);
}

void Cobweb(Canvas& canvas) {
  constexpr int kSpoke = 30;
  Path web;
  for (int angle = 0; angle <= 90; angle += kSpoke) web += Line({{}, Polar(50, angle)});
  // Three threads cross the four spokes. Each control point lies at 0.78 of the radius, halfway
  // between two spokes, so the thread sags towards the corner: the outer one, at 42 on the spokes,
  // dips to about 36.7 between them.
  for (double radius : {16, 29, 42}) {
    web.MoveTo(Polar(radius, 0));
    for (int angle = kSpoke; angle <= 90; angle += kSpoke) {
      web.QuadTo(Polar(radius * 0.78, angle - kSpoke / 2.0), Polar(radius, angle));
    }
  }
  canvas.Stroke(web, kLilac.Alpha(0.26), 0.9);
}

// Each limb starts inside a thicker one, so that the outline shows no gaps when filled in a single
// colour.
Path BareTree() {
  return Path("M -16 0 Q -6 -6 -6 -24 L 7 -24 Q 7 -6 18 0 Z") +
         Taper({{0, -10}, {-2, -40}, {5, -68}, {-1, -98}, {6, -116}}, 16, 1.5) +
         Taper({{-2, -42}, {-22, -58}, {-30, -80}, {-44, -88}}, 8, 1.2) +
         Taper({{3, -56}, {24, -66}, {36, -86}, {31, -98}}, 7, 1.2) +
         Taper({{-20, -57}, {-36, -57}, {-46, -65}}, 4, 1) +
         Taper({{24, -66}, {40, -65}, {49, -72}}, 3.5, 1) +
         Taper({{3, -80}, {-12, -92}, {-16, -106}}, 4, 1);
}

Path Fir() {
  // The trunk ends 4 below the origin, to be sunk into the ground.
  return Path(
      "M 0 -100 Q 5 -82 15 -70 L 8 -70 Q 13 -54 24 -43 L 13 -43 Q 19 -25 31 -14 L 4 -14 4 4 "
      "-4 4 -4 -14 -31 -14 Q -19 -25 -13 -43 L -24 -43 Q -13 -54 -8 -70 L -15 -70 Q -5 -82 0 -100 "
      "Z");
}

Path Tuft() { return Path("M -5 0 L -7 -7 -2.5 -3.5 0 -10 2.5 -3.5 7 -7 5 0 Z"); }

Path Castle() {
  Path castle = Rect({-70, -44, 140, 44}) + Turret(0, 34, 92) + Turret(-34, 20, 72) +
                Turret(38, 22, 64) + Turret(72, 20, 50).Paired();
  // Eleven battlements, 6 wide with gaps of 5. They reach 2 down into the wall, whose top is at
  // -44, so no seam shows.
  for (double x = -60; x < 60; x += 11) castle += Rect({x, -50, 6, 8});
  return castle;
}

Path Windmill() {
  const Point hub{0, -72};
  Path mill("M -24 0 L -14 -68 Q 0 -96 14 -68 L 24 0 Z");
  // Four sails, at 28, 118, 208 and 298 degrees. Each is turned about the origin before it moves
  // to the hub; the other way round it would swing about the foot of the mill.
  for (int angle = 28; angle < 360; angle += 90) {
    mill += (Rect({0, -1.5, 60, 3}) + Rect({16, 0, 44, 13})).Turned(angle).Moved(hub);
  }
  return mill;
}

// The box must be at least half as high as it is wide, or the round top would end below its bottom
// edge. A box 28 wide and 38 high gets a radius of 14 and straight sides for the lower 24.
Path Archway(Box box) {
  const double radius = box.width / 2;
  return Arc({box.x + radius, box.y + radius}, radius, 180, 360)
      .LineTo(box.At(1, 1))
      .LineTo(box.At(0, 1))
      .Close();
}

}  // namespace assets::prop
