/*
 * Fixes the colours and measures that the drawing code shares, all as compile-time constants, so
 * that a change here reaches each picture that uses them. Painters get further shades from these
 * with Mix, Lighter, Darker and Alpha.
 */
#pragma once

#include "kit/Colour.h"

// The one palette, outline weight and corner radius that run through every picture.
namespace assets {

// In design points, as is kCorner. It is the default both for an outline and for the width of a
// plain stroke.
inline constexpr double kOutline = 2;
inline constexpr double kCorner = 12;

// The default ink of Finish and Canvas::Outlined, and the outline colour of InkedLine.
inline constexpr Colour kInk = Rgb(0x1d1130);
inline constexpr Colour kWhite = Rgb(0xffffff);
inline constexpr Colour kBlack = Rgb(0x000000);
// Black beneath its zero alpha, so a Mix towards it darkens as it fades: white halfway there is
// (0.5, 0.5, 0.5, 0.5). A colour's own Alpha(0) fades without darkening.
inline constexpr Colour kClear = kBlack.Alpha(0);

// The town at night.
inline constexpr Colour kMidnight = Rgb(0x231645);
inline constexpr Colour kNight = Rgb(0x33215f);
inline constexpr Colour kDusk = Rgb(0x4d3585);
inline constexpr Colour kDeepTeal = Rgb(0x14404f);
inline constexpr Colour kMoon = Rgb(0xfff3c2);

// Materials.
inline constexpr Colour kCream = Rgb(0xfff1d6);
inline constexpr Colour kBone = Rgb(0xf3ead8);
inline constexpr Colour kSand = Rgb(0xe8c283);
inline constexpr Colour kWood = Rgb(0xa96b3e);
inline constexpr Colour kBark = Rgb(0x6b4231);
inline constexpr Colour kSteel = Rgb(0xc2cfe3);
inline constexpr Colour kStone = Rgb(0x9a98b8);
inline constexpr Colour kSlate = Rgb(0x5f6088);
inline constexpr Colour kMoss = Rgb(0x6a9c48);

// The bright colours, round the wheel.
inline constexpr Colour kWine = Rgb(0xa82850);
inline constexpr Colour kRed = Rgb(0xf0454f);
inline constexpr Colour kCoral = Rgb(0xff8670);
inline constexpr Colour kPumpkin = Rgb(0xff8f2b);
inline constexpr Colour kGold = Rgb(0xffc738);
inline constexpr Colour kLemon = Rgb(0xffe95e);
inline constexpr Colour kLime = Rgb(0xa4e345);
inline constexpr Colour kGreen = Rgb(0x48c463);
inline constexpr Colour kMint = Rgb(0x8af0c4);
inline constexpr Colour kTeal = Rgb(0x25bcb0);
inline constexpr Colour kIce = Rgb(0xbdeeff);
inline constexpr Colour kSky = Rgb(0x55c4ff);
inline constexpr Colour kBlue = Rgb(0x4a7df5);
inline constexpr Colour kViolet = Rgb(0x9760f0);
inline constexpr Colour kLilac = Rgb(0xc9a8ff);
inline constexpr Colour kMagenta = Rgb(0xe84fc4);
inline constexpr Colour kPink = Rgb(0xff97c2);

}  // namespace assets
