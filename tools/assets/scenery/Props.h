#pragma once

#include "kit/Canvas.h"

// The furniture of the town, as motifs. Whatever stands has the middle of its foot at the origin.
namespace assets::prop {

void Headstone(Canvas& canvas);
void GraveCross(Canvas& canvas);
void JackOLantern(Canvas& canvas);
void LampPost(Canvas& canvas);
void Candles(Canvas& canvas);
void Flame(Canvas& canvas);
void Toadstools(Canvas& canvas);
void Crystals(Canvas& canvas);
void Bone(Canvas& canvas);
// In flight, centred on the origin.
void Bat(Canvas& canvas);
// Spun in a top left corner at the origin.
void Cobweb(Canvas& canvas);

// Outlines, for painting in the colour of their distance.
Path BareTree();
Path Fir();
Path Tuft();
Path Castle();
Path Windmill();
// A round-topped door, window or niche that fills `box`.
Path Archway(Box box);

}  // namespace assets::prop
