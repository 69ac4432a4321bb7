/*
 * Runs a tree of nodes: it advances their actions and offers touches, wheel turns and the back key
 * from the front node to the rear. The calls made into nodes may add, remove or hide nodes, so
 * they run under a `Dispatch` that keeps retired nodes in memory, and they work from copied lists
 * or by index. A touch goes to the nodes that claimed it in `BeginTouch` until it ends or is
 * cancelled. Each step and input event first drops the holders that a modal node shuts out, on
 * this stage and those under it.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {
namespace {

// The exact reverse of the drawing order: the last child's subtree comes first and a parent
// follows its children. An invisible node leaves out its whole subtree.
void CollectFrontToBack(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsVisible()) return;
  for (const auto& child : node.Children() | std::views::reverse) CollectFrontToBack(*child, nodes);
  nodes.push_back(&node);
}

// The node and its ancestors, the root first.
std::vector<const Node*> LineOf(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* step = &node; step; step = step->Parent()) line.push_back(step);
  std::ranges::reverse(line);
  return line;
}

// Whether `a` is drawn after `b`, so in front of it. A node is drawn after its ancestors, and
// children in the order of their parent's list.
bool DrawnAfter(const Node& a, const Node& b) {
  const auto lineA = LineOf(a);
  const auto lineB = LineOf(b);
  const auto [endA, endB] = std::ranges::mismatch(lineA, lineB);
  // One line is the start of the other, so one node is an ancestor of the other, or both are the
  // same. With lines root, p and root, p, c, the node c is after p but p is not after c, and a
  // node is never after itself.
  if (endA == lineA.end() || endB == lineB.end()) return endB == lineB.end() && endA != lineA.end();
  if (endA == lineA.begin()) return false;  // Two trees.
  const auto& siblings = (*endA)->Parent()->Children();
  const auto place = [&](const Node* child) {
    return std::ranges::find(siblings, child, &std::shared_ptr<Node>::get);
  };
  return place(*endA) > place(*endB);
}

}  // namespace

// Marks the time in which the stage calls into nodes. Nodes removed meanwhile are freed at its end.
class Stage::Dispatch {
 public:
  explicit Dispatch(Stage& stage) : stage_(stage) { ++stage_.dispatchDepth_; }
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;
  ~Dispatch() {
    // Dispatches nest when a node's handler calls the stage again, so just the outermost may free
    // nodes that outer calls still use.
    if (--stage_.dispatchDepth_ == 0) stage_.retired_.clear();
  }

 private:
  Stage& stage_;
};

Stage::~Stage() {
  if (root_) root_->Leave();
  if (front_) std::exchange(front_, nullptr)->under_ = nullptr;
  if (under_) std::exchange(under_, nullptr)->front_ = nullptr;
}

void Stage::LieUnder(Stage& front) {
  front_ = &front;
  front.under_ = this;
}

void Stage::SetRoot(std::shared_ptr<Node> root) {
  // Comes before `Leave`, because `TellHolders` skips nodes that are no longer on the stage.
  CancelTouch();
  if (root_) root_->Leave();
  Retire(std::exchange(root_, std::move(root)));
  if (root_) root_->Enter(*this);
}

void Stage::Enlist(Node& node) {
  if (node.slot_ != Node::kNoSlot) return;
  node.slot_ = acting_.size();
  acting_.push_back(&node);
}

void Stage::Dismiss(Node& node) {
  // Leaves a null instead of erasing, so that the other nodes' slots and the index of a running
  // `Step` stay right.
  if (node.slot_ != Node::kNoSlot) acting_[std::exchange(node.slot_, Node::kNoSlot)] = nullptr;
}

// Packs the list in place: A, null, B becomes A, B, and B's slot goes from 2 to 1. Writing while
// reading works because `count` never passes the place being read.
void Stage::RollCall() {
  std::size_t count = 0;
  for (Node* node : acting_) {
    if (!node) continue;
    node->slot_ = count;
    node->dueActions_ = node->actions_.size();
    acting_[count++] = node;
  }
  acting_.resize(count);
}

void Stage::Retire(std::shared_ptr<Node> node) {
  // Outside a dispatch nothing is kept, and this reference ends with the call.
  if (dispatchDepth_ > 0) retired_.push_back(std::move(node));
}

void Stage::Step(Seconds step) {
  LetGoOutsideModal();
  const Dispatch dispatch(*this);
  RollCall();
  // By index: nodes that enlist during the step are appended, and wait for the next one.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = acting_.size(); i < count; ++i) {
    Node* node = acting_[i];
    // An earlier node's actions may have dismissed this one, hence the null check.
    if (node && !node->AdvanceActions(step)) Dismiss(*node);
  }
}

Node* Stage::ModalInCharge() const {
  Node* inCharge = nullptr;
  for (Node* node : takers_) {
    if (node->IsModal() && node->IsShown() && (!inCharge || DrawnAfter(*node, *inCharge))) {
      inCharge = node;
    }
  }
  return inCharge;
}

Node* Stage::BackKeyTakerBefore(const Node& modal) const {
  Node* front = nullptr;
  for (Node* node : takers_) {
    // Drawn after the modal and not within it, so after all of it.
    if (node->IsModal() || !node->IsShown() || modal.Contains(*node) || !DrawnAfter(*node, modal)) {
      continue;
    }
    if (!front || DrawnAfter(*node, *front)) front = node;
  }
  return front;
}

bool Stage::Offer(const std::function<bool(Node&)>& takes,
                  const std::function<void(Node&)>& leftToModal) {
  const Dispatch dispatch(*this);
  Node* modal = ModalInCharge();
  Node* top = modal ? modal : root_.get();
  std::vector<Node*> nodes;
  if (top) CollectFrontToBack(*top, nodes);
  for (Node* node : nodes) {
    // The list was made before the first call, so a node that an earlier handler took off the
    // stage is still in it and must be passed over.
    if (node->IsOnStage() && takes(*node)) return true;
  }
  if (!modal) return false;
  if (leftToModal && modal->IsOnStage()) leftToModal(*modal);
  return true;
}

void Stage::LetGoOutsideModal() {
  const Node* modal = ModalInCharge();
  const bool coveredInFront = front_ && front_->ModalInCharge();
  if (modal || coveredInFront) {
    std::vector<NodeRef<Node>> shutOut;
    // Holders leave the list before they are told, so a handler that comes back here does not have
    // them cancelled twice.
    std::erase_if(touchHolders_, [&](const NodeRef<Node>& holder) {
      const bool outside = holder && (coveredInFront || !modal->Contains(*holder));
      if (outside) shutOut.push_back(holder);
      return outside;
    });
    TellHolders(std::move(shutOut), &Node::OnTouchCancelled);
  }
  if (under_) under_->LetGoOutsideModal();
}

// Takes the list by value, since a handler may begin or cancel a touch and so change
// `touchHolders_` during the loop.
void Stage::TellHolders(std::vector<NodeRef<Node>> holders, void (Node::*event)(const Touch&)) {
  const Dispatch dispatch(*this);
  for (Node* node : holders) {
    if (node && node->IsOnStage()) (node->*event)(touch_);
  }
}

bool Stage::BeginTouch(Vec2 point) {
  LetGoOutsideModal();
  CancelTouch();
  touch_ = {point, point};
  return Offer([this](Node& node) {
    const Claim claim = node.OnTouchBegan(touch_);
    // A claim short of swallowing also holds the touch but lets the nodes behind be asked, so one
    // touch can have several holders.
    if (claim != Claim::kNone) touchHolders_.emplace_back(&node);
    return claim == Claim::kSwallowed;
  });
}

void Stage::MoveTouch(Vec2 point) {
  touch_.location = point;
  LetGoOutsideModal();
  TellHolders(touchHolders_, &Node::OnTouchMoved);
}

void Stage::EndTouch(Vec2 point) {
  // A release at a new point is first told as a move; that may show a modal node, so the holders
  // are sifted again before the end is told.
  if (point != touch_.location) MoveTouch(point);
  LetGoOutsideModal();
  TellHolders(std::exchange(touchHolders_, {}), &Node::OnTouchEnded);
}

void Stage::CancelTouch() {
  TellHolders(std::exchange(touchHolders_, {}), &Node::OnTouchCancelled);
}

bool Stage::TurnWheel(Vec2 point, float notches) {
  LetGoOutsideModal();
  return Offer([&](Node& node) { return node.OnWheel(point, notches); });
}

bool Stage::PressBackKey() {
  LetGoOutsideModal();
  const auto pressTaker = [](Node& node) {
    // A copy: the call may replace it.
    if (const auto back = node.taking_->onBackKey) back();
  };
  if (const Node* modal = ModalInCharge()) {
    // This taker hears the key ahead of the modal node's subtree, and uses it up even without a
    // callback.
    if (Node* taker = BackKeyTakerBefore(*modal)) {
      const Dispatch dispatch(*this);
      pressTaker(*taker);
      return true;
    }
  }
  return Offer(
      [&](Node& node) {
        if (node.OnBackKey()) return true;
        // The modal node in charge is passed over here because `Offer` hands it the key through
        // `pressTaker` once its whole subtree has declined.
        if (!node.taking_ || node.IsModal()) return false;
        pressTaker(node);
        return true;
      },
      pressTaker);
}

}  // namespace engine
