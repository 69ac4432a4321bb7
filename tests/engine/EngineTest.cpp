/*
 * Drives a running engine by hand and counts the steps that its first scene takes. Time goes in
 * either as raw frame lengths through `Advance` or as whole steps through the rig, so no test
 * waits for a real clock. The count, the noted events and the application's hooks then show what
 * ran, and in which order.
 */
#include "engine/Dialog.h"
#include "engine/EngineFixture.h"
#include "engine/NodeRef.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameLoop : public EngineFixture {
 protected:
  FrameLoop() {
    // The counter is an action of the first scene, so it stands still while that scene is paused
    // and ends with it.
    Root().Run(EveryStep([this] { ++steps; }));
  }

  int steps = 0;
};

TEST_F(FrameLoop, TheGameTakesSixtyStepsASecondOnAnyDisplay) {
  for (const int rate : {24, 60, 75, 144}) {
    steps = 0;
    // At 24 Hz a frame is worth two and a half steps: 240 frames make 600 only if the half left
    // over carries into the next frame.
    for (int frame = 0; frame < 10 * rate; ++frame) engine.Advance(Seconds(1.0 / rate));
    EXPECT_EQ(steps, 600) << "at " << rate << " Hz";
  }
}

TEST_F(FrameLoop, ALongStallIsNotReplayed) {
  engine.Advance(1h);
  engine.Advance(0s);
  EXPECT_THAT(steps, testing::AllOf(testing::Gt(1), testing::Le(10)));
}

TEST_F(FrameLoop, PausingStopsActionsButNotRepliesOrAChangeOfScene) {
  engine.Pause();
  rig.GetHttp().Send({.onReply = [&](const HttpReply&) { events.emplace_back("reply"); }});
  const auto next = Make<Scene>();
  next->Run(Call(Note("action")));
  rig.Step();
  engine.RunScene(next);
  rig.Step();
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(engine.RunningScene(), next.get());
  EXPECT_THAT(events, ElementsAre("reply"));

  engine.Resume();
  rig.Step();
  EXPECT_THAT(events, ElementsAre("reply", "action"));
}

TEST_F(FrameLoop, OnlyTheOverlayMovesWhileItIsStopped) {
  engine.Overlay().Run(After(1s, [&] { engine.StartFrameLoop(); }));
  engine.StopFrameLoop();
  rig.Step(59);
  EXPECT_EQ(steps, 0);
  rig.Step(2);
  // The timer ends in the 60th step, and the scene already moves in that same step: the 60th and
  // 61st make two.
  EXPECT_EQ(steps, 2);
}

TEST_F(FrameLoop, ASceneThatReplacesItselfLivesToTheEndOfTheStep) {
  const NodeRef<Scene> old = &Root();
  old->Run(Sequence(Call([&] { engine.RunScene(Make<Scene>()); }),
                    Call([&] { events.emplace_back(old->IsOnStage() ? "on stage" : "off"); })));
  rig.Step(3);
  EXPECT_THAT(events, ElementsAre("on stage"));
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_EQ(steps, 1);
}

TEST_F(FrameLoop, TheGameIsInTheBackgroundUntilTheLastReasonEnds) {
  const std::pair<Absence, Absence> endings[] = {{Absence::kHidden, Absence::kCovered},
                                                 {Absence::kCovered, Absence::kHidden}};
  for (const auto& [first, last] : endings) {
    application.hooks.clear();
    engine.EnterBackground(Absence::kCovered);
    engine.EnterBackground(Absence::kHidden);
    engine.EnterForeground(first);
    // Ending a reason twice must not use up the other one, so reasons cannot simply be counted.
    engine.EnterForeground(first);
    EXPECT_THAT(application.hooks, ElementsAre("background"));
    engine.EnterForeground(last);
    engine.EnterForeground(last);
    EXPECT_THAT(application.hooks, ElementsAre("background", "foreground"));
  }
}

TEST_F(FrameLoop, AMessageBoxBlocksNothingAndOutlivesTheScene) {
  engine.ShowMessageBox("Text", "Title");
  rig.Step(3);
  EXPECT_EQ(steps, 3);
  engine.RunScene(Make<Scene>());
  rig.Step();
  EXPECT_EQ(engine.Overlay().Children().size(), 1U);
  rig.Back();
  EXPECT_THAT(engine.Overlay().Children(), IsEmpty());
}

}  // namespace
}  // namespace engine
