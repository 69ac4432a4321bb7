/*
 * Builds the scene graph: who owns whom, where each node lies, which actions run and how the tree
 * is drawn. Adopting or removing a child changes the tree first, then carries Enter or Leave
 * through the subtree, which is how stage_ and the stage's lists of nodes stay in step with it.
 * Drawing goes down from Visit, each node multiplying its transform and colour into what it
 * inherits before a state is passed on to its children.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <numbers>
#include <utility>

#include "engine/Engine.h"
#include "engine/Stage.h"

namespace engine {
namespace {

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

Node::~Node() {
  // Others may still share a child, which must not keep a pointer to a dead parent.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::Adopt(std::shared_ptr<Node> child, const Placement& placement) {
  assert(child && !child->parent_);
  Node& node = *child;
  node.parent_ = this;
  node.position_ = placement.at;
  node.z_ = placement.z;
  if (placement.anchor) node.SetAnchor(*placement.anchor);
  if (placement.tag) node.SetTag(*placement.tag);
  if (placement.scale) node.SetScale(*placement.scale);
  if (placement.opacity) node.SetOpacity(*placement.opacity);
  // The list stays sorted by z_: a child of order 0 joins 0, 0, 1 at index 2, behind its equals.
  children_.insert(std::ranges::upper_bound(children_, node.z_, {}, &Node::z_), std::move(child));
  if (stage_) node.Enter(*stage_);
}

Node* Node::FindChild(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::RemoveChild(int tag) {
  if (Node* child = FindChild(tag)) child->Remove();
}

void Node::RemoveAllChildren() {
  while (!children_.empty()) children_.back()->Remove();
}

void Node::Remove() {
  if (!parent_) return;
  // Erasing from the parent may drop the last owner, so the node holds itself until the stage
  // takes over.
  std::shared_ptr<Node> self = shared_from_this();
  Stage* stage = stage_;
  std::erase(std::exchange(parent_, nullptr)->children_, self);
  StopSubtree();
  if (!stage) return;
  Leave();
  stage->Retire(std::move(self));
}

// Goes children first, so a node's OnEnter finds its subtree already on the stage; Leave goes the
// other way, and OnLeave still sees stage_.
void Node::Enter(Stage& stage) {
  for (const auto& child : children_) child->Enter(stage);
  stage_ = &stage;
  if (!actions_.empty()) stage.Enlist(*this);
  if (taking_) stage.takers_.push_back(this);
  OnEnter();
}

void Node::Leave() {
  OnLeave();
  stage_->Dismiss(*this);
  if (taking_) std::erase(stage_->takers_, this);
  stage_ = nullptr;
  for (const auto& child : children_) child->Leave();
}

void Node::MakeModal(std::function<void()> onBackKey) {
  SetTaking({.reach = Reach::kAllInput, .onBackKey = std::move(onBackKey)});
}

void Node::TakeBackKey(std::function<void()> onBackKey) {
  SetTaking({.reach = Reach::kBackKey, .onBackKey = std::move(onBackKey)});
}

void Node::SetTaking(Taking taking) {
  if (!taking_ && stage_) stage_->takers_.push_back(this);
  taking_ = std::make_unique<Taking>(std::move(taking));
}

bool Node::Contains(const Node& node) const {
  for (const Node* inside = &node; inside; inside = inside->parent_) {
    if (inside == this) return true;
  }
  return false;
}

void Node::StopSubtree() {
  StopAllActions();
  for (const auto& child : children_) child->StopSubtree();
}

Transform Node::ToParent() const {
  Transform map{{scale_.x, 0}, {0, scale_.y}};
  if (rotation_ != 0) {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    map.xAxis = Vec2{cosine, -sine} * scale_.x;
    map.yAxis = Vec2{sine, cosine} * scale_.y;
  }
  // Puts the anchor point on position_: with size 100 by 50, a central anchor, scale 2 and
  // position (200, 100), the origin is (100, 50).
  map.origin = position_ - map.Turn(size_.At(anchor_));
  return map;
}

Transform Node::ToScreen() const { return parent_ ? parent_->ToScreen() * ToParent() : ToParent(); }

Rect Node::Bounds() const { return ToParent().Bounds({{}, size_}); }

bool Node::Covers(Vec2 screenPoint) const {
  return Rect{{}, size_}.Contains(ToScreen().Inverse()(screenPoint));
}

void Node::SetOpacity(int opacity) {
  colour_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

Playback& Node::Run(Action action, int tag) {
  // Each playback has its own allocation, so the reference outlives growth of actions_, but not
  // the step that finds the action over.
  Playback& playback =
      *actions_.emplace_back(std::make_unique<Playback>(*this, std::move(action), tag));
  if (stage_) stage_->Enlist(*this);
  return playback;
}

Playback* Node::FindAction(int tag) const {
  for (const auto& playback : actions_) {
    if (playback->Tag() == tag && !playback->IsOver()) return playback.get();
  }
  return nullptr;
}

void Node::StopAction(int tag) {
  if (Playback* playback = FindAction(tag)) playback->Stop();
}

void Node::StopAllActions() {
  for (const auto& playback : actions_) playback->Stop();
}

bool Node::AdvanceActions(Seconds step) {
  // By index: a callback may start more actions here. Those wait for the next step.
  for (std::size_t i = 0; i < dueActions_; ++i) {
    if (!actions_[i]->IsOver()) actions_[i]->Advance(step);
  }
  // Finished and stopped actions are dropped only after the loop, so indexes stay true while
  // callbacks run.
  std::erase_if(actions_, [](const auto& playback) { return playback->IsOver(); });
  return !actions_.empty();
}

DrawState Node::StateWithin(const DrawState& inherited) const {
  const Colour tint = inherited.tint;
  return {inherited.toScreen * ToParent(),
          {Multiply(colour_.r, tint.r), Multiply(colour_.g, tint.g), Multiply(colour_.b, tint.b),
           Multiply(colour_.a, tint.a)},
          inherited.visible};
}

// The state already holds the ancestors' share, so switching a cascade off shields the children
// from those as well as from this node.
DrawState Node::StateForChildren(DrawState own) const {
  if (!cascadeTint_) own.tint = {255, 255, 255, own.tint.a};
  if (!cascadeOpacity_) own.tint.a = kOpaque;
  return own;
}

void Node::Visit(Renderer& renderer, const DrawState& inherited) const {
  if (!visible_) return;
  if (colour_.a == 0 && (cascadeOpacity_ || children_.empty())) return;
  const DrawState state = StateWithin(inherited);
  // Tests this node alone; children may lie outside its rectangle and are visited regardless.
  if (state.tint.a != 0 && state.toScreen.Bounds({{}, size_}).Meets(state.visible)) {
    Draw(renderer, state);
  }
  if (!children_.empty()) DrawChildren(renderer, StateForChildren(state));
}

void Node::DrawChildren(Renderer& renderer, const DrawState& state) const {
  for (const auto& child : children_) child->Visit(renderer, state);
}

Layer::Layer() { SetSize(Engine::Get().VisibleSize()); }

}  // namespace engine
