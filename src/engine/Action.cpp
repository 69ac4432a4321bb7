/*
 * Changes nodes over time by handing every motion an absolute time instead of a step. A `Playback`
 * adds up the steps in `Advance` and seeks its action; a composite motion turns that time into its
 * children's own times; a `Tween` or `AnimateMotion` at the bottom writes to the node. `Start`
 * must come before the first `Seek` and again before each new round, since it resets progress and
 * reads the node. A callback can end the playback in the middle of a seek, so the composites check
 * `IsOver` after each child.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <numbers>

#include "engine/Sprite.h"

namespace engine {

// The working inside an `Action`. It is told how far its own clock has come, and catches up.
class Motion {
 public:
  // `duration` may be infinite, but not negative: parents add it up to place what follows.
  explicit Motion(double duration) : duration_(duration) {}
  virtual ~Motion() = default;

  double Duration() const { return duration_; }
  // Copies progress along with the settings; a later `Start` wipes the progress.
  virtual std::unique_ptr<Motion> Clone() const = 0;
  // Sets the clock back to 0 and takes the starting values from the node.
  virtual void Start(Node& node) = 0;
  // `time` is in seconds since the start. Only an elastic ease takes it past the duration.
  virtual void Seek(Playback& playback, double time) = 0;

 private:
  double duration_;
};

namespace {

// No finite time reaches it, so `HasEnded` stays false for an endless action.
constexpr double kEndless = std::numeric_limits<double>::infinity();
// Sixty steps of a sixtieth must make a second, whichever way the sum is rounded.
constexpr double kSlack = 1e-7;

// An action of no length has ended at time 0 already, which is why `Call` fires on the first seek
// that reaches it.
bool HasEnded(const Action& action, double time) { return time >= action->Duration() - kSlack; }

// An ended action is sought at exactly its duration, so that it lands on its final value: time
// 0.53 on an action of 0.5 seconds seeks 0.5. The lower bound is needed because an action may end
// up to `kSlack` early, and its successor then sees a time just below 0.
void SeekWithin(Action& action, Playback& playback, double time) {
  action->Seek(playback, HasEnded(action, time) ? action->Duration() : std::max(time, 0.0));
}

template <typename Self>
class Cloneable : public Motion {
 public:
  using Motion::Motion;
  // `Self` must be the deriving class itself, or the cast is invalid. Actions held as members are
  // cloned in turn by `Action`'s copy constructor.
  std::unique_ptr<Motion> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

template <typename Kind, typename... Args>
Action MakeAction(Args&&... arguments) {
  return Action(std::make_unique<Kind>(std::forward<Args>(arguments)...));
}

class SequenceMotion : public Cloneable<SequenceMotion> {
 public:
  SequenceMotion(double duration, std::vector<Action> actions)
      : Cloneable(duration), actions_(std::move(actions)) {}

  // Starts the first action only. The others start when their turn comes, so that they read the
  // node as their predecessors left it.
  void Start(Node& node) override {
    current_ = 0;
    currentBegan_ = 0;
    if (!actions_.empty()) actions_.front()->Start(node);
  }

  void Seek(Playback& playback, double time) override {
    // One seek may finish several actions. With lengths 0.5 and 1, time 0.6 completes the first,
    // starts the second and seeks it to 0.1. Once `current_` is past the end, further seeks do
    // nothing.
    while (current_ < actions_.size()) {
      Action& action = actions_[current_];
      SeekWithin(action, playback, time - currentBegan_);
      if (playback.IsOver() || !HasEnded(action, time - currentBegan_)) return;
      // Adds the nominal length, not the time at which the end was noticed; otherwise the
      // overshoot would be lost and the sequence would drift.
      currentBegan_ += action->Duration();
      if (++current_ < actions_.size()) actions_[current_]->Start(playback.Target());
    }
  }

 private:
  std::vector<Action> actions_;
  std::size_t current_ = 0;
  double currentBegan_ = 0;
};

class TogetherMotion : public Cloneable<TogetherMotion> {
 public:
  TogetherMotion(double duration, std::vector<Action> actions)
      : Cloneable(duration), actions_(std::move(actions)) {}

  void Start(Node& node) override {
    // With no previous time nothing counts as ended, so that actions of no length get their one
    // seek.
    previous_.reset();
    for (Action& action : actions_) action->Start(node);
  }

  void Seek(Playback& playback, double time) override {
    for (Action& action : actions_) {
      // Skips an action that the last seek already brought to its end. With lengths 0.2 and 1, a
      // seek to 0.3 finishes the first, and a seek to 0.4 leaves it alone; without this its
      // callbacks would fire again.
      if (previous_ && HasEnded(action, *previous_)) continue;
      SeekWithin(action, playback, time);
      if (playback.IsOver()) return;
    }
    previous_ = time;
  }

 private:
  std::vector<Action> actions_;
  std::optional<double> previous_;
};

class RepeatMotion : public Cloneable<RepeatMotion> {
 public:
  // The base is initialised before `action_`, so the duration is read before the action is moved
  // away. `times` is a double so that it can be infinite.
  RepeatMotion(double times, Action action)
      : Cloneable(times * action->Duration()), action_(std::move(action)), times_(times) {}

  void Start(Node& node) override {
    rounds_ = 0;
    roundBegan_ = 0;
    action_->Start(node);
  }

  void Seek(Playback& playback, double time) override {
    // Goes through as many rounds as `time` covers; three rounds of a `Call` all fire in one seek.
    while (rounds_ < times_) {
      SeekWithin(action_, playback, time - roundBegan_);
      if (playback.IsOver() || !HasEnded(action_, time - roundBegan_)) return;
      rounds_ += 1;
      // Multiplied rather than summed, so that rounding errors do not pile up over many rounds.
      roundBegan_ = rounds_ * action_->Duration();
      // A fresh start lets each round work from the node as it now is: a repeated `MoveBy` goes
      // further each time.
      if (rounds_ < times_) action_->Start(playback.Target());
    }
  }

 private:
  Action action_;
  double times_;
  double rounds_ = 0;
  double roundBegan_ = 0;
};

// A change over a fixed time. `begin(node)` gives a value that `apply(node, value, share)` works
// from; `share` runs from 0 to 1.
template <typename Begin, typename Apply>
class Tween : public Cloneable<Tween<Begin, Apply>> {
 public:
  // Negative durations count as 0.
  Tween(Seconds duration, Begin begin, Apply apply)
      : Cloneable<Tween>(std::max(duration.count(), 0.0)),
        begin_(std::move(begin)),
        apply_(std::move(apply)) {}

  void Start(Node& node) override { value_ = begin_(node); }

  // A tween of no length goes straight to share 1 and avoids dividing by 0. With an endless one
  // the share stays 0.
  void Seek(Playback& playback, double time) override {
    const double duration = this->Duration();
    apply_(playback.Target(), value_, duration > 0 ? static_cast<float>(time / duration) : 1.f);
  }

 private:
  Begin begin_;
  Apply apply_;
  // Belongs to the current run. `apply_` gets it by reference and may keep its own progress in it.
  std::invoke_result_t<Begin, Node&> value_{};
};

template <typename Begin, typename Apply>
Action MakeTween(Seconds duration, Begin begin, Apply apply) {
  return MakeAction<Tween<Begin, Apply>>(duration, std::move(begin), std::move(apply));
}

// A move in one arc. It adds only what it has not added yet, leaving other moves their share.
template <typename OffsetFor>
Action Displace(Seconds duration, float height, OffsetFor offsetFor) {
  // `offset` is the whole way; `added` is the part already put into the node's position.
  struct Progress {
    Vec2 offset;
    Vec2 added;
  };
  return MakeTween(
      duration, [offsetFor](Node& node) { return Progress{offsetFor(node)}; },
      [height](Node& node, Progress& progress, float share) {
        // The arc term is 0 at both ends and peaks at `height` halfway. For an offset of {100, 0}
        // and height 40, share 0.25 is due {25, 30} and share 0.5 is due {50, 40}, so the second
        // seek adds {25, 10}.
        const Vec2 due = progress.offset * share + Vec2{0, height * 4 * share * (1 - share)};
        node.SetPosition(node.Position() + (due - progress.added));
        progress.added = due;
      });
}

// Adding 0.5 before the cut rounds to the nearest: from 0 to 255 at share 0.5 gives 128. The clamp
// is needed when an elastic ease takes the share past 1, since 255 * 1.1 does not fit a byte.
std::uint8_t Blend(int from, int to, float share) {
  const float value = static_cast<float>(from) + static_cast<float>(to - from) * share;
  return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
}

// Needs at least one frame and a positive `perFrame`, which `Animate` sees to: the last index and
// the division rely on them.
class AnimateMotion : public Cloneable<AnimateMotion> {
 public:
  AnimateMotion(std::vector<FramePtr> frames, double perFrame)
      : Cloneable(perFrame * static_cast<double>(frames.size())),
        frames_(std::move(frames)),
        perFrame_(perFrame) {}

  void Start(Node& node) override {
    // The cast throws `std::bad_cast` if the node is not a sprite.
    if (!sprite_) sprite_ = &dynamic_cast<Sprite&>(node);
    // One past the last index matches no frame, so the first seek of every round sets its frame.
    shown_ = frames_.size();
  }

  void Seek(Playback&, double time) override {
    // The slack counters rounding: 0.3 / 0.1 comes out just below 3 and would show frame 2. The
    // bound keeps the last frame at the very end, where five frames of 0.1 seconds would give
    // index 5.
    const auto due =
        std::min(static_cast<std::size_t>((time + kSlack) / perFrame_), frames_.size() - 1);
    if (due == shown_) return;
    shown_ = due;
    sprite_->SetFrame(frames_[due]);
  }

 private:
  std::vector<FramePtr> frames_;
  double perFrame_;
  Sprite* sprite_ = nullptr;
  std::size_t shown_ = 0;
};

template <typename Curve>
class EaseMotion : public Cloneable<EaseMotion<Curve>> {
 public:
  EaseMotion(Action action, Curve curve)
      : Cloneable<EaseMotion>(action->Duration()), action_(std::move(action)), curve_(curve) {
    // With an infinite duration, `Seek` would multiply infinity by 0 and pass on a time that is
    // not a number.
    assert(std::isfinite(this->Duration()));
  }

  void Start(Node& node) override { action_->Start(node); }

  // Calls the inner `Seek` directly, because `SeekWithin` would cut off an elastic overshoot. The
  // end is passed on exactly, whatever the curve gives there.
  void Seek(Playback& playback, double time) override {
    const double duration = this->Duration();
    action_->Seek(playback, time >= duration ? duration : duration * curve_(time / duration));
  }

 private:
  Action action_;
  Curve curve_;
};

template <typename Curve>
Action Ease(Action action, Curve curve) {
  return MakeAction<EaseMotion<Curve>>(std::move(action), curve);
}

// A tween stores what `begin` returns, and void cannot be stored, so a bool fills the place.
constexpr auto kNothingToBegin = [](Node&) { return false; };

}  // namespace

Action::Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
// `other` must still hold its motion; one that was moved from has none to clone.
Action::Action(const Action& other) : motion_(other->Clone()) {}
// Defaulted here and not in the header, because destroying a `unique_ptr<Motion>` needs the
// complete type.
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taking `other` by value serves both copying and moving, and makes self-assignment harmless.
Action& Action::operator=(Action other) noexcept {
  motion_ = std::move(other.motion_);
  return *this;
}

Playback::Playback(Node& node, Action action, int tag)
    : node_(node), action_(std::move(action)), tag_(tag) {}

// The action starts on the first step, not on construction, so it reads the node as it is then.
// Callbacks run inside the seek, and members are read after it, so the playback must stay alive
// until this returns.
void Playback::Advance(Seconds step) {
  if (!started_) {
    started_ = true;
    action_->Start(node_);
  }
  // Speed scales only the new step, so changing it never makes the node jump.
  time_ += step.count() * speed_;
  SeekWithin(action_, *this, time_);
  if (HasEnded(action_, time_)) over_ = true;
}

// If one action is endless, the sum is too, and those after it are never reached.
Action Sequence(std::vector<Action> actions) {
  double duration = 0;
  for (const Action& action : actions) duration += action->Duration();
  return MakeAction<SequenceMotion>(duration, std::move(actions));
}

Action Together(std::vector<Action> actions) {
  double duration = 0;
  for (const Action& action : actions) duration = std::max(duration, action->Duration());
  return MakeAction<TogetherMotion>(duration, std::move(actions));
}

Action Repeat(int times, Action action) {
  if (times <= 0) return Wait(0s);
  return MakeAction<RepeatMotion>(times, std::move(action));
}

Action Forever(Action action) {
  // Rounds that take no time would never let the step end.
  if (HasEnded(action, 0)) return action;
  return MakeAction<RepeatMotion>(kEndless, std::move(action));
}

// A wait is nothing but its length, which its parent measures.
Action Wait(Seconds duration) {
  return MakeTween(duration, kNothingToBegin, [](Node&, bool, float) {});
}

Action Call(std::function<void()> callback) {
  return MakeTween(0s, kNothingToBegin,
                   [callback = std::move(callback)](Node&, bool, float) { callback(); });
}

Action CallOn(std::function<void(Node&)> callback) {
  return MakeTween(0s, kNothingToBegin,
                   [callback = std::move(callback)](Node& node, bool, float) { callback(node); });
}

Action RemoveSelf() {
  return MakeTween(0s, kNothingToBegin, [](Node& node, bool, float) { node.Remove(); });
}

Action After(Seconds delay, std::function<void()> callback) {
  return Sequence(Wait(delay), Call(std::move(callback)));
}

// The first call comes after one interval. A step of 0.35 seconds with an interval of 0.1 makes
// three calls.
Action Every(Seconds interval, std::function<void()> callback) {
  return Forever(After(interval, std::move(callback)));
}

// The tween never ends, so its function runs on every seek until the playback is stopped. It
// cannot be eased, as an ease needs a finite duration.
Action EveryStep(std::function<void()> callback) {
  return MakeTween(Seconds(kEndless), kNothingToBegin,
                   [callback = std::move(callback)](Node&, bool, float) { callback(); });
}

Action MoveBy(Vec2 offset, Seconds duration) { return JumpBy(offset, 0, duration); }

// The way is measured once, at the start. A `MoveBy` running alongside shifts the end point by its
// own offset.
Action MoveTo(Vec2 position, Seconds duration) {
  return Displace(duration, 0, [position](Node& node) { return position - node.Position(); });
}

Action JumpBy(Vec2 offset, float height, Seconds duration) {
  return Displace(duration, height, [offset](Node&) { return offset; });
}

Action RotateBy(float degreesClockwise, Seconds duration) {
  // Dropping whole turns keeps the angle small under `Forever`: 350 plus 90 ends at 440, and the
  // next round begins at 80.
  return MakeTween(
      duration, [](Node& node) { return std::fmod(node.Rotation(), 360.f); },
      [degreesClockwise](Node& node, float from, float share) {
        node.SetRotation(from + degreesClockwise * share);
      });
}

Action ScaleTo(float scale, Seconds duration) { return ScaleTo({scale, scale}, duration); }

Action ScaleTo(Vec2 scale, Seconds duration) {
  return MakeTween(
      duration, [](Node& node) { return node.Scale(); },
      [scale](Node& node, Vec2 from, float share) {
        node.SetScale(from * (1 - share) + scale * share);
      });
}

Action FadeTo(int opacity, Seconds duration) {
  return MakeTween(
      duration, [](Node& node) { return node.Opacity(); },
      [opacity](Node& node, int from, float share) {
        node.SetOpacity(Blend(from, opacity, share));
      });
}

Action FadeIn(Seconds duration) { return FadeTo(kOpaque, duration); }
Action FadeOut(Seconds duration) { return FadeTo(0, duration); }

Action TintTo(Colour colour, Seconds duration) {
  return MakeTween(
      duration, [](Node& node) { return node.Tint(); },
      [colour](Node& node, Colour from, float share) {
        node.SetTint({Blend(from.r, colour.r, share), Blend(from.g, colour.g, share),
                      Blend(from.b, colour.b, share)});
      });
}

Action Animate(std::vector<FramePtr> frames, Seconds perFrame) {
  // The negated test also turns away a `perFrame` that is not a number.
  if (frames.empty() || !(perFrame > 0s)) return Wait(0s);
  return MakeAction<AnimateMotion>(std::move(frames), perFrame.count());
}

// At rate 2, half the time gives a quarter of the way.
Action EaseIn(Action action, float rate) {
  return Ease(std::move(action),
              [rate](double t) { return rate == 2 ? t * t : std::pow(t, double{rate}); });
}

// At rate 2, a quarter of the time gives half of the way.
Action EaseOut(Action action, float rate) {
  return Ease(std::move(action),
              [rate](double t) { return rate == 2 ? std::sqrt(t) : std::pow(t, 1.0 / rate); });
}

// `period` is the length of one swing as a share of the duration, and must not be 0. With 0.4, t =
// 0.2 gives 1 + 2^-2 = 1.25, a quarter past the goal; the swings then die down.
Action ElasticOut(Action action, float period) {
  return Ease(std::move(action), [period](double t) {
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
  });
}

}  // namespace engine
