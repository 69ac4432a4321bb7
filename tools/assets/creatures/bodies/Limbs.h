#pragma once

#include "creatures/Pen.h"

// What many bodies share.
namespace assets::creatures {

// Where a stepping foot is, relative to where it would stand; its partner has a `lag` of 0.5.
Point Step(const Pen& pen, double lag);

// Two stepping legs, `spread` to either side, that reach up to `hip` above the ground.
void Legs(Pen& pen, Colour leg, Colour foot, double spread = 6, double hip = 11, double width = 6);
// Two stubby arms that wave from either side of a body; `shoulder` is the right one.
void Flippers(Pen& pen, Colour colour, Point shoulder, double width = 6);
// The near arm swings; the far one reaches to the body's usual hand.
void NearArm(Pen& pen, Colour sleeve, Colour hand, double width = 5.5);
void FarArm(Pen& pen, Colour sleeve, Colour hand, double width = 5.5);

}  // namespace assets::creatures
