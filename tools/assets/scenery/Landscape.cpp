/*
 * Paints landscape layers straight onto the canvas, so the order of calls is the order of depth: a
 * later layer covers an earlier one. Scattered things are rolled from a Dice made from a seed, so
 * a picture repeats as long as the rolls keep their number and order. Street lays houses out as
 * paths, which Rooftops fills flat and Town hands to PaintHouse for full detail. Y grows
 * downwards, so things stand up from their foot into negative y.
 */
#include "scenery/Landscape.h"

#include <array>
#include <vector>

#include "kit/Dice.h"
#include "kit/Motif.h"
#include "kit/Shapes.h"
#include "scenery/Props.h"

namespace assets {
namespace {

// Kept as separate paths because Rooftops joins some of them into one flat fill, while PaintHouse
// treats each on its own.
struct House {
  Path chimney, walls, roof, tiles, windows, panes;
};

// No two are alike: each leans its own way and widens towards the eaves.
House CrookedHouse(Point foot, double width, double scale, Dice& dice) {
  const double half = width / 2, height = dice.Between(38, 78), peak = dice.Between(30, 52);
  const double lean = dice.Between(-0.1, 0.1), tip = dice.Between(-9, 9);
  House house;
  house.chimney = Rect({half * 0.35, -height - peak * 0.75, 7, peak * 0.6});
  // The walls run 8 below the foot, so ground painted over them later leaves no gap.
  house.walls = Polygon({{3 - half, 8}, {-half, -height}, {half, -height}, {half - 3, 8}});
  house.roof.MoveTo({-half - 7, 3 - height})
      .QuadTo({-half * 0.35, -height - peak * 0.35}, {tip, -height - peak})
      .QuadTo({half * 0.35, -height - peak * 0.35}, {half + 7, 3 - height})
      .QuadTo({0, -height - 2}, {-half - 7, 3 - height})
      .Close();
  // Rows are 8 apart and y / 2 slides each one 4 sideways, nearly half the 9 between scallops,
  // which staggers the joints. They stick out past the roof until PaintHouse clips them.
  for (double y = -height - 7; y > -height - peak; y -= 8) {
    for (double x = -half; x < half; x += 9) house.tiles += Arc({x + y / 2 + 30, y}, 4.5, 20, 160);
  }
  // A house 38 high gets one row of windows, at -29; one 78 high gets three, at -69, -46 and -23.
  for (double y = 9 - height; y < -16; y += 23) {
    for (double x : {-half * 0.45, half * 0.45}) {
      if (dice.Below(4) == 0) continue;
      house.windows += prop::Archway({x - 4.5, y, 9, 13});
      house.panes += Line({{x, y}, {x, y + 13}}) + Line({{x - 4.5, y + 7}, {x + 4.5, y + 7}});
    }
  }
  // Leans, scales and places the parts together, so a new part must join this list. A lean of 0.1
  // pushes a point 100 up by 10 to the right, while the foot stays put.
  for (Path* part :
       {&house.chimney, &house.walls, &house.roof, &house.tiles, &house.windows, &house.panes}) {
    *part = part->Mapped([&](Point p) { return foot + Point{p.x - p.y * lean, p.y} * scale; });
  }
  return house;
}

// Here x is the left edge of the next house. At scale 1.1 and gap 34, a house 40 wide has its foot
// at x + 22, and the next starts 44 to 81.4 further on. The scale must be above zero, or x never
// advances.
std::vector<House> Street(double length, double y, double scale, double gap, Dice& dice) {
  std::vector<House> houses;
  for (double x = dice.Between(-20, 0); x < length;) {
    const double width = dice.Between(38, 58);
    houses.push_back(CrookedHouse({x + width * scale / 2, y}, width, scale, dice));
    x += (width + dice.Between(0, gap)) * scale;
  }
  return houses;
}

void PaintHouse(Canvas& canvas, const House& house, Colour walls, Colour roof) {
  constexpr Finish kMoonlit{.outline = 1.5, .highlight = 0.45};
  canvas.Solid(house.chimney, kSlate, kMoonlit);
  canvas.Solid(house.walls, walls, kMoonlit);
  canvas.Halo(house.windows, kGold.Alpha(0.35), 7);
  canvas.Outlined(house.windows, kGold, 1.2);
  canvas.Stroke(house.panes, kInk, 0.9);
  // The roof follows the walls and chimney because it covers the top of the one and the foot of
  // the other.
  canvas.Solid(house.roof, roof, kMoonlit);
  const auto inside = canvas.Inside(house.roof);
  canvas.Stroke(house.tiles, kInk.Alpha(0.3), 0.9);
}

// How many of a thing to scatter over `box`, at one to each square of this side.
int CountFor(Box box, double side) {
  // Cut down to a whole number: 512 by 728 with a side of 46 makes 176.1, so 176. A box smaller
  // than one square gets none.
  return static_cast<int>(box.width * box.height / side / side);
}

}  // namespace

void Sky(Canvas& canvas, Box box, Colour top, Colour horizon) {
  canvas.Fill(Rect(canvas.box()),
              Linear(box.At(0, 0), box.At(0, 1),
                     {{0, top}, {0.55, Mix(top, horizon, 0.35)}, {1, horizon}}));
  // The seed comes from the horizon's red alone, 0.5 giving 49, so changing that colour can
  // rearrange the stars.
  Stars(canvas, {box.x, box.y, box.width, box.height * 0.8}, static_cast<uint32_t>(horizon.r * 99));
}

void Stars(Canvas& canvas, Box box, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < CountFor(box, 46); ++i) {
    const Point at = dice.Within(box);
    const double size = dice.Between(0.5, 1.3);
    canvas.Fill(i % 6 == 0 ? Sparkle(at, 4.5 * size) : Circle(at, size),
                kMoon.Alpha(dice.Between(0.4, 0.95)));
  }
}

void Moon(Canvas& canvas, Point centre, double radius, Colour colour) {
  canvas.Glow(centre, radius * 2.3, colour.Alpha(0.5));
  const auto scope = canvas.At(centre, radius / 100);
  const Colour shade = Mix(colour, kViolet, 0.16);
  // This ring reaches past the disc, so it has to be filled before the clip at 100.
  canvas.Fill(Circle({}, 112), colour.Alpha(0.12));
  canvas.Clip(Circle({}, 100));
  canvas.Fill(Circle({}, 101), shade);
  // The same disc set up and to the left leaves a crescent of shade at the lower right, about 13
  // units wide out of a radius of 100.
  canvas.Fill(Circle({-10, -9}, 100), colour);
  canvas.Fill(Circle({-42, -42}, 17) + Circle({36, -56}, 10) + Circle({52, 8}, 20) +
                  Circle({-8, -70}, 6) + Circle({-58, 22}, 10) + Circle({-6, 52}, 14),
              shade.Alpha(0.75));
}

void Cloud(Canvas& canvas, Point at, double scale, Colour colour) {
  const Path cloud = RoundedRect({-62, -14, 124, 14}, 7) + prop::Archway({-40, -26, 36, 26}) +
                     prop::Archway({-16, -35, 44, 35}) + prop::Archway({18, -23, 28, 23});
  canvas.Fill(cloud.Scaled(scale).Moved(at), colour);
}

void Hill(Canvas& canvas, double y, double swell, Colour colour, uint32_t seed) {
  constexpr int kSteps = 32;
  Dice dice(seed);
  const double slow = dice.Between(0, 1), quick = dice.Between(0, 1);
  const Box box = canvas.box();
  Points crest;
  // Runs one step past both edges, from -16 to 528 on a canvas 512 wide, so the ends of the curve
  // stay out of sight. The wave multipliers, 1 and 3, must stay whole for the two edges to meet at
  // one height.
  for (int i = -1; i <= kSteps + 1; ++i) {
    const double along = static_cast<double>(i) / kSteps;
    crest.push_back(
        {along * box.width, y + swell * (Wave(along + slow) + 0.4 * Wave(3 * along + quick))});
  }
  const Path land = Curve(crest).LineTo(box.At(1.1, 1.1)).LineTo(box.At(-0.1, 1.1)).Close();
  canvas.Fill(land, Lighter(colour, 0.14));
  // The same land 3 lower leaves the lighter fill showing as a rim along the crest.
  canvas.Fill(land.Moved({0, 3}), Vertical({0, y, 0, 260}, colour, Darker(colour, 0.35)));
}

void Mist(Canvas& canvas, double y, double depth, Colour colour) {
  const Box box = canvas.box();
  canvas.Fill(Rect({0, y - depth, box.width, box.height}),
              Vertical({0, y - depth, 0, depth}, colour.Alpha(0), colour));
}

void Grove(Canvas& canvas, const Path& tree, double y, double spacing, Colour colour,
           uint32_t seed) {
  Dice dice(seed);
  for (double x = dice.Between(0, spacing / 2); x < canvas.box().width + spacing / 2;
       x += spacing * dice.Between(0.7, 1.3)) {
    const double scale = dice.Between(0.7, 1.15);
    canvas.Fill(tree.Stretched(dice.Below(2) ? scale : -scale, scale).Moved({x, y}), colour);
  }
}

// Joining chimney, walls and roof in one fill keeps a translucent colour from building up where
// they overlap.
void Rooftops(Canvas& canvas, double y, double scale, Colour colour, Colour windows,
              uint32_t seed) {
  Dice dice(seed);
  for (const House& house : Street(canvas.box().width, y, scale, 6, dice)) {
    canvas.Fill(house.chimney + house.walls + house.roof, colour);
    canvas.Fill(house.windows, windows);
  }
}

void Town(Canvas& canvas, double y, uint32_t seed) {
  constexpr std::array kRoofs{kWine, kTeal, kViolet, kPumpkin, kBlue};
  constexpr std::array kWalls{kStone, kLilac, kSand};
  Rooftops(canvas, y - 42, 0.85, Mix(kDusk, kViolet, 0.2), kGold.Alpha(0.55), seed);
  Hill(canvas, y - 42, 3, kDusk, seed);
  // With the same seed as the rooftops, the front street would start out as a larger copy of the
  // houses behind it.
  Dice dice(seed + 1);
  // Three walls against five roofs repeat a pairing after 15 houses, and at most 13 fit on a
  // canvas 512 wide.
  size_t i = 0;
  for (const House& house : Street(canvas.box().width, y, 1.1, 34, dice)) {
    PaintHouse(canvas, house, Mix(kWalls[i % kWalls.size()], kNight, 0.62),
               Mix(kRoofs[i % kRoofs.size()], kNight, 0.42));
    ++i;
  }
  Mist(canvas, y + 10, 44, kLilac.Alpha(0.4));
}

void Railings(Canvas& canvas, double y, double height, Colour colour) {
  const double width = canvas.box().width;
  Path railings = Rect({0, y - height * 0.68, width, 2}) + Rect({0, y - height * 0.25, width, 2});
  for (double x = 8; x < width; x += 16) {
    railings += Rect({x - 1, y - height, 2, height + 8}) +
                Path("M 0 -7 L 3.2 0 0 2.5 -3.2 0 Z").Moved({x, y - height});
  }
  canvas.Fill(railings, colour);
}

void Churchyard(Canvas& canvas, double y) {
  const Box lawn{0, y + 6, canvas.box().width, canvas.box().height - y};
  Hill(canvas, y - 22, 4, Mix(kDeepTeal, kDusk, 0.4), 4);
  Railings(canvas, y, 36, kMidnight);
  // This nearer hill comes after the railings to bury their posts, which run 8 below y.
  Hill(canvas, y - 2, 4, Mix(kDeepTeal, kTeal, 0.3), 7);
  Grass(canvas, lawn, kTeal.Alpha(0.3), 3);
  Stamp(canvas, prop::Headstone, {26, y + 14}, 0.95, -6);
  Stamp(canvas, prop::GraveCross, {486, y + 14}, 0.95, 7);
}

void Grass(Canvas& canvas, Box box, Colour colour, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < CountFor(box, 44); ++i) {
    const Point at = dice.Within(box);
    canvas.Fill(prop::Tuft().Scaled(dice.Between(0.5, 1)).Moved(at), colour);
  }
}

void Bricks(Canvas& canvas, Box box, Size brick, Colour colour, uint32_t seed) {
  Dice dice(seed);
  for (int row = 0; row * brick.height < box.height; ++row) {
    // Odd rows start half a brick to the left. Bricks may overhang the box on the left, right and
    // bottom, so a caller who needs a clean edge has to clip.
    for (double x = row % 2 * -brick.width / 2; x < box.width; x += brick.width) {
      const Box stone{box.x + x, box.y + row * brick.height, brick.width, brick.height};
      canvas.Fill(RoundedRect(stone.Inset(1.2), 3.5), colour.Alpha(dice.Between(0.35, 1)));
    }
  }
}

void Fireflies(Canvas& canvas, Box box, int count, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const Point at = dice.Within(box);
    canvas.Glow(at, dice.Between(5, 10), kLemon.Alpha(0.5));
    canvas.Fill(Circle(at, 1.2), kMoon);
  }
}

}  // namespace assets
