/*
 * Follows one touch from press to release and fires the button if it is still a tap at the end.
 * `bTouched` carries that verdict between the touch calls, and `CountAsTap` changes it together
 * with the pressed look.
 */
#include "ui/ScrollButtonLayer.h"

#include "ui/ScrollMenu.h"

namespace grim {
namespace {

// A finger that strays further than this is dragging the list, even if it comes back.
constexpr float kTapReach = 10;

}  // namespace

std::shared_ptr<ScrollButtonLayer> ScrollButtonLayer::buttonWithFile(Faces faces, Handler handler) {
  auto button = Make<ScrollButtonLayer>();
  return button->initWithFile(std::move(faces), std::move(handler)) ? button : nullptr;
}

bool ScrollButtonLayer::initWithFile(Faces faces, Handler handler) {
  if (!SetUp(std::move(faces), std::move(handler))) return false;
  CountAsTap(false);
  bTouchEnable = true;
  return true;
}

bool ScrollButtonLayer::containsTouchLocation(const Touch& touch) const {
  // The button's area is in its own coordinates, so the screen position is brought back through
  // the inverse transform first.
  return rect().Contains(ToScreen().Inverse()(touch.location));
}

bool ScrollButtonLayer::CheckScrollButtonEnable(const Touch& touch) {
  return ScrollMenu::CheckScrollButtonEnable(touch);
}

Claim ScrollButtonLayer::OnTouchBegan(const Touch& touch) {
  if (!bTouchEnable || !CheckScrollButtonEnable(touch) || !containsTouchLocation(touch)) {
    return Claim::kNone;
  }
  ptStart = touch.location;
  CountAsTap(true);
  return Claim::kShared;
}

void ScrollButtonLayer::OnTouchMoved(const Touch& touch) {
  // Measured in a straight line from the press: a shift of (6, 8) is exactly 10 and still a tap,
  // (8, 8) is not.
  if (CheckScrollButtonEnable(touch) && (touch.location - ptStart).Length() > kTapReach) {
    CountAsTap(false);
  }
}

void ScrollButtonLayer::OnTouchEnded(const Touch& touch) {
  const bool tapped = bTouched && bTouchEnable && CheckScrollButtonEnable(touch);
  // Reset before `Activate`, so the handler runs with the button already released.
  CountAsTap(false);
  if (tapped) Activate();
}

void ScrollButtonLayer::OnTouchCancelled(const Touch&) { CountAsTap(false); }

void ScrollButtonLayer::CountAsTap(bool tap) {
  bTouched = tap;
  SetPressed(tap);
}

}  // namespace grim
