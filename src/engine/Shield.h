#pragma once

#include "engine/Node.h"

namespace engine {

// A screen-sized layer that takes every touch that begins on it and every turn of the wheel over
// it, so that nothing behind it answers. What lies in front still does, and the back key passes.
class Shield : public Layer {
 public:
  Claim OnTouchBegan(const Touch& touch) override {
    return Covers(touch.location) ? Claim::kSwallowed : Claim::kNone;
  }
  bool OnWheel(Vec2 screenPoint, float /*notches*/) override { return Covers(screenPoint); }
};

}  // namespace engine
