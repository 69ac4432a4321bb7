#pragma once

#include <cstdint>

#include "kit/Canvas.h"

// The layers that outdoor and underground scenes are built from, back to front. Those that take a
// height `y` run across the whole canvas; a `seed` picks one of the arrangements.
namespace assets {

inline constexpr Size kScreen{512, 910};

// A starry gradient over `box`, carried on below it in its last colour.
void Sky(Canvas& canvas, Box box, Colour top, Colour horizon);
void Stars(Canvas& canvas, Box box, uint32_t seed);
void Moon(Canvas& canvas, Point centre, double radius, Colour colour);
void Cloud(Canvas& canvas, Point at, double scale, Colour colour);

// Land from a rolling crest down to the bottom. Its two ends meet, so it tiles.
void Hill(Canvas& canvas, double y, double swell, Colour colour, uint32_t seed);
// Haze that thickens over `depth` points down to `y`, and pushes back what was painted before it.
void Mist(Canvas& canvas, double y, double depth, Colour colour);
// Copies of one outline, about `spacing` apart and of varying size.
void Grove(Canvas& canvas, const Path& tree, double y, double spacing, Colour colour,
           uint32_t seed);
// Far-off houses: one flat colour and their windows.
void Rooftops(Canvas& canvas, double y, double scale, Colour colour, Colour windows, uint32_t seed);
// A street of crooked houses in full colour, with rooftops behind.
void Town(Canvas& canvas, double y, uint32_t seed);
void Railings(Canvas& canvas, double y, double height, Colour colour);
// Railings and graves at `y`, and a lawn from there down.
void Churchyard(Canvas& canvas, double y);

void Grass(Canvas& canvas, Box box, Colour colour, uint32_t seed);
void Bricks(Canvas& canvas, Box box, Size brick, Colour colour, uint32_t seed);
void Fireflies(Canvas& canvas, Box box, int count, uint32_t seed);

}  // namespace assets
