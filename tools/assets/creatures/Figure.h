#pragma once

#include <functional>
#include <vector>

#include "creatures/Face.h"
#include "creatures/Pen.h"

// A creature is a body, a face and any number of pieces of gear, all drawn facing right.
namespace assets::creatures {

using Drawing = std::function<void(Pen&)>;

enum class Gait { kHop, kWalk, kWaddle, kHover, kSway };

// Drawn with the origin between its feet. It says where the other pieces go.
struct Body {
  Gait gait;
  Colour skin;  // of the fist that holds things
  Point head;   // the middle of the face, whether or not a head is put there
  double head_scale = 1;
  double hat_height = 14;  // above `head`, before scaling
  Point back = {-6, -24};
  Point rump = {-9, -11};
  Point hand = {23, -17};
  Drawing draw;
};

// Where a piece of gear is fixed, from the back of the picture to the front. Gear on the head is
// drawn to suit a head 40 wide and 34 high about the origin; a hat's origin is on top of that.
enum class Slot { kBack, kTail, kBehindHead, kNeck, kHead, kOverFace, kHat, kHand };

struct Gear {
  Slot slot;
  Drawing draw;

  // The same gear moved, scaled and turned about where it is fixed.
  Gear At(Point offset, double scale = 1, double degrees = 0) const;
};

struct Figure {
  Body body;
  Face face;
  std::vector<Gear> gear;
};

void Draw(Pen& pen, const Figure& figure);

}  // namespace assets::creatures
