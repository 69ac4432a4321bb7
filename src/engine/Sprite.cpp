/*
 * Draws frames, a clockwise or counterclockwise sector of a frame, and plain rounded rectangles.
 * Each Draw works in the node's own rectangle and maps it by the state it is given: sprites hand
 * the renderer a transform, while wipes and plates build a fan of points already placed on the
 * screen.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/Renderer.h"

namespace engine {
namespace {

// The unit vector that many turns clockwise from twelve o'clock.
Vec2 ClockHand(float turns) {
  const float radians = turns * 2 * std::numbers::pi_v<float>;
  return {std::sin(radians), std::cos(radians)};
}

}  // namespace

Sprite::Sprite(FramePtr frame) {
  SetAnchor(kCentre);
  SetFrame(frame);
}

void Sprite::SetFrame(const FramePtr& frame) {
  frame_ = frame;
  SetSize(frame ? frame->size : Size{});
}

void Sprite::Draw(Renderer& renderer, const DrawState& state) const {
  if (!frame_) return;
  // Maps x to Width() - x, so a flipped frame stays within the same rectangle.
  const Transform mirror{{-1, 0}, {0, 1}, {Width(), 0}};
  renderer.DrawFrame(*frame_, flipped_ ? state.toScreen * mirror : state.toScreen, state.tint);
}

RadialWipe::RadialWipe(FramePtr frame, float share, Turn turn)
    : Sprite(std::move(frame)), share_(share > 0 ? std::min(share, 1.f) : 0), turn_(turn) {}

void RadialWipe::Draw(Renderer& renderer, const DrawState& state) const {
  if (!GetFrame() || share_ == 0) return;
  std::array<Vertex, 7> fan;  // The hub, both ends of the sector and the corners between them.
  std::size_t count = 0;
  const auto add = [&](Vec2 share) { fan[count++] = {state.toScreen(GetSize().At(share)), share}; };
  const auto addOnEdge = [&](float turns) {
    const Vec2 hand = ClockHand(turn_ == Turn::kClockwise ? turns : -turns);
    // Stretches the hand until it meets the frame's edge: at 0.125 turns, (0.71, 0.71) becomes
    // (0.5, 0.5), which is the corner (1, 1).
    add(kCentre + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y))));
  };
  add(kCentre);
  addOnEdge(0);
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    // A share of 0.3 passes one corner and gives 4 points; a full share passes four and fills all
    // 7.
    if (corner < share_) addOnEdge(corner);
  }
  addOnEdge(share_);
  renderer.DrawFan(GetFrame().get(), {fan.data(), count}, state.tint);
}

Plate::Plate(Size size, Colour colour, float cornerRadius) : cornerRadius_(cornerRadius) {
  SetAnchor(kCentre);
  SetSize(size);
  SetTint(colour);
  SetOpacity(colour.a);
}

void Plate::Draw(Renderer& renderer, const DrawState& state) const {
  constexpr int kEdgesPerCorner = 6;
  const Rect hubs = Rect{{}, GetSize()}.GrownBy(-cornerRadius_);
  std::array<Vertex, 4 * (kEdgesPerCorner + std::size_t{1})> fan;
  std::size_t count = 0;
  float turns = 0;
  for (const Vec2 corner : {kTopRight, kLowerRight, kLowerLeft, kTopLeft}) {
    // Both ends of each quarter circle are included, so 7 points a corner fill the 28, and the gap
    // to the next corner is a straight edge.
    for (int i = 0; i <= kEdgesPerCorner; ++i) {
      const Vec2 hand = ClockHand(turns + 0.25f * static_cast<float>(i) / kEdgesPerCorner);
      fan[count++].position = state.toScreen(hubs.At(corner) + hand * cornerRadius_);
    }
    turns += 0.25f;
  }
  renderer.DrawFan(nullptr, fan, state.tint);
}

}  // namespace engine
