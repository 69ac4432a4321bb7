/*
 * Runs actions on a node that is already on the stage and moves time on in the rig's fixed steps,
 * sixty to a second. Results are read from the node's properties or from `events`, to which the
 * callbacks made by `Note` add their names. The later tests change the tree or the list of actions
 * from inside a callback, while the update is still going through them.
 */
#include "engine/EngineFixture.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public EngineFixture {
 protected:
  Node& node = Root().Add(Make<Node>());
};

// A round takes 0.13 s, so 13 s hold 100 rounds at speed 1 and 4700 at speed 47. The call comes
// 0.02 s before the end of its round, which keeps rounding at the final moment from changing the
// count.
TEST_F(Actions, ALoopLosesNoTimeAtAnySpeed) {
  // A round is no whole number of steps, and at the top speed a step crosses dozens of them.
  for (const float speed : {0.5f, 1.f, 3.f, 47.f, 1000.f}) {
    int rounds = 0;
    node.Run(Forever(Sequence(Wait(0.11s), Call([&] { ++rounds; }), Wait(0.02s)))).SetSpeed(speed);
    rig.Run(13s);
    EXPECT_EQ(rounds, static_cast<int>(100 * speed)) << "at speed " << speed;
    // The loop holds a reference to this pass's `rounds`, so it must not run on into the next
    // pass.
    node.StopAllActions();
  }
}

// At speed 1000 a step covers over 16 s, while both rounds together take 4 s. Each round moves the
// node by 5, hence 10 at the end.
TEST_F(Actions, OneStepFiresEveryCallbackThatItCrossesOnceAndInOrder) {
  const auto round = Sequence(Call(Note("a")), Together(After(1s, Note("b")), MoveBy({5, 0}, 2s)));
  node.Run(Sequence(Repeat(2, round), Call(Note("end")))).SetSpeed(1000);
  rig.Step();
  EXPECT_THAT(events, ElementsAre("a", "b", "a", "b", "end"));
  rig.Step(5);
  EXPECT_EQ(events.size(), 5U);
  EXPECT_THAT(node.Position(), IsAt(10, 0));
}

TEST_F(Actions, TheSpeedChangesInFlightAndIsFoundByTag) {
  node.Run(MoveBy({100, 0}, 10s), 7);
  rig.Run(1s);
  // The first second covers 10 points and the next, at four times the speed, 40. The other 50 take
  // 1.25 s, so after two more seconds the action has ended and its tag finds nothing.
  node.FindAction(7)->SetSpeed(4);
  rig.Run(1s);
  EXPECT_THAT(node.Position(), IsAt(50, 0));
  rig.Run(2s);
  EXPECT_EQ(node.FindAction(7), nullptr);
}

TEST_F(Actions, MovesAndJumpsAddUp) {
  node.Run(MoveBy({100, 0}, 1s));
  node.Run(JumpBy({0, 20}, 30, 1s));
  rig.Run(0.5s);
  // Halfway the jump adds 10 of its 20 points plus its full height of 30. Both actions add to the
  // position, so neither overwrites the other.
  EXPECT_THAT(node.Position(), IsAt(50, 40));
  rig.Run(1s);
  EXPECT_THAT(node.Position(), IsAt(100, 20));
}

TEST_F(Actions, EachTweenStartsFromWhereTheLastOneLeftOff) {
  node.Run(Sequence(Together(ScaleTo(3, 1s), FadeTo(100, 1s), TintTo({0, 100, 200}, 1s)),
                    Together(ScaleTo(1, 1s), FadeOut(1s), TintTo({200, 100, 0}, 1s))));
  // This is the middle of the second group: scale from 3 to 1 gives 2, opacity from 100 to 0 gives
  // 50. The start values must therefore be read when a tween begins, not when it is built.
  rig.Run(1.5s);
  EXPECT_THAT(node.Scale(), IsAt(2, 2));
  EXPECT_EQ(node.Opacity(), 50);
  EXPECT_EQ(node.Tint(), (Colour{100, 100, 100}));
}

TEST_F(Actions, EasesBendTheWayAndStillArrive) {
  const Action move = MoveBy({100, 0}, 1s);
  // At a quarter of the time, easing in gives 0.25 squared and easing out its square root. The
  // elastic one is already past its goal and has to come back.
  const std::pair<Action, float> afterAQuarter[] = {
      {EaseIn(move), 6.25f}, {EaseOut(move), 50.f}, {ElasticOut(move, 0.5f), 117.68f}};
  for (const auto& [action, x] : afterAQuarter) {
    node.SetPosition({});
    node.Run(action);
    rig.Run(0.25s);
    EXPECT_THAT(node.Position(), IsAt(x, 0));
    rig.Run(1s);
    EXPECT_THAT(node.Position(), IsAt(100, 0));
  }
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTime) {
  WritePng("1.png", 2, 2);
  WritePng("2.png", 8, 8);
  auto& sprite = node.Add(Make<Sprite>(nullptr));
  sprite.Run(Forever(Animate({assets.FindFrame("1.png"), assets.FindFrame("2.png")}, 0.1s)));
  // Half a frame's time puts the checks in the middle of a frame, at 0.05, 0.15 and 0.25 s, away
  // from the changes.
  rig.Run(0.05s);
  for (const std::string name : {"1.png", "2.png", "1.png"}) {
    EXPECT_EQ(sprite.GetFrame()->name, name);
    rig.Run(0.1s);
  }
  // By now it is 0.35 s and the second picture shows: 8 pixels make 4 points, so the size follows
  // the frame.
  EXPECT_EQ(sprite.GetSize(), (Size{4, 4}));
}

TEST_F(Actions, ALoopThatTakesNoTimeDoesNotHang) {
  node.Run(Forever(Call(Note("once"))));
  rig.Step(3);
  EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(Actions, ACallbackMayRemoveItsOwnAncestor) {
  Node& child = node.Add(Make<Node>());
  const NodeRef<Node> watched = &child;
  child.Run(Sequence(Call([&] {
                       // This takes the node whose action is running off the stage with its
                       // parent. The child must stay valid until the callback returns, yet nothing
                       // more in that branch may run, neither the rest of this sequence nor the
                       // sibling.
                       node.Remove();
                       child.SetTag(1);  // Still in memory.
                     }),
                     Call(Note("rest of the sequence"))));
  child.Run(Call(Note("other action")));
  node.Add(Make<Node>()).Run(Call(Note("sibling")));
  Root().Run(Call(Note("bystander")));
  rig.Step(2);
  EXPECT_THAT(events, ElementsAre("bystander"));
  EXPECT_EQ(watched.Get(), nullptr);
}

TEST_F(Actions, ACallbackMayReplaceTheLoopThatCalledIt) {
  // One step spans some sixteen rounds of this loop, but it stops itself in the first. The fifty
  // moves are added while the actions are being updated and must wait for the next step, so the
  // node is still at 0 after this one.
  node.Run(Every(0.001s, [&] {
    events.emplace_back("loop");
    node.StopAllActions();
    for (int i = 0; i < 50; ++i) node.Run(MoveBy({1, 0}, 0s));
  }));
  rig.Step();
  EXPECT_THAT(events, ElementsAre("loop"));
  EXPECT_THAT(node.Position(), IsAt(0, 0));
  rig.Step();
  EXPECT_THAT(node.Position(), IsAt(50, 0));
}

TEST_F(Actions, TheyWaitUntilTheirNodeIsOnTheStage) {
  const auto waiting = Make<Node>();
  // The two seconds off the stage do not count: the wait starts when the node is added and ends
  // with the sixtieth step after that.
  waiting->Run(After(1s, Note("due")));
  rig.Run(2s);
  node.Add(waiting);
  rig.Step(59);
  EXPECT_THAT(events, IsEmpty());
  rig.Step();
  EXPECT_THAT(events, ElementsAre("due"));
}

}  // namespace
}  // namespace engine
