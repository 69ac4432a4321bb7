/*
 * Holds one scroll view and passes the switching on to it. `pScroller` is empty until
 * `CreateScroll` and again after `OnLeave`, and the other methods then do nothing or answer an
 * empty area.
 */
#include "ui/ScrollLayer.h"

namespace grim {

void ScrollLayer::CreateScroll(Vec2 position, Size viewSize, std::shared_ptr<Node> container,
                               ScrollDirection direction, Vec2 offset) {
  pScroller = &Add(Make<ScrollView>(viewSize, std::move(container), direction), {.at = position});
  // Set before the delegate, so this layer hears nothing of the starting offset.
  pScroller->SetOffset(offset);
  pScroller->SetDelegate(this);
}

void ScrollLayer::EnableScroll() {
  if (pScroller) pScroller->SetTouchEnabled(true);
}

void ScrollLayer::DisableScroll() {
  if (pScroller) pScroller->SetTouchEnabled(false);
}

Rect ScrollLayer::GetScrollArea() const { return pScroller ? pScroller->Bounds() : Rect{}; }

void ScrollLayer::OnLeave() {
  pScroller = nullptr;
  RemoveAllChildren();
}

}  // namespace grim
