/*
 * Declares the painters of the small pictures that buttons, icons, gauges and panels stamp at
 * whatever size they need. All but Gift take just a canvas, so they can be passed as they stand
 * wherever a Motif is wanted.
 */
#pragma once

#include "kit/Canvas.h"

// The motifs on buttons and icons. Each fills a square of kSide points centred on the origin.
namespace assets::emblem {

// Divide the wanted side by this to get the scale for Stamp: 20 points need 0.5. Changing it
// resizes the marks on every button, while stamps with a fixed scale keep theirs.
inline constexpr double kSide = 40;

// Money and prizes.
void Coin(Canvas& canvas);
void Gem(Canvas& canvas);
void Devil(Canvas& canvas);
void DevilCrowd(Canvas& canvas);
void ShutChest(Canvas& canvas);
void OpenChest(Canvas& canvas);
// Needs its two colours bound, in a lambda for instance, before it can serve as a Motif.
void Gift(Canvas& canvas, Colour paper, Colour ribbon);
void Sweet(Canvas& canvas);
void Trophy(Canvas& canvas);
void Medal(Canvas& canvas);

// Things.
void Skull(Canvas& canvas);
void Life(Canvas& canvas);
void Sword(Canvas& canvas);
void CrossedSwords(Canvas& canvas);
void Bolt(Canvas& canvas);
void Stall(Canvas& canvas);
void Bin(Canvas& canvas);
void Padlock(Canvas& canvas);
void Clock(Canvas& canvas);
void Hand(Canvas& canvas);
void Cauldron(Canvas& canvas);
void SpellBook(Canvas& canvas);
void Tonic(Canvas& canvas);
void Hourglass(Canvas& canvas);
void Rocket(Canvas& canvas);
void Fish(Canvas& canvas);

// Signs.
void Cross(Canvas& canvas);
void Tick(Canvas& canvas);
void Plus(Canvas& canvas);
void Done(Canvas& canvas);
void Forbidden(Canvas& canvas);
void UpArrow(Canvas& canvas);
void RightArrow(Canvas& canvas);
void Gear(Canvas& canvas);
void Share(Canvas& canvas);
void Pause(Canvas& canvas);
void Home(Canvas& canvas);
void Favourite(Canvas& canvas);
void Gamepad(Canvas& canvas);
void Speaker(Canvas& canvas);
void Bell(Canvas& canvas);
void Upload(Canvas& canvas);
void Download(Canvas& canvas);
void Podium(Canvas& canvas);
void Video(Canvas& canvas);
void AdTag(Canvas& canvas);
void NoAds(Canvas& canvas);

}  // namespace assets::emblem
