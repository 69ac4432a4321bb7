#pragma once

#include <vector>

#include "kit/Path.h"

namespace assets {

using Points = std::vector<Point>;

// Closed shapes.
Path Circle(Point centre, double radius);
Path Ellipse(Point centre, double x_radius, double y_radius);
Path Rect(Box box);
Path RoundedRect(Box box, double radius);
// Each corner is rounded off over `rounding` points of its two sides.
Path Polygon(const Points& corners, double rounding = 0);
// A smooth shape through the points.
Path Blob(const Points& through);
// The first tip points up.
Path Star(Point centre, double outer, double inner, int tips = 5, double rounding = 0);
// A four-pointed twinkle with hollow sides.
Path Sparkle(Point centre, double radius);
Path Heart(Point centre, double radius);
// A limb, tail or horn: a smooth stroke along `spine` with round ends, whose width changes evenly.
Path Taper(const Points& spine, double start_width, double end_width);

// Open lines, for stroking.
Path Line(const Points& through);
Path Curve(const Points& through);
Path Arc(Point centre, double radius, double from_degrees, double to_degrees);

}  // namespace assets
