#pragma once

#include "common/Namespace.h"
#include "engine/NodeRef.h"
#include "engine/ScrollView.h"

namespace grim {

// A scrolling list whose scrolling is switched off while something covers it.
class ScrollLayer : public Layer, public ScrollViewDelegate {
 public:
  // The container's own size is the extent of the content.
  void CreateScroll(Vec2 position, Size viewSize, std::shared_ptr<Node> container,
                    ScrollDirection direction, Vec2 offset);
  void EnableScroll();
  void DisableScroll();
  // Where the view lies; empty before `CreateScroll`.
  Rect GetScrollArea() const;

  void OnScrolled(ScrollView&) override {}

  NodeRef<ScrollView> pScroller;

 protected:
  void OnLeave() override;
};

}  // namespace grim
