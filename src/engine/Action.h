#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/Geometry.h"
#include "engine/Time.h"

namespace engine {

class Motion;
class Node;

// Something that happens to a node over time. Actions are values: they compose and copy freely, and
// do nothing until `Node::Run` is given one.
class Action {
 public:
  explicit Action(std::unique_ptr<Motion> motion);
  Action(const Action& other);
  Action(Action&& other) noexcept;
  Action& operator=(Action other) noexcept;
  ~Action();

  Motion* operator->() const { return motion_.get(); }

 private:
  std::unique_ptr<Motion> motion_;
};

// An action at work on a node. Its speed can change in flight.
class Playback {
 public:
  Playback(Node& node, Action action, int tag);

  Node& Target() const { return node_; }
  int Tag() const { return tag_; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Ends it where it stands; callbacks that were still to come never run.
  void Stop() { over_ = true; }
  bool IsOver() const { return over_; }

 private:
  friend class Node;
  void Advance(Seconds step);

  Node& node_;
  Action action_;
  double time_ = 0;
  int tag_;
  float speed_ = 1;
  bool started_ = false;
  bool over_ = false;
};

// Composing. Left-over time carries forward, and each callback fires exactly once, in order, even
// when one step crosses several.
Action Sequence(std::vector<Action> actions);
Action Together(std::vector<Action> actions);
Action Repeat(int times, Action action);
Action Forever(Action action);

// Gathers actions without copying them, as a braced list would.
template <typename... Actions>
std::vector<Action> ListOf(Actions... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}
template <typename... More>
Action Sequence(Action first, More... more) {
  return Sequence(ListOf(std::move(first), std::move(more)...));
}
template <typename... More>
Action Together(Action first, More... more) {
  return Together(ListOf(std::move(first), std::move(more)...));
}

// Waiting and calling. A callback may remove any node and stop or start any action.
Action Wait(Seconds duration);
Action Call(std::function<void()> callback);
// The same, given the node that runs it.
Action CallOn(std::function<void(Node&)> callback);
Action RemoveSelf();

// Timers are actions too: they run while their node is on the stage and stop by tag.
Action After(Seconds delay, std::function<void()> callback);
Action Every(Seconds interval, std::function<void()> callback);
Action EveryStep(std::function<void()> callback);

// Moves and jumps add their displacement, so that several can run on one node at once.
Action MoveBy(Vec2 offset, Seconds duration);
Action MoveTo(Vec2 position, Seconds duration);
Action JumpBy(Vec2 offset, float height, Seconds duration);
Action RotateBy(float degreesClockwise, Seconds duration);

// These start from the node's value at the time.
Action ScaleTo(float scale, Seconds duration);
Action ScaleTo(Vec2 scale, Seconds duration);
Action FadeTo(int opacity, Seconds duration);
Action FadeIn(Seconds duration);
Action FadeOut(Seconds duration);
Action TintTo(Colour colour, Seconds duration);

// Shows the frames on a sprite, one after the other.
Action Animate(std::vector<FramePtr> frames, Seconds perFrame);

// Bending the time of an action that ends. In: time to the power `rate`; out: to 1 / `rate`.
Action EaseIn(Action action, float rate = 2);
Action EaseOut(Action action, float rate = 2);
Action ElasticOut(Action action, float period);

}  // namespace engine
