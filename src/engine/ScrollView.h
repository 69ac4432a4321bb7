#pragma once

#include "engine/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void OnScrolled(ScrollView& view) = 0;
};

enum class ScrollDirection { kNone = -1, kHorizontal, kVertical, kBoth };

// A window onto a larger container, placed by its corner. It clips, shares the touches that begin
// inside it, follows the wheel, glides on after release and springs back at its ends.
class ScrollView : public Node {
 public:
  // The container's own size is the extent of the content. Those of its children that lie well
  // outside the view are not drawn, whatever their subtrees hold.
  ScrollView(Size viewSize, std::shared_ptr<Node> container, ScrollDirection direction);

  Node& Container() const { return container_; }
  // Where the container's lower-left corner lies in the view.
  Vec2 Offset() const { return container_.Position(); }
  // Jumps there; an offset past the content stops at its end.
  void SetOffset(Vec2 offset);

  bool IsTouchEnabled() const { return touchEnabled_; }
  // Switching it off lets go of a drag.
  void SetTouchEnabled(bool enabled);
  void SetBouncing(bool bouncing) { bouncing_ = bouncing; }
  void SetDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  Claim OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnTouchCancelled(const Touch& touch) override;
  bool OnWheel(Vec2 screenPoint, float notches) override;

 protected:
  void DrawChildren(Renderer& renderer, const DrawState& state) const override;

 private:
  void Step();
  void Glide();
  void ShiftTo(Vec2 offset);
  Vec2 Clamped(Vec2 offset) const;
  Vec2 AlongDirection(Vec2 movement) const;

  Node& container_;
  ScrollDirection direction_;
  ScrollViewDelegate* delegate_ = nullptr;
  Vec2 grabbedAt_;     // The offset when the drag began.
  Vec2 offsetBefore_;  // The offset one step ago.
  Vec2 velocity_;      // In points a step.
  Vec2 wheelAhead_;    // What the wheel asked for and the view has not covered yet.
  bool dragging_ = false;
  bool touchEnabled_ = true;
  bool bouncing_ = true;
};

}  // namespace engine
