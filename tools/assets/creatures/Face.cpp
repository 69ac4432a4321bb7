/*
 * Draws a face in two steps, eyes and then mouth, each picked by its own enum and built from a few
 * shared painters. Coordinates are relative to the middle of the face, with y growing downwards,
 * and many shapes are given for one side and mirrored by Paired(). Later shapes cover earlier
 * ones, so the order of the calls matters throughout.
 */
#include "creatures/Face.h"

namespace assets::creatures {
namespace {

constexpr Point kLeftEye = {-8, -0.5}, kRightEye = {8, -0.5};
constexpr Colour kThroat = Rgb(0x5a1436);
constexpr Colour kTongue = Rgb(0xff7596);

void Blush(Pen& pen) { pen.Fill(Ellipse({12.3, 6.6}, 3.3, 2).Paired(), Rgb(0xff4f86).Alpha(0.5)); }

void BeadyEye(Pen& pen, Point at, Colour iris) {
  const auto scope = pen.At(at);
  pen.Fill(Ellipse({}, 3.9, 4.9), kInk);
  pen.Fill(Ellipse({0, 2.4}, 2.4, 1.6), Lighter(iris, 0.15));
  pen.Fill(Dots({{1, -1.9, 1.7}, {-1.4, 1.4, 0.7}}), kWhite);
}

// `pupil` sizes the whole coloured iris as a share of the white, not just its black centre. At
// 0.72 the iris reaches 0.2 + 0.72 = 0.92 of the radius to the right; above 0.8 it would spill
// over the edge of the white.
void Eyeball(Pen& pen, Point at, double radius, Colour iris, double pupil = 0.72) {
  pen.Flat(Ellipse(at, radius, 1.1 * radius), kWhite);
  // Inside this scope one unit is the iris's half-width: for a radius of 5.2 that is 5.2 * 0.72,
  // about 3.7.
  const auto scope = pen.At(at + Point{0.2, 0.08} * radius, radius * pupil);
  pen.Fill(Ellipse({}, 1, 1.1), iris);
  pen.Fill(Ellipse({0.04, -0.08}, 0.68, 0.76), kInk);
  pen.Fill(Dots({{0.36, -0.46, 0.36}, {-0.3, 0.42, 0.16}}), kWhite);
}

void ShutEye(Pen& pen, Point at) { pen.Ink(Arc(at + Point{0, 2}, 3.8, 195, 345), 2.1); }

// Eyes cut off by a lid that runs from `outer` height at the temple to `inner` at the nose.
void LiddedEyes(Pen& pen, Colour iris, double outer, double inner) {
  for (double side : {-1, 1}) {
    const Point temple = {13.8 * side, outer}, nose = {2.6 * side, inner};
    {
      // Only the lid's edge is meant to cut: the area reaches out to 17 and down to 9, while the
      // eyeball ends at 13.2 and about 4.9. The clip must end before the lid is inked, or the half
      // of the stroke above the edge would be lost.
      const auto below = pen.canvas().Inside(
          Polygon({temple, nose, {0, inner}, {0, 9}, {17 * side, 9}, {17 * side, outer}}));
      Eyeball(pen, {8 * side, -0.8}, 5.2, iris);
    }
    pen.Ink(Line({temple, nose}), 2);
  }
}

void GlowingEyes(Pen& pen, Colour light) {
  for (Point eye : {kLeftEye, kRightEye}) pen.Glow(eye, 8, light);
  const Path eyes = Path("M 3.6 -1.5 L 12 -4.6 C 13.5 4.5 4 5.5 3.6 -1.5 Z").Paired();
  pen.Flat(eyes, light);
  pen.Fill(Ellipse({8.2, 0}, 2, 1.8).Paired(), Lighter(light, 0.85));
}

void Sockets(Pen& pen, Colour light) {
  for (Point eye : {kLeftEye, kRightEye}) {
    pen.Fill(Ellipse(eye, 5.6, 6.1), kInk);
    // The light sits a little right of the socket's middle, which turns the gaze the same way as
    // the iris in Eyeball.
    pen.Glow(eye + Point{0.7, 0.3}, 5, light);
    pen.Fill(Circle(eye + Point{0.7, 0.3}, 2.6), light);
    pen.Fill(Circle(eye + Point{1.5, -0.7}, 1.2), kWhite);
  }
}

void DrawEyes(Pen& pen, Eyes eyes, Colour iris) {
  switch (eyes) {
    case Eyes::kUnseen: break;
    case Eyes::kBeady:
      Blush(pen);
      for (Point eye : {kLeftEye, kRightEye}) BeadyEye(pen, eye, iris);
      break;
    case Eyes::kLashes:
      // The lashes start inside the white of the eye, so they are inked first and the eyeballs
      // drawn by the next case cover their roots.
      pen.Ink(Path("M 12 -4 L 15.6 -6 M 10 -6 L 12.6 -8.8").Paired(), 1.5);
      [[fallthrough]];
    case Eyes::kWide:
      Blush(pen);
      for (Point eye : {kLeftEye, kRightEye}) Eyeball(pen, eye - Point{0, 0.8}, 5.2, iris);
      break;
    // The lid drops from -7 at the temple to -2.6 at the nose, which makes a scowl. The sleepy lid
    // below is nearly level and hangs lower over the eye.
    case Eyes::kFierce: LiddedEyes(pen, iris, -7, -2.6); break;
    case Eyes::kSleepy:
      Blush(pen);
      LiddedEyes(pen, iris, -2, -2.8);
      break;
    case Eyes::kHappy:
      Blush(pen);
      for (Point eye : {kLeftEye, kRightEye}) ShutEye(pen, eye);
      break;
    case Eyes::kWink:
      Blush(pen);
      pen.Ink(Path("M -11.5 -3.5 L -5 -0.5 L -11.5 2"), 2.1);
      Eyeball(pen, kRightEye - Point{0, 0.8}, 5.2, iris);
      break;
    case Eyes::kOdd:
      Eyeball(pen, {-7.5, -0.5}, 3.9, iris, 0.48);
      Eyeball(pen, {7.5, -2}, 6.2, iris, 0.4);
      break;
    case Eyes::kOne:
      Blush(pen);
      Eyeball(pen, {0, -3.8}, 8, iris);
      break;
    case Eyes::kMany:
      for (Point eye : {Point{-9.5, 0}, Point{9.5, 0}}) Eyeball(pen, eye, 4.4, iris);
      Eyeball(pen, {0, -6}, 4.8, iris);
      break;
    case Eyes::kGlowing: GlowingEyes(pen, iris); break;
    case Eyes::kSockets: Sockets(pen, iris); break;
    case Eyes::kCarved:
      pen.Flat(Polygon({{3, 2}, {8, -7}, {13.5, 2}}, 1.5).Paired(), iris);
      // The triangles peak at -8 and 8; the dots lie 1 to the right of that, at -7 and 9, to give
      // the carved eyes a direction too.
      pen.Fill(Dots({{-7, 0.4, 2}, {9, 0.4, 2}}), kInk);
      break;
  }
}

// The jaw works a little through the loop.
void OpenMouth(Pen& pen, const Path& shape, const Path& teeth = {}) {
  const Path mouth = shape.Stretched(1, 1 + pen.Swing(0.12, 0.1));
  pen.Flat(mouth, kThroat);
  // Tongue and teeth are drawn larger than what should show, and this clip trims them to the lips.
  // The teeth are not stretched with the mouth, so they keep their size as the jaw moves.
  const auto inside = pen.canvas().Inside(mouth);
  // Centred on the lower edge of the stretched mouth, so the tongue follows the jaw and only its
  // upper part shows.
  pen.Fill(Ellipse(mouth.Bounds().At(0.55, 1), 3.8, 2.6), kTongue);
  pen.Fill(teeth, kWhite);
}

// `light` is the face's iris colour and matters only to the jagged mouth, which is filled with it
// to match glowing or carved eyes.
void DrawMouth(Pen& pen, Mouth mouth, Colour light) {
  // One half of the curve, mirrored; the tongue and buck-tooth mouths ink it last to cover the
  // upper ends of what hangs below.
  const Path purr = Path("M 0 0 Q 2.4 3.6 5 0.6").Paired();
  switch (mouth) {
    case Mouth::kHidden: break;
    case Mouth::kSmile: pen.Ink(Path("M -3.8 0 Q 0 4.2 3.8 0"), 1.6); break;
    case Mouth::kSmirk:
      pen.Flat(Path("M 1.4 2.4 L 3.8 5.2 L 4.6 1.2 Z"), kWhite);
      pen.Ink(Path("M -5 1.4 Q 1.5 3.8 6.6 -0.4"), 1.6);
      break;
    case Mouth::kLaugh:
      OpenMouth(pen, Path("M -4.4 0 Q 0 .8 4.4 0 C 4.4 7 -4.4 7 -4.4 0 Z"));
      break;
    case Mouth::kFangs:
      OpenMouth(pen, Path("M -6.6 0 Q 0 1.2 6.6 0 C 6 7.6 -6 7.6 -6.6 0 Z"),
                Path("M 2 0 L 3.8 4.2 L 5.6 0 Z").Paired());
      break;
    case Mouth::kPurr: pen.Ink(purr, 1.5); break;
    case Mouth::kOh: OpenMouth(pen, Ellipse({0, 2.6}, 2.6, 3.2)); break;
    case Mouth::kToothy:
      OpenMouth(pen, Path("M -9.5 -.5 Q 0 2 9.5 -.5 C 8 8.6 -8 8.6 -9.5 -.5 Z"),
                Path("M 0 0 L 0 1 L 1.7 3.8 L 3.3 1 L 5 3.4 L 6.4 .6 L 8 2.6 L 9.5 -1 Z").Paired());
      break;
    case Mouth::kTusks:
      pen.Flat(Path("M 3.6 3 L 6.2 -1.8 L 7.6 2.4 Z").Paired(), kWhite);
      pen.Ink(Path("M -8.6 2.4 Q 0 4.6 8.6 2.4"), 1.6);
      break;
    case Mouth::kTongue:
      pen.Flat(Taper({{0.6, 3}, {1.2 + pen.Swing(1), 5.6}}, 4.4, 4.6), kTongue);
      pen.Ink(purr, 1.6);
      break;
    case Mouth::kBuck:
      pen.Flat(RoundedRect({0.4, 1.6, 2, 3.8}, 0.6).Paired(), kWhite);
      pen.Ink(purr, 1.5);
      break;
    case Mouth::kSewn:
      pen.Ink(Path("M -7.5 1 Q 0 5 7.5 1"), 1.4);
      pen.Ink(Path("M 0 1.2 L 0 4.8 M 4 .6 L 4.8 4").Paired(), 1);
      break;
    case Mouth::kGroan:
      OpenMouth(pen, Path("M -7 2 C -4 -1 5 -.5 7 1.5 C 9 8 -9 9 -7 2 Z"),
                Rect({-4, -1, 2.8, 3.6}) + Rect({2, -1, 2.8, 4.2}));
      break;
    case Mouth::kJagged:
      pen.Flat(
          Path("M -12 -2 L -6 0 L -4 3 L -1.5 .6 L 3 .6 L 5 3 L 7 0 L 12 -2 C 9 10 -9 10 -12 -2 Z"),
          light);
      break;
  }
}

}  // namespace

void DrawFace(Pen& pen, const Face& face) {
  // The shift to the right is what turns the face; eyes and mouth share it.
  const auto scope = pen.At({3, 0});
  DrawEyes(pen, face.eyes, face.iris);
  // Everything drawn after this is 6.8 lower, so the eyes must come first. The scope above takes
  // the move back as well.
  pen.canvas().Move({0, 6.8});
  DrawMouth(pen, face.mouth, face.iris);
}

}  // namespace assets::creatures
