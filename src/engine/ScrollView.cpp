/*
 * Scrolls by moving the container inside the view. A drag shifts it at once, while the wheel
 * handler only notes the distance still wanted. The action started by the constructor calls Step,
 * which measures the speed of a drag or, when nothing is dragged, glides on, catches up with the
 * wheel and springs back. Shifts made here go through ShiftTo, which tells the delegate once the
 * container has moved.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {
namespace {

// Speeds are in points a step; the shares apply once a step.
constexpr float kGlideKept = 0.95f;
constexpr float kGlideKeptPastEnd = 0.5f;
constexpr float kSpringBack = 0.2f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kTopSpeed = 120;
constexpr float kDragSmoothing = 0.5f;
constexpr float kStretchPastEnd = 0.4f;
constexpr float kPointsPerNotch = 90;
constexpr float kWheelCatchUp = 0.25f;
// What a row carries may stick out of it by this much and still be drawn.
constexpr float kOverhang = 60;

// The part of `rest` to cover in this step: a share of it, or all when little is left.
Vec2 Approach(Vec2 rest, float share) {
  // With a share of 0.2, a rest of 10 gives 2; a rest of 0.4 would give 0.08, below 0.1, so all of
  // it is covered and the approach ends.
  return rest.Length() * share < kRestingSpeed ? rest : rest * share;
}

}  // namespace

ScrollView::ScrollView(Size viewSize, std::shared_ptr<Node> container, ScrollDirection direction)
    : container_(Add(std::move(container), {.anchor = kLowerLeft})), direction_(direction) {
  SetSize(viewSize);
  Run(EveryStep([this] { Step(); }));
}

void ScrollView::SetOffset(Vec2 offset) {
  velocity_ = wheelAhead_ = {};
  ShiftTo(Clamped(offset));
}

void ScrollView::SetTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) dragging_ = false;
}

Claim ScrollView::OnTouchBegan(const Touch& touch) {
  if (!touchEnabled_ || !Covers(touch.location)) return Claim::kNone;
  const Vec2 inside = Clamped(Offset());
  // Undoes the stretch that OnTouchMoved applies: content seen 20 past its end was pulled by 20 /
  // 0.4 = 50, so grabbing it there causes no jump.
  grabbedAt_ = inside + (Offset() - inside) * (1 / kStretchPastEnd);
  offsetBefore_ = Offset();
  velocity_ = wheelAhead_ = {};
  dragging_ = true;
  return Claim::kShared;
}

void ScrollView::OnTouchMoved(const Touch& touch) {
  if (!dragging_) return;
  const Vec2 dragged = ToScreen().Inverse().Turn(touch.location - touch.start);
  const Vec2 wanted = grabbedAt_ + AlongDirection(dragged);
  const Vec2 inside = Clamped(wanted);
  ShiftTo(bouncing_ ? inside + (wanted - inside) * kStretchPastEnd : inside);
}

void ScrollView::OnTouchEnded(const Touch&) { dragging_ = false; }

void ScrollView::OnTouchCancelled(const Touch&) {
  dragging_ = false;
  // A release keeps the speed for Glide; a cancelled drag does not glide on.
  velocity_ = {};
}

bool ScrollView::OnWheel(Vec2 screenPoint, float notches) {
  if (!touchEnabled_ || dragging_ || !Covers(screenPoint)) return false;
  const float distance = -notches * kPointsPerNotch;
  const bool sideways = direction_ == ScrollDirection::kHorizontal;
  const Vec2 turned = AlongDirection(sideways ? Vec2{distance, 0} : Vec2{0, distance});
  // Keeps only what can be covered: at offset -50 with the end at 0, a request for 90 leaves 50.
  wheelAhead_ = Clamped(Offset() + wheelAhead_ + turned) - Clamped(Offset());
  velocity_ = {};
  return true;
}

void ScrollView::Step() {
  if (!dragging_) return Glide();
  // Averaging evens out jerks: a steady 10 a step reads as 5, 7.5, 8.75, and a finger held still
  // lets the speed die away.
  velocity_ = velocity_ * kDragSmoothing + (Offset() - offsetBefore_) * (1 - kDragSmoothing);
  if (velocity_.Length() > kTopSpeed) velocity_ = velocity_ * (kTopSpeed / velocity_.Length());
  offsetBefore_ = Offset();
}

void ScrollView::Glide() {
  const Vec2 wheeled = Approach(wheelAhead_, kWheelCatchUp);
  wheelAhead_ = wheelAhead_ - wheeled;
  const Vec2 glided = Offset() + velocity_ + wheeled;
  const Vec2 inside = Clamped(glided);
  const Vec2 pastEnd = bouncing_ ? glided - inside : Vec2{};
  velocity_ = velocity_ * (glided == inside ? kGlideKept : kGlideKeptPastEnd);
  if (velocity_.Length() < kRestingSpeed) velocity_ = {};
  // A fifth of the overshoot goes each step, so 20 past the end becomes 16.
  ShiftTo(inside + (pastEnd - Approach(pastEnd, kSpringBack)));
}

void ScrollView::ShiftTo(Vec2 offset) {
  if (offset == Offset()) return;
  container_.SetPosition(offset);
  if (delegate_) delegate_->OnScrolled(*this);
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
  // Content that is smaller than the view rests against its top left corner.
  const Vec2 spare{Width() - container_.Width(), Height() - container_.Height()};
  // In a view 100 high, content of 300 ranges from -200, which shows its top, to 0, while content
  // of 60 stays at 40.
  return {std::clamp(offset.x, std::min(spare.x, 0.f), 0.f),
          std::clamp(offset.y, spare.y, std::max(spare.y, 0.f))};
}

Vec2 ScrollView::AlongDirection(Vec2 movement) const {
  switch (direction_) {
    case ScrollDirection::kHorizontal: return {movement.x, 0};
    case ScrollDirection::kVertical: return {0, movement.y};
    case ScrollDirection::kBoth: return movement;
    case ScrollDirection::kNone: break;
  }
  return {};
}

void ScrollView::DrawChildren(Renderer& renderer, const DrawState& state) const {
  const Rect view{{}, GetSize()};
  const DrawState inside{state.toScreen * container_.ToParent(), state.tint,
                         state.toScreen.Bounds(view)};
  const Rect near = container_.ToParent().Inverse().Bounds(view).GrownBy(kOverhang);
  renderer.SetClip(inside.visible);
  for (const auto& row : container_.Children()) {
    if (row->Bounds().Meets(near)) row->Visit(renderer, inside);
  }
  // Otherwise nodes drawn after this one would be cut to this view.
  renderer.SetClip(std::nullopt);
}

}  // namespace engine
