#pragma once

#include "engine/Assets.h"
#include "engine/Node.h"

namespace engine {

// A picture, anchored at its centre to begin with. Without a frame it is empty.
class Sprite : public Node {
 public:
  explicit Sprite(FramePtr frame);

  const FramePtr& GetFrame() const { return frame_; }
  // Takes the frame's size too.
  void SetFrame(const FramePtr& frame);
  // Mirrors the picture left to right; the children stay as they are.
  void SetFlipped(bool flipped) { flipped_ = flipped; }
  bool IsFlipped() const { return flipped_; }

 protected:
  void Draw(Renderer& renderer, const DrawState& state) const override;

 private:
  FramePtr frame_;
  bool flipped_ = false;
};

// A picture of which only a sector shows, like a clock face, measured from twelve o'clock.
class RadialWipe : public Sprite {
 public:
  enum class Turn { kClockwise, kAnticlockwise };

  // `share` of the full turn shows, from 0 to 1.
  RadialWipe(FramePtr frame, float share, Turn turn);
  float Share() const { return share_; }

 protected:
  void Draw(Renderer& renderer, const DrawState& state) const override;

 private:
  float share_;
  Turn turn_;
};

// A rounded rectangle of plain colour, for what must be shown without any picture file.
class Plate : public Node {
 public:
  Plate(Size size, Colour colour, float cornerRadius = 0);

 protected:
  void Draw(Renderer& renderer, const DrawState& state) const override;

 private:
  float cornerRadius_;
};

}  // namespace engine
