/*
 * Builds creatures whose soft or rigid bodies are drawn in code. Each function returns a Body that
 * pairs fixed anchors and a gait with a draw lambda, which captures its colours by value because
 * it runs after the function has returned. A draw lambda paints from back to front, so arms,
 * flames and stalks come before the lump that must hide their roots, and gloss comes after it.
 * Most lumps go through Goo, which adds the wobble and the bubbles, while Cube and Candle paint
 * rigid outlines themselves. The ground is at y 0, and up is negative.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {
namespace {

// A wobbling, glossy lump with bubbles in it.
void Goo(Pen& pen, const Path& shape, Colour colour) {
  // The box is measured before the shape sways, so the bubbles keep their places while the edge
  // wobbles round them. Their positions are fractions of this box and adapt to any outline, but
  // their radii are fixed.
  const Box box = shape.Bounds();
  // The sway numbers 3 and 50 are repeated wherever a separate cap lies on a Goo body, as in Jelly
  // and Volcano. Change them together, or the cap will slide against the lump beneath it.
  pen.Marked(pen.Swayed(shape, 3, 50), colour,
             Circle(box.At(0.16, 0.76), 2.2) + Circle(box.At(0.25, 0.86), 1.3) +
                 Circle(box.At(0.86, 0.84), 1.5),
             Lighter(colour, 0.5));
}

}  // namespace

Body Droplet(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The shoulder at x 20 lies inside the outline, which reaches x 24 at y -16, so the goo
    // painted next hides the root of the arm.
    Flippers(pen, colour, {20, -14}, 7);
    Goo(pen,
        Path("M 0 0 C -19 0 -24 -4 -24 -16 C -24 -30 -12 -34 -6 -38 Q -4 -43 -11 -42 C -15 -52 5 "
             "-53 10 -39 C 20 -34 24 -26 24 -16 C 24 -4 19 0 0 0 Z"),
        colour);
    pen.Gloss({-13, -27}, 4.2);
  };
  // Designated initialisers must keep the order in which Body declares its fields, and a field
  // left out here takes the default that Body gives it.
  return {.gait = Gait::kHop, .skin = colour, .head = {0, -23}, .draw = draw};
}

Body Jelly(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The plate spans y -8.5 to 0.5 and the jelly's lower edge ends between -8 and -1, so the
    // jelly seems to stand in the plate and not behind it.
    pen.Solid(Ellipse({0, -4}, 31, 4.5), kCream);
    Goo(pen,
        Path("M -25 -8 L -19 -35 Q -17 -43 -8 -41 Q 0 -45 8 -41 Q 17 -43 19 -35 L 25 -8 Q "
             "22 -2 13 -5 Q 7 -1 0 -4 Q -7 -1 -13 -5 Q -22 -2 -25 -8 Z"),
        colour);
    // The cream is a second shape over the top of the jelly, so it needs the same sway as Goo uses
    // to stay attached.
    pen.Solid(pen.Swayed(Path("M -19 -35 Q -18 -45 0 -45 Q 18 -45 19 -35 Q 17 -29 12 -34 Q 7 -28 "
                              "2 -34 Q -3 -30 -7 -34 Q -10 -24 -14 -33 Q -18 -31 -19 -35 Z"),
                         3, 50),
              kCream);
    pen.Gloss({-17, -22}, 3);
  };
  return {
      .gait = Gait::kSway, .skin = colour, .head = {0, -25.5}, .hat_height = 15.5, .draw = draw};
}

Body Cube(Colour colour) {
  const auto draw = [=](Pen& pen) {
    const Path cube = Polygon({{-26, -46}, {15, -48}, {25, -39}, {25, 0}, {-15, 0}, {-26, -8}}, 6);
    // The mark is the side face. Its right edge at x -15 meets the front's lower corner at (-15,
    // 0), and it overruns the cube on the left and below because Marked trims it to the outline.
    pen.Marked(cube, colour, Polygon({{-30, -48}, {-15, -38}, {-15, 2}, {-30, 2}}),
               Darker(colour, 0.22));
    // The clip lasts as long as this named object, here to the end of the lambda. The top face
    // below overruns the cube, up to y -52 against -48, and would spill out without it.
    const auto inside = pen.canvas().Inside(cube);
    pen.Fill(Polygon({{-30, -50}, {20, -52}, {28, -39}, {-15, -38}}), Lighter(colour, 0.55));
    // Both ends add the same swing, so the bone bobs without tilting or growing.
    pen.Fill(Bone({-21, -28 + pen.Swing(1.5)}, {-19.5, -16 + pen.Swing(1.5)}, 2.4),
             kWhite.Alpha(0.75));
    pen.Gloss({-8, -32}, 3.2);
  };
  return {.gait = Gait::kWaddle, .skin = colour, .head = {3, -21}, .hat_height = 23, .draw = draw};
}

Body Snail(Colour colour, Colour shell) {
  const auto draw = [=](Pen& pen) {
    for (double x : {9, 21}) {
      // The stalks spread towards their tips: roots at x 9 and 21 give tips at 7.6 and 24.4 before
      // the swing. The shared lag keeps the two moving together, and the body drawn next covers
      // the roots at y -38.
      const Point tip = {1.4 * x - 5 + pen.Swing(2, 0.2), -51};
      pen.Solid(Taper({{x, -38}, tip}, 3.5, 2.5) + Circle(tip, 3.2), colour);
    }
    Goo(pen,
        Path("M -36 -2 Q -26 -10 -4 -12 C -4 -24 -4 -42 15 -42 C 34 -42 34 -24 29 -14 Q 27 "
             "-8 31 -3 Q 30 0 24 0 L -32 0 Z"),
        colour);
    // From here to the end of the lambda the origin is the centre of the shell, so the ball sits
    // at {} and the spiral's coordinates are relative to it. Both rock about that centre by up to
    // 6 degrees.
    const auto scope = pen.At({-15, -23}, 1, pen.Swing(6, 0.2));
    pen.Ball({}, 16.5, shell);
    pen.Stroke(Path("M 1 1 C 4 -3 -2 -7 -5 -2 C -8 5 2 9 7 4 C 12 -3 5 -12 -4 -11 C -14 -8 "
                    "-14 6 -6 12"),
               Lighter(shell, 0.6), 2.2);
  };
  return {.gait = Gait::kSway, .skin = colour, .head = {15, -27}, .head_scale = 0.8, .draw = draw};
}

Body Brew(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Legs(pen, kSlate, kSlate, 12);
    Flippers(pen, colour, {18, -33});
    Goo(pen, Path("M -20 -24 C -22 -44 -14 -55 0 -55 C 14 -55 22 -44 20 -24 Z"), colour);
    pen.Gloss({-11, -47}, 3.4);
    // The pot follows the goo and its gloss, so the goo seems to rise out of it. The goo ends in a
    // straight edge at y -24, and the rim below, from y -27 to -21, covers that seam.
    pen.Solid(Path("M -21 -24 C -32 -8 -16 -4 0 -4 C 16 -4 32 -8 21 -24 Z"), kSlate);
    pen.Solid(RoundedRect({-25, -27, 50, 6}, 3), kStone);
    // The drip starts at y -28, just above the rim, and is painted over it, which makes the slime
    // look as if it had spilled.
    pen.Flat(Path("M -19 -28 L -5 -28 Q -4 -20 -9 -21 Q -9 -12 -13 -13 Q -16 -13 -15 -21 Q "
                  "-20 -21 -19 -28 Z"),
             colour);
    pen.Fill(Star({8, -13}, 4.5, 2.2, 5, 0.6), kGold);
    // The two bubbles run half a cycle apart, so one is under way while the other starts again.
    // The second also rises 4 units further right, at x -17 instead of -21. The constant 0.3 keeps
    // a radius above zero when the wave is at zero.
    for (double lead : {0.0, 0.5}) {
      const double rise = pen.Cycle(lead);
      pen.Flat(Circle({-21 + 8 * lead, -50 - 12 * rise}, 0.3 + 3 * Wave(rise / 2)),
               Lighter(colour));
    }
  };
  return {.gait = Gait::kWaddle,
          .skin = colour,
          .head = {0, -39},
          .head_scale = 0.88,
          .hand = {27, -35},
          .draw = draw};
}

Body Candle(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The ring is the handle. It goes first so that the candle and the dish, which spans y -6 to
    // 0, are painted over its near edge.
    pen.Rod(Circle({-23, -11}, 5), kWood, 2.6);
    pen.Solid(Path("M -16 -42 L 16 -42 L 16 -12 Q 23 -8 20 -4 L -20 -4 Q -22 -8 -16 -12 Z"),
              colour);
    pen.Solid(Path("M -18 -41 Q -16 -47 0 -44 Q 17 -47 18 -41 Q 20 -30 14 -32 Q 12 -38 8 -34 Q 3 "
                   "-31 0 -36 Q -5 -38 -9 -34 Q -11 -22 -16 -25 Q -19 -28 -18 -41 Z"),
              Lighter(colour, 0.6));
    pen.Solid(Path("M -25 -6 L 25 -6 Q 22 0 14 0 L -14 0 Q -22 0 -25 -6 Z"), kWood);
    pen.Flame({0, -46}, 20, kPumpkin);
    // The wick goes on after the flame, which would otherwise cover its upper part.
    pen.Ink(Line({{0, -43}, {0, -49}}), 1.6);
  };
  return {
      .gait = Gait::kSway, .skin = colour, .head = {-0.5, -22}, .head_scale = 0.82, .draw = draw};
}

Body Stack(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The outline stands on the origin, so scaling leaves its base in place and a later move puts
    // that base exactly where a rider should stand.
    const Path lump(
        "M 0 0 C -20 0 -27 -2 -26 -12 C -25 -25 -12 -30 0 -30 C 12 -30 25 -25 26 -12 C 27 "
        "-2 20 0 0 0 Z");
    // Draws a smaller lump with its own face. The face sits 16 units up, scaled with the lump:
    // size 0.68 at y -26 puts it at -36.88 with a scale of about 0.73. The scope ends with each
    // call, so the next rider starts from the unscaled pen.
    const auto rider = [&](Point at, double size, Colour tint, const Face& face) {
      pen.Solid(lump.Scaled(size).Moved(at), tint);
      const auto scope = pen.At(at - Point{0, 16 * size}, size * 1.08);
      DrawFace(pen, face);
    };
    Goo(pen, lump, colour);
    pen.Gloss({-17, -19}, 3);
    // The lowest lump peaks at y -30 and this one stands at -26, so they overlap by 4. This one
    // peaks at about -46.4, which leaves the top rider at -44 an overlap of 2.4. Changing a size
    // means moving the rider above. The bottom lump gets no face here, because the Body's head
    // anchor lies on it.
    rider({pen.Swing(2.5, 0.15) - 2, -26}, 0.68, Mix(colour, kMint, 0.6),
          {Eyes::kHappy, Mouth::kLaugh});
    rider({pen.Swing(5, 0.25) + 1, -44}, 0.47, Lighter(kMint), {Eyes::kBeady, Mouth::kOh});
  };
  return {.gait = Gait::kSway, .skin = colour, .head = {0, -18}, .head_scale = 0.92, .draw = draw};
}

Body Volcano(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The flame is rooted at y -38, below the crater's edge at -42, so the cone painted later
    // hides its base.
    pen.Flame({0, -38}, 28, kPumpkin);
    for (double side : {-1, 1}) {
      // The sides give phases 0.05 and 0.55, half a cycle apart, so the sparks fly in turn.
      const double flight = pen.Cycle(0.3 + 0.25 * side);
      // One wave value sets both height and radius, so a spark is largest at the top of its throw:
      // radius 0.4 at y -45 when the wave is 0, and 3.2 at y -56 when it is 1.
      pen.Flat(Circle({side * (12 + 15 * flight), -45 - 11 * Wave(flight / 2)},
                      0.4 + 2.8 * Wave(flight / 2)),
               kGold);
    }
    Flippers(pen, colour, {20, -20}, 7);
    Goo(pen,
        Path("M -14 -42 L 14 -42 C 19 -32 21 -14 31 -6 Q 34 0 26 0 L -26 0 Q -34 0 -31 -6 C -21 "
             "-14 -19 -32 -14 -42 Z"),
        colour);
    pen.Solid(pen.Swayed(Path("M -15 -42 Q 0 -47 15 -42 Q 20 -32 14 -32 Q 11 -38 7 -35 Q 2 -30 -1 "
                              "-36 Q -6 -38 -9 -34 Q -12 -22 -17 -25 Q -19 -32 -15 -42 Z"),
                         3, 50),
              kGold);
  };
  return {.gait = Gait::kSway, .skin = colour, .head = {0, -25}, .draw = draw};
}

Body Mound(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Goo(pen,
        Path("M -27 0 C -36 0 -34 -8 -28 -10 C -29 -32 -18 -45 0 -45 C 18 -45 29 -32 28 "
             "-10 C 34 -8 36 0 27 0 Q 20 -2 14 0 Q 0 1.5 -12 0 Q -20 -2 -27 0 Z"),
        colour);
    pen.Gloss({-16, -34}, 4.4);
  };
  // This body is broad, about 28 to either side at y -10, so the hand is set out at x 31 to clear
  // it.
  return {.gait = Gait::kHop,
          .skin = colour,
          .head = {0, -24},
          .head_scale = 1.12,
          .hat_height = 16,
          .back = {0, -28},
          .hand = {31, -19},
          .draw = draw};
}

}  // namespace assets::creatures
