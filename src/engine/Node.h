#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

class Renderer;
class Stage;

inline constexpr int kNoTag = -1;

// Where and how a child joins its parent. What is left out stays as the child has it, except the
// position and the drawing order.
struct Placement {
  Vec2 at;
  std::optional<Vec2> anchor;
  int z = 0;
  std::optional<int> tag;
  std::optional<float> scale;
  std::optional<int> opacity;
};

// One finger, in design points on the screen.
struct Touch {
  Vec2 start;
  Vec2 location;
};

// A node's answer to a touch that begins: not mine, mine and also for those behind, mine alone.
enum class Claim { kNone, kShared, kSwallowed };

// What a node inherits while the tree is drawn.
struct DrawState {
  Transform toScreen;
  Colour tint;
  Rect visible;  // Whatever lies outside this part of the screen is not drawn.
};

// An element of the scene graph. Parents own their children; hold any other node by `NodeRef`.
// A child is placed from its parent's lower-left corner, and scales and turns about its own anchor.
//
// Removal is always safe: a node that is removed during a step or a touch stays in memory until
// that is over, so a handler may go on using the references that it holds.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. Children draw after their parent by drawing order, ties in the order added.
  template <typename T>
  T& Add(std::shared_ptr<T> child, const Placement& placement = {}) {
    T& added = *child;
    Adopt(std::move(child), placement);
    return added;
  }
  Node* Parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
  // The first direct child with that tag, if it is a `T`; else null.
  template <typename T = Node>
  T* Child(int tag) const {
    return dynamic_cast<T*>(FindChild(tag));
  }
  // Removing stops every action of the subtree. A missing child is no error.
  void RemoveChild(int tag);
  void RemoveAllChildren();
  void Remove();
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int DrawingOrder() const { return z_; }
  bool IsOnStage() const { return stage_ != nullptr; }

  // Place and shape. Size always means unscaled size.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position) { position_ = position; }
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size GetSize() const { return size_; }
  void SetSize(Size size) { size_ = size; }
  float Width() const { return size_.width; }
  float Height() const { return size_.height; }
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  float Rotation() const { return rotation_; }
  void SetRotation(float degreesClockwise) { rotation_ = degreesClockwise; }

  // The node's own middle, as its children see it.
  Vec2 Middle() const { return size_.At(kCentre); }
  // What the node covers in its parent, scaled and turned.
  Rect Bounds() const;
  Transform ToParent() const;
  Transform ToScreen() const;
  bool Covers(Vec2 screenPoint) const;

  // Look. Opacity and colour reach the children only where cascading is on.
  bool IsVisible() const { return visible_; }
  // Whether it and all its ancestors are visible.
  bool IsShown() const { return visible_ && (!parent_ || parent_->IsShown()); }
  void SetVisible(bool visible) { visible_ = visible; }
  int Opacity() const { return colour_.a; }
  void SetOpacity(int opacity);
  Colour Tint() const { return {colour_.r, colour_.g, colour_.b}; }
  void SetTint(Colour tint) { colour_ = {tint.r, tint.g, tint.b, colour_.a}; }
  void CascadeOpacity(bool on = true) { cascadeOpacity_ = on; }
  void CascadeTint(bool on = true) { cascadeTint_ = on; }

  // Actions and timers. They advance only while the node is on the stage, from the next step on.
  Playback& Run(Action action, int tag = kNoTag);
  // The running action with that tag, or null.
  Playback* FindAction(int tag) const;
  void StopAction(int tag);
  void StopAllActions();

  // Builds the node's content. `Make` calls it, once the node can be referred to.
  virtual void Init() {}

  // Input goes front to back. A hidden node gets none; a fully transparent one does.
  virtual Claim OnTouchBegan(const Touch&) { return Claim::kNone; }
  virtual void OnTouchMoved(const Touch&) {}
  virtual void OnTouchEnded(const Touch&) {}
  virtual void OnTouchCancelled(const Touch&) {}
  // These two answer whether they used the event. Notches count away from the player.
  virtual bool OnWheel(Vec2 /*screenPoint*/, float /*notches*/) { return false; }
  virtual bool OnBackKey() { return false; }

  // A modal node owns input while it is shown on the stage, if no other modal node is drawn in
  // front of it: touches, the wheel and the back key reach it and its subtree alone, and it takes
  // whatever they leave. A touch that something else holds is cancelled before the stage's next
  // step or event, even if the node is gone again by then. `onBackKey` is what the back key does
  // when nothing inside takes it; without one the key does nothing.
  void MakeModal(std::function<void()> onBackKey = {});
  bool IsModal() const { return taking_ && taking_->reach == Reach::kAllInput; }
  // A node that takes the back key alone: while it is shown, the key calls `onBackKey` when its
  // turn comes front to back, and before the modal in charge when it is drawn in front of that
  // one. Touches and the wheel pass it by.
  void TakeBackKey(std::function<void()> onBackKey);
  // Whether it is this node or lies within it.
  bool Contains(const Node& node) const;

  // Draws the node and its subtree.
  void Visit(Renderer& renderer, const DrawState& inherited) const;

 protected:
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  // Draws the node itself. Not called when it is out of sight or fully transparent.
  virtual void Draw(Renderer&, const DrawState&) const {}
  virtual void DrawChildren(Renderer& renderer, const DrawState& state) const;

 private:
  friend class Stage;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  void Adopt(std::shared_ptr<Node> child, const Placement& placement);
  Node* FindChild(int tag) const;
  void Enter(Stage& stage);
  void Leave();
  void StopSubtree();
  DrawState StateWithin(const DrawState& inherited) const;
  DrawState StateForChildren(DrawState own) const;
  // Answers whether any action is left.
  bool AdvanceActions(Seconds step);

  // What a node takes beyond its own handlers: the back key alone, or all input if it is modal.
  enum class Reach { kBackKey, kAllInput };
  struct Taking {
    Reach reach;
    std::function<void()> onBackKey;
  };

  void SetTaking(Taking taking);

  std::vector<std::unique_ptr<Playback>> actions_;
  std::unique_ptr<Taking> taking_;
  std::size_t dueActions_ = 0;  // How many of them were there when this step began.
  std::vector<std::shared_ptr<Node>> children_;
  Node* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::size_t slot_ = kNoSlot;  // In the stage's list of nodes with actions.
  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  Colour colour_;
  int z_ = 0;
  int tag_ = kNoTag;
  bool visible_ = true;
  bool cascadeOpacity_ = false;
  bool cascadeTint_ = false;
};

template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... arguments) {
  auto node = std::make_shared<T>(std::forward<Args>(arguments)...);
  static_cast<Node&>(*node).Init();
  return node;
}

// A screen-sized node, placed by its corner.
class Layer : public Node {
 public:
  Layer();
};

// The root of everything that is shown at one time.
class Scene : public Layer {};

}  // namespace engine
