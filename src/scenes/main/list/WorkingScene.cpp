// An open row's little scene: the runner walks to the laser and back while the laser digs up coins.

#include <fmt/core.h>

#include "common/NuvrelCommon.h"
#include "data/Cycle.h"
#include "data/Prices.h"
#include "data/Records.h"
#include "data/RunnerSpeeds.h"
#include "scenes/main/Main.h"
#include "scenes/main/MonsterPictures.h"
#include "scenes/main/list/RowParts.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/ScrollMenu.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr Vec2 kLaserFoot{300, 9};
// The laser, its sand and the spark of its blow lie under the row's buttons, which cover the
// laser while MAX UP shows beside the level-up button.
constexpr int kDiggingZ = 1000;

// Calls `step` of the scene for a node of this row. The kind is looked up each time, because a
// cloud download replaces the records while the old scene still finishes its step.
template <typename Step>
Action CallForRow(Main& scene, Step step, Node& node, const MonsterItem& item) {
  return Call([&scene, step, &node, id = item.nMonId] {
    (scene.*step)(node, *Monsters().GetMonsterItem(id));
  });
}

void AddLane(Main& scene, Node& content, const MonsterItem& item) {
  const auto lane = PictureButton("Boost_btn.png", "Boost_btn.png",
                                  [&scene](Button& sender) { scene.MonsterBoostUp(sender); });
  content.Add(Make<ScrollMenu>(), {.tag = TAG_BOOST_MENU, .opacity = 0})
      .Add(lane, {.at = {0, content.Height() / 2 - 5}, .anchor = kMiddleLeft, .tag = item.nMonId});
}

void AddRunner(Main& scene, Node& content, const MonsterItem& item, float speed) {
  Sprite& runner = PlaceAt(content, MonsterPicture(item, 1), {60, 10}, 1);
  runner.SetTag(TAG_MONSTER_SPRITE);
  GlowIfEvolved(runner, item);
  runner.Run(MonsterLoop(item, 0.5s), TAG_ACT_FRAMES).SetSpeed(speed);
  const Action walk = Sequence(EaseIn(MoveTo({kLaserFoot.x - runner.Width() + 20, 10}, 1s)),
                               EaseOut(MoveTo({20, 10}, 1s)),
                               CallForRow(scene, &Main::MonsterSpeedControll, runner, item));
  runner.Run(Forever(walk), TAG_ACT_WALK).SetSpeed(speed);
}

// Four lasers serve three kinds each, in turn.
Node& AddLaser(Node& content, const MonsterItem& item) {
  const std::string stem = fmt::format("lazer{}_", (TurnOf(item.nMonId, 12) - 1) / 3 + 1);
  auto& laser =
      content.Add(Picture(stem + "0.png"),
                  {.at = kLaserFoot, .anchor = kBottomCentre, .z = kDiggingZ, .tag = TAG_LASER});
  laser.Run(FrameLoop(Frames(stem, 0, 15), 0.0625s));
  return laser;
}

Node& AddSand(Node& content, const MonsterItem& item) {
  auto& sand =
      content.Add(Picture("sand.png"), {.at = kLaserFoot, .anchor = kBottomCentre, .z = kDiggingZ});
  sand.Add(Picture("coin_small.png"),
           {.anchor = kBottomCentre, .z = 11000, .tag = TAG_DIG_COIN, .opacity = 0});
  sand.Add(NumberLabel("+" + NuvrelCommon::TransNumberPostfix(AttackOf(item)),
                       {.size = 14, .outline = {kBlack, 1}}),
           {.anchor = kBottomCentre, .tag = TAG_DIG_LABEL, .opacity = 0});
  return sand;
}

void AddSpark(Node& content) {
  auto& spark = content.Add(Picture("touch_effect1.png"),
                            {.z = kDiggingZ, .tag = TAG_TOUCH_EFFECT, .opacity = 0});
  spark.SetRotation(static_cast<float>(NuvrelCommon::GetRandom(0, 360)));
  spark.Run(FrameLoop(Frames("touch_effect", 1, 2), 0.1s));
}

// Two seconds: the runner's blow lands, the laser swings, and the coins come.
Action DigCycle(Main& scene, Node& content, Node& sand, const MonsterItem& item) {
  const float swing =
      static_cast<float>(TurnOf(item.nMonId, 9)) * 0.6f * (item.bEvolution ? 1.2f : 1) + 3;
  const auto sway = [](float degrees, Seconds eachWay) {
    return Sequence(EaseOut(RotateBy(degrees, eachWay)), EaseIn(RotateBy(-degrees, eachWay)));
  };
  return Forever(Sequence(Wait(0.84s), CallForRow(scene, &Main::CrashAni, content, item),
                          Wait(0.16s), sway(swing, 0.25s),
                          CallForRow(scene, &Main::GetExpCoin, sand, item), sway(-swing / 3, 0.15s),
                          Wait(0.2s)));
}

void AddBoostBar(Node& content, float speed, int opacity) {
  const auto filling = Frames("boosterbar", {1, 2, 3, 4, 5, 6, 7, 7, 8, 8});
  const Action sweep = Sequence(EaseIn(Animate(filling, 0.1s)),
                                EaseOut(Animate({filling.rbegin(), filling.rend()}, 0.1s)));
  content
      .Add(Picture("boosterbar1.png", 0.7f), {.at = {-10, content.Height() / 2 - 5},
                                              .anchor = kMiddleLeft,
                                              .tag = TAG_BOOST_BAR,
                                              .opacity = opacity})
      .Run(Forever(sweep), TAG_ACT_BOOST_BAR)
      .SetSpeed(speed);
}

}  // namespace

void AddWorkingScene(Main& scene, Node& content, MonsterItem& item) {
  const bool boosted = Progress().bSpeedUp;
  const float speed = RunnerSpeeds(item.nMonId).starting + (boosted ? RunnerSpeeds::kBoost : 0);
  if (boosted) item.bSpeedBoost = true;

  AddLane(scene, content, item);
  AddRunner(scene, content, item, speed);
  Node& laser = AddLaser(content, item);
  Node& sand = AddSand(content, item);
  AddSpark(content);
  laser.Run(DigCycle(scene, content, sand, item), TAG_ACT_DIG).SetSpeed(speed);
  AddBoostBar(content, speed, boosted ? 200 : 0);
}

}  // namespace grim
