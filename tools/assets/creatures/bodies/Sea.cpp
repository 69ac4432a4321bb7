/*
 * Builds sea creatures, many of them hovering and some walking on legs or arms. Each function
 * returns a Body whose draw lambda keeps copies of the colours and paints from the far side to the
 * near side: tails and back fins, then the body, then whatever lies in front of it. Fin serves the
 * fish-like ones and gives all its fins one rhythm. Elsewhere, differences in lag make the parts
 * ripple or alternate.
 */
#include "creatures/bodies/Bodies.h"
#include "creatures/bodies/Limbs.h"

namespace assets::creatures {
namespace {

// A fan whose root is at `root` and which points `degrees` when it is not flapping.
void Fin(Pen& pen, Point root, double size, double degrees, Colour colour) {
  // Turning the pen about the root lets the fan be written once, pointing right from the origin.
  // Angles grow clockwise on screen: 180 is a tail pointing left, and about 250 a fin on the back.
  const auto scope = pen.At(root, 1, degrees + pen.Swing(16, 0.2));
  pen.Solid(
      Path("M 0 -.15 Q .5 -.6 1 -.6 Q 1.05 -.2 .82 0 Q 1.05 .2 1 .6 Q .5 .6 0 .15 Z").Scaled(size),
      colour);
  // The paths are scaled and the pen is not, so the veins stay 1 wide on a fin of any size.
  pen.Stroke(Path("M .3 -.1 L .75 -.32 M .3 .1 L .75 .32").Scaled(size), Darker(colour, 0.35), 1);
}

}  // namespace

Body Fishbone(Colour bone) {
  const auto draw = [=](Pen& pen) {
    Fin(pen, {-24, -24}, 14, 180, bone);
    Path ribs = Line({{-24, -24}, {2, -24}});
    for (double x : {-18, -11, -4}) {
      // Ribs lengthen towards the head: x -18, -11 and -4 give half lengths of 8.2, 12.4 and 16.6.
      // The -4 bends their ends towards the tail, and the lag taken from x lets the movement run
      // along the spine. As x is a double, x / 40 keeps its fraction.
      const double half = 19 + 0.6 * x, sweep = pen.Swing(1.5, x / 40) - 4;
      ribs += Curve({{x + sweep, -24 - half}, {x, -24}, {x + sweep, half - 24}});
    }
    // Spine and ribs are gathered into one path and drawn in a single call, so no rib is painted
    // over the spine as a separate piece.
    pen.Rod(ribs, bone, 3.4);
    Fin(pen, {7, -40}, 11, 250, bone);
    pen.Solid(Path("M 2 -44 C 20 -46 35 -36 36 -24 C 35 -10 20 -2 2 -4 Q -6 -24 2 -44 Z"), bone);
  };
  return {.gait = Gait::kHover, .skin = bone, .head = {15, -28}, .head_scale = 0.92, .draw = draw};
}

Body Puffer(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Fin(pen, {-19, -26}, 15, 180, kPumpkin);
    // The spikes' inner radius of 18 lies under the body's circle of 21, so only the points show.
    // They breathe between 26 and 29 while the body keeps its size.
    pen.Solid(Star({0, -26}, 27.5 + pen.Swing(1.5), 18, 13, 0.8), kCream);
    pen.Marked(Circle({0, -26}, 21), colour, Ellipse({3, -7}, 20, 10), kCream);
    pen.Fill(Dots({{-10, -39, 1.8}, {-3, -42, 1.4}, {-15, -32, 1.4}}), kPumpkin);
    Fin(pen, {-9, -20}, 9, 160, kPumpkin);
  };
  return {.gait = Gait::kHover, .skin = colour, .head = {3, -28}, .hat_height = 19, .draw = draw};
}

Body Jellyfish(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The outermost tentacles go first, so those nearer the middle overlap them.
    for (double x : {-16, 16, -8, 8, 0}) {
      // The outer tentacles end higher: reach is about 5.3 at x 16 and 0 in the middle, which puts
      // the tips at about y -6.3 and -1.
      const double lag = x / 50, reach = std::abs(x) / 3;
      // The lag grows by 0.3 from joint to joint, so the wave travels along the tentacle, while
      // the top stays still under the bell. Comparing with 8 is exact because x takes only the
      // whole numbers listed.
      pen.Limb({{x, -26},
                {x + pen.Swing(2.5, lag), -18},
                {1.1 * x + pen.Swing(3, lag + 0.3), -10 - reach / 2},
                {1.3 * x + pen.Swing(3, lag + 0.6), -1 - reach}},
               5, 2.2, Lighter(colour, std::abs(x) == 8 ? 0 : 0.5));
    }
    pen.Marked(Path("M -24 -29 C -28 -66 28 -66 24 -29 Q 21 -21 14 -26 Q 7 -20 0 -25 Q -7 "
                    "-20 -14 -26 Q -21 -21 -24 -29 Z"),
               colour, Dots({{4, -52, 2.6}, {13, -50, 1.6}}), Lighter(colour, 0.55));
    pen.Gloss({-13, -48}, 4);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {0, -39},
          .head_scale = 0.95,
          .hat_height = 17,
          .draw = draw};
}

Body Clam(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The lid stretches about y -12, where it meets the lower shell, so that edge stays put while
    // the rest opens and closes. A point at y -51 is 39 above it and moves by up to 2.7.
    const Path lid = Path(
                         "M -14 -12 L -29 -28 Q -33 -39 -24 -41 Q -23 -53 -11 -51 Q 0 -61 "
                         "11 -51 Q 23 -53 24 -41 Q 33 -39 29 -28 L 14 -12 Z")
                         .Stretched(1, 1 + pen.Swing(0.07, 0.2), {0, -12});
    // The inner shape is made from the lid after stretching, so the border between them moves
    // along with it.
    pen.Marked(lid, colour, lid.Scaled(0.8, {0, -14}), Darker(colour, 0.4));
    pen.Stroke(Path("M 4 -18 L 10 -49 M 8 -18 L 22 -40").Paired(), Darker(colour, 0.2), 1.3);
    pen.Solid(Ellipse({0, -14}, 24, 5), kPink);
    pen.Ball({1, -26}, 14.5, kWhite);
    // The lower shell goes on after the pearl, whose bottom at y -11.5 it covers, so the pearl
    // rests inside. The face belongs on the pearl, hence the head anchor at y -26 and the small
    // scale.
    pen.Solid(Path("M -30 -15 Q -22 -17 -18 -12 Q -10 -15 -6 -11 Q 0 -14 6 -11 Q 10 -15 18 "
                   "-12 Q 22 -17 30 -15 C 26 4 -26 4 -30 -15 Z"),
              colour);
    pen.Stroke(Path("M 6 -9 L 4 -3 M 17 -10 L 12 -4").Paired(), Darker(colour, 0.35), 1.3);
  };
  return {.gait = Gait::kSway, .skin = colour, .head = {0, -26}, .head_scale = 0.75, .draw = draw};
}

Body Starfish(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Path spots;
    // Each arm gets two spots, at 23 and 18 from the centre. The -90 points the first arm straight
    // up, and the others follow at steps of 72 degrees.
    for (int arm = 0; arm < 5; ++arm)
      spots += Circle(Polar(23, 72 * arm - 90), 1.6) + Circle(Polar(18, 72 * arm - 90), 2);
    // Star and spots are both centred on the origin, swayed with the same numbers and only then
    // moved. Treating one differently would let the spots slide off the arms.
    pen.Marked(pen.Swayed(Star({}, 35, 18, 5, 7), 3, 30).Moved({0, -27}), colour,
               pen.Swayed(spots, 3, 30).Moved({0, -27}), Lighter(colour, 0.6));
  };
  return {.gait = Gait::kWaddle,
          .skin = colour,
          .head = {-1.5, -28},
          .head_scale = 0.85,
          .hand = {27, -35},
          .draw = draw};
}

Body Angler(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The lure's place is worked out once, because the rod must end exactly where the ball is
    // drawn at the end.
    const Point lure = {29 + pen.Swing(2, 0.3), -47};
    Fin(pen, {-20, -23}, 16, 180, kMint);
    Fin(pen, {-9, -38}, 11, 235, kMint);
    pen.Rod(Curve({{4, -43}, {10, -55}, {23, -57}, lure}), colour, 1.8);
    pen.Solid(Ellipse({0, -23}, 24, 21), colour);
    pen.Flat(Path("M -6 -21 Q 10 -18 24 -24 Q 26 -8 10 -8 Q -3 -9 -6 -21 Z"), Darker(kWine, 0.5));
    pen.Flat(Path("M 0 -20 L 2.5 -15 L 5 -20 Z M 11 -20 L 14 -15 L 16 -21 Z M 5 -9 L 8 -16 "
                  "L 11 -9 Z M 17 -10 L 21 -19 L 23 -12 Z"),
             kWhite);
    // The lower lip is painted after the teeth and covers the roots of the lower ones at y -9.
    pen.Limb({{-3, -11}, {11, -6}, {25, -11}}, 3, 5, Lighter(colour, 0.25));
    Fin(pen, {-11, -18}, 10, 155, kMint);
    pen.Ball(lure, 4.6, kLemon);
  };
  return {.gait = Gait::kHover, .skin = colour, .head = {3, -31}, .head_scale = 0.9, .draw = draw};
}

Body Crab(Colour colour) {
  const auto draw = [=](Pen& pen) {
    for (double side : {-1, 1}) {
      // The legs fan outwards, with feet at x 14, 21.5 and 29. Dividing by 3.0 keeps the lags at
      // 0, 1/3 and 2/3, where whole-number division would make them all 0. The 8.0 makes that
      // coordinate a double, since a computed int may not be narrowed inside braces.
      for (int leg = 0; leg < 3; ++leg)
        pen.Limb({{side * 12, -12},
                  {side * (15 + 6 * leg), -8.0 - 2 * leg},
                  {side * (14 + 7.5 * leg), pen.Swing(1.2, leg / 3.0) - 1.5 - leg}},
                 5, 2.2, Darker(colour, 0.15));
      pen.Limb({{side * 18, -21}, {side * 27, -26}, {side * 27, -34}}, 5, 5, colour);
      // The claw is turned about its wrist at the origin before it is mirrored and moved.
      // Mirroring reverses a turn, so with the side also in the swing both claws lean the same way
      // on screen.
      const Path claw = Path("M 0 0 C -11 -1 -11 -14 -4 -19 L 0 -9 L 5 -21 C 14 -14 11 0 0 0 Z")
                            .Turned(pen.Swing(14 * side));
      pen.Solid(claw.Stretched(side, 1).Moved({side * 27, -32}), colour);
    }
    pen.Marked(Ellipse({0, -20}, 22, 14.5), colour, Ellipse({0, -4}, 16, 5), kCream);
  };
  return {
      .gait = Gait::kWaddle, .skin = colour, .head = {-2, -24.5}, .head_scale = 0.95, .draw = draw};
}

Body Shark(Colour colour) {
  const auto draw = [=](Pen& pen) {
    // The tail turns about its root at the origin and is then moved into place; moving first would
    // swing it round the wrong point. Its angle runs from 1 to 29 degrees.
    pen.Solid(Path("M 3 0 Q -3 -13 -12 -16 Q -10 -6 -7 0 Q -10 5 -11 11 Q -2 9 3 0 Z")
                  .Turned(pen.Swing(14) + 15)
                  .Moved({-27, -27}),
              colour);
    pen.Solid(Path("M -13 -38 Q -12 -48 -16 -55 Q -2 -53 4 -42 Z"), colour);
    // The belly ellipse reaches y 4, below the body's edge at -5, and Marked cuts it to the
    // outline. The body also hides the foot of the back fin drawn before it.
    pen.Marked(Path("M -29 -29 C -18 -32 -12 -45 8 -45 C 26 -45 34 -34 33 -25 C 31 -10 18 "
                    "-5 4 -5 C -12 -5 -24 -16 -29 -29 Z"),
               colour, Ellipse({12, -9}, 27, 13), kWhite);
    pen.Stroke(Path("M -10 -29 Q -12 -25 -10 -21 M -14 -28 Q -16 -25 -14 -22"), Darker(colour, 0.5),
               1.2);
    pen.Solid(Leaf({-3, -14}, 16, 135 + pen.Swing(14, 0.2)), colour);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {7, -27},
          .head_scale = 0.98,
          .hat_height = 16,
          .draw = draw};
}

Body Seahorse(Colour colour) {
  const auto draw = [=](Pen& pen) {
    Fin(pen, {-8, -26}, 14, 185, kLemon);
    // After the turn, move and scaling, the crest's centre is at about (-4.4, -50.4) and its
    // points reach 18.9, so it shows mostly behind and above the head anchored at (0, -47).
    pen.Solid(
        Star({-2, -48}, 21, 14, 9, 1).Turned(-10, {-2, -48}).Moved({-2, -2}).Scaled(0.9, {-8, -54}),
        kLemon);
    // One limb tapering from 14 to 2.5 makes both trunk and curled tail. Its thick end starts
    // inside the belly, which is painted over it.
    pen.Limb({{1, -22}, {-2, -11}, {-1, -2}, {7, 0}, {10, -6}, {5, -8}}, 14, 2.5, colour);
    pen.Marked(Ellipse({1, -25}, 11.5, 13), colour, Ellipse({8, -24}, 7, 11), kCream);
    pen.Stroke(Path("M 3 -28 L 12 -28 M 2 -23.5 L 12 -23.5 M 3 -19 L 10 -19"), Darker(kCream, 0.3),
               1);
  };
  return {.gait = Gait::kHover,
          .skin = colour,
          .head = {0, -47},
          .head_scale = 0.8,
          .hand = {20, -22},
          .draw = draw};
}

Body Octopus(Colour colour) {
  const auto draw = [=](Pen& pen) {
    for (double side : {-1, 1}) {
      // The lags of -0.25 and 0.25 put the two sides half a cycle apart. The upper arm adds curl
      // and the lower one subtracts it, so one tip rises as the other sinks.
      const double curl = pen.Swing(2.5, 0.25 * side);
      pen.Limb({{side * 14, -19}, {side * 27, -18}, {side * 32, curl - 28}, {side * 28, curl - 35}},
               9, 3, Darker(colour, 0.15));
      pen.Limb({{side * 11, -16}, {side * 19, -6}, {side * 29, -4}, {side * 34, -9 - curl}}, 11, 3,
               colour);
      pen.Limb({{side * 4, -16}, {side * 6, -6}, {side * 11, -2}, {side * (16 + curl), -3}}, 10,
               3.5, colour);
      // The suckers follow the part of the lower arm whose points do not depend on curl, so they
      // can have fixed places.
      pen.Fill(Dots({{side * 20, -5, 1.3}, {side * 25, -3.6, 1.2}, {side * 29.5, -4, 1}}), kCream);
    }
    pen.Marked(Path("M 0 -55 C 30 -55 27 -24 18 -17 Q 0 -9 -18 -17 C -27 -24 -30 -55 0 -55 Z"),
               colour, Dots({{-15, -42, 3}, {-9, -48, 2}, {-18, -34, 1.7}, {15, -44, 2.2}}),
               Lighter(colour, 0.45));
  };
  return {.gait = Gait::kSway,
          .skin = colour,
          .head = {0, -30},
          .head_scale = 1.08,
          .hat_height = 20,
          .hand = {31, -25},
          .draw = draw};
}

}  // namespace assets::creatures
