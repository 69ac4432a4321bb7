#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/NodeRef.h"

namespace engine {

// Brings one tree of nodes to life: advances its actions and hands it input, front to back. While
// a modal node is shown, the one in front owns the input (see `Node::MakeModal`), and a node that
// takes the back key alone hears that key where it is drawn (see `Node::TakeBackKey`). Before each
// step and each event the stage lets go of the touches that a modal node shown since shuts out.
class Stage {
 public:
  Stage() = default;
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  Node* Root() const { return root_.get(); }
  // The old tree leaves the stage, losing its touch, and the new one enters.
  void SetRoot(std::shared_ptr<Node> root);

  void Step(Seconds step);

  // Answers whether a node swallowed the touch.
  bool BeginTouch(Vec2 point);
  void MoveTouch(Vec2 point);
  void EndTouch(Vec2 point);
  void CancelTouch();
  // These two answer whether a node used the event.
  bool TurnWheel(Vec2 point, float notches);
  bool PressBackKey();

  // The modal node that owns input now, or null.
  Node* ModalInCharge() const;
  // Puts this stage under another, which gets input first: while a modal node owns that one's
  // input, a touch held on this stage is let go as one held outside a modal node here is. That
  // one's steps and events let go of it too, for this stage may hear nothing while the modal node
  // comes and goes there.
  void LieUnder(Stage& front);

 private:
  friend class Node;
  class Dispatch;

  void Enlist(Node& node);
  void Dismiss(Node& node);
  // Closes the gaps in the list and notes which actions take part in the coming step.
  void RollCall();
  // Keeps a removed node in memory until the running dispatch is over.
  void Retire(std::shared_ptr<Node> node);
  // Offers an event to the visible nodes, front to back, until one takes it. Under a modal node
  // only its subtree is asked, and the modal takes the event when none of them does.
  bool Offer(const std::function<bool(Node&)>& takes,
             const std::function<void(Node&)>& leftToModal = {});
  void TellHolders(std::vector<NodeRef<Node>> holders, void (Node::*event)(const Touch&));
  // Cancels the touch for those of its holders that a modal node, shown since it began, shuts out,
  // here and on the stage that lies under this one.
  void LetGoOutsideModal();
  // The front one of the nodes that take the back key alone and are drawn in front of `modal`.
  Node* BackKeyTakerBefore(const Node& modal) const;

  std::shared_ptr<Node> root_;
  std::vector<Node*> acting_;  // Nodes with actions; null where one has left since the last step.
  // Nodes on the stage that take the back key or all input, in the order in which they came.
  std::vector<Node*> takers_;
  std::vector<std::shared_ptr<Node>> retired_;
  std::vector<NodeRef<Node>> touchHolders_;
  Stage* front_ = nullptr;
  Stage* under_ = nullptr;
  Touch touch_;
  int dispatchDepth_ = 0;
};

}  // namespace engine
