#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/NodeRef.h"

namespace engine {

// Brings one tree of nodes to life: advances its actions and hands it input, front to back.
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

 private:
  friend class Node;
  class Dispatch;

  void Enlist(Node& node);
  void Dismiss(Node& node);
  // Closes the gaps in the list and notes which actions take part in the coming step.
  void RollCall();
  // Keeps a removed node in memory until the running dispatch is over.
  void Retire(std::shared_ptr<Node> node);
  // Offers an event to the visible nodes, front to back, until one takes it.
  bool Offer(const std::function<bool(Node&)>& takes);
  void TellHolders(std::vector<NodeRef<Node>> holders, void (Node::*event)(const Touch&));

  std::shared_ptr<Node> root_;
  std::vector<Node*> acting_;  // Nodes with actions; null where one has left since the last step.
  std::vector<std::shared_ptr<Node>> retired_;
  std::vector<NodeRef<Node>> touchHolders_;
  Touch touch_;
  int dispatchDepth_ = 0;
};

}  // namespace engine
