/*
 * Paints a figure from back to front: back, tail, what is behind the head, body, head and hand.
 * The gait changes the canvas before anything is drawn, so all parts move together, and each slot
 * then adds its own place and swing. Within a slot, gear is drawn in the order of the list.
 */
#include "creatures/Figure.h"

#include <algorithm>

namespace assets::creatures {
namespace {

// What one axis gains the other loses, so the area hardly changes: 0.06 gives 1.06 * 0.94 =
// 0.9964.
void Squash(Canvas& canvas, double amount) { canvas.Scale(1 + amount, 1 - amount); }

void ApplyGait(Pen& pen, Gait gait) {
  Canvas& canvas = pen.canvas();
  switch (gait) {
    case Gait::kHop:
      // Up is negative. The negative part of the swing is cut to 0, so the figure rests on the
      // ground between hops.
      canvas.Move({0, -std::max(0.0, pen.Swing(4, 0.05))});
      Squash(canvas, 0.02 - pen.Swing(0.06));
      break;
    case Gait::kWalk:
      canvas.Turn(pen.Swing(2));
      Squash(canvas, pen.Swing(0.03, 0.25));
      break;
    case Gait::kWaddle:
      canvas.Move({0, -std::abs(pen.Swing(1.5))});
      canvas.Turn(pen.Swing(5));
      Squash(canvas, pen.Swing(0.02, 0.25));
      break;
    case Gait::kHover:
      // Moving up by 30 before the turn and back after it makes the figure tilt about a point 30
      // above its origin.
      canvas.Move({0, pen.Swing(2.2, 0.25) - 30});
      canvas.Turn(pen.Swing(3));
      canvas.Move({0, 30});
      break;
    case Gait::kSway:
      Squash(canvas, pen.Swing(0.045));
      canvas.Turn(pen.Swing(1.5, 0.25));
      break;
  }
}

bool Wears(const Figure& figure, Slot slot) {
  return std::ranges::find(figure.gear, slot, &Gear::slot) != figure.gear.end();
}

void DrawSlot(Pen& pen, const Figure& figure, Slot slot, Point origin = {}, double degrees = 0) {
  const auto scope = pen.At(origin, 1, degrees);
  for (const Gear& gear : figure.gear) {
    if (gear.slot == slot) gear.draw(pen);
  }
}

// A head of its own nods a little behind the body; a face on the body stays where it is.
Canvas::Scope AtHead(Pen& pen, const Figure& figure) {
  const double nod = Wears(figure, Slot::kHead) ? pen.Swing(1, 0.15) : 0;
  return pen.At(figure.body.head + Point{0, 0.7 * nod}, figure.body.head_scale, 2.5 * nod);
}

void DrawHead(Pen& pen, const Figure& figure) {
  const auto scope = AtHead(pen, figure);
  DrawSlot(pen, figure, Slot::kNeck, {0, 16});
  DrawSlot(pen, figure, Slot::kHead);
  DrawFace(pen, figure.face);
  DrawSlot(pen, figure, Slot::kOverFace);
  DrawSlot(pen, figure, Slot::kHat, {0, -figure.body.hat_height}, pen.Swing(3, 0.3));
}

}  // namespace

Gear Gear::At(Point offset, double scale, double degrees) const {
  // The new gear holds its own copy of the drawing function, so it does not depend on the one it
  // was made from.
  return {slot, [=, plain = draw](Pen& pen) {
            const auto scope = pen.At(offset, scale, degrees);
            plain(pen);
          }};
}

void Draw(Pen& pen, const Figure& figure) {
  const Body& body = figure.body;
  const auto scope = pen.canvas().Save();
  ApplyGait(pen, body.gait);
  DrawSlot(pen, figure, Slot::kBack, body.back);
  DrawSlot(pen, figure, Slot::kTail, body.rump, pen.Swing(9, 0.2));
  {
    const auto head = AtHead(pen, figure);
    DrawSlot(pen, figure, Slot::kBehindHead);
  }
  body.draw(pen);
  DrawHead(pen, figure);
  // The hand goes over the gear so that it seems to grip it; a figure with nothing to hold gets no
  // hand here.
  if (Wears(figure, Slot::kHand)) {
    DrawSlot(pen, figure, Slot::kHand, body.hand, 9 + pen.Swing(6, 0.1));
    pen.Ball(body.hand, 3.4, body.skin);
  }
}

}  // namespace assets::creatures
