/*
 * Builds the part of a main popup that lies between its title and its buttons, by adding pictures
 * and labels to `view.panel`. The functions outside the anonymous namespace are reached through
 * the `addContent` pointers of the table behind `KindOf`; each starts with a picture area, then
 * adds lights and portraits, and ends with the reward box where there is something to promise.
 * Amounts come from the data layer at the moment of drawing, and nothing is granted here: `Fulfil`
 * does that later. Functions that draw the popup's own monster dereference `view.item` unchecked,
 * so their kinds must come with one.
 */
#include "scenes/main/popup/PopupContents.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "data/Rewards.h"
#include "data/Waves.h"
#include "scenes/main/Main.h"
#include "scenes/main/MonsterPictures.h"
#include "scenes/main/battle/BattleLooks.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr float kPortraitScale = 1.5f;

enum class Light { kSteady, kPulsing };

Node& AddPictureArea(Node& panel) {
  return panel.Add(Picture("Pop_Blank.png"),
                   {.at = {panel.Width() / 2, 590}, .anchor = kTopCentre});
}

void AddLight(Node& area, Vec2 position, Light kind) {
  auto& light = area.Add(Picture("Pop_Bright.png"), {.at = position});
  light.Run(Spin(4s));
  if (kind == Light::kPulsing) light.Run(Pulse(1.5f, 2s, 2s));
}

// A picture area with a pulsing light in its middle.
Node& AddLitArea(Node& panel) {
  Node& area = AddPictureArea(panel);
  AddLight(area, area.Middle(), Light::kPulsing);
  return area;
}

// The monster with its badge, moving, and without any glow.
Sprite& AddPlainPortrait(Node& area, const MonsterItem& item, Vec2 position, float scale) {
  // A portrait has its centre at `position`, and its badge and motion belong to the sprite, so
  // both follow when a caller flips or scales it.
  auto& picture = area.Add(MonsterPicture(item, 1),
                           {.at = position, .z = 1, .tag = TAG_MONSTER_SPRITE, .scale = scale});
  Monsters().MakeMonsterNumber(picture, item);
  picture.Run(MonsterLoop(item, 0.5s));
  return picture;
}

Sprite& AddPortrait(Node& area, const MonsterItem& item, Vec2 position, float scale) {
  Sprite& picture = AddPlainPortrait(area, item, position, scale);
  GlowIfEvolved(picture, item);
  return picture;
}

// The usual scale of a portrait, or less if `extent` would then exceed `room`.
float ScaleWithin(float extent, float room) {
  // For a room of 140, a picture 80 wide would take 120 and keeps 1.5, while one 100 wide would
  // take 150 and is drawn at 140 / 100 = 1.4.
  return extent * kPortraitScale > room ? room / extent : kPortraitScale;
}

// Makes the node's colour reach everything on it.
void TintAll(Node& node, Colour colour) {
  // Overwrites whatever tint the children had and reaches only those present now, so it has to run
  // after the last part is attached.
  node.SetTint(colour);
  for (const auto& child : node.Children()) TintAll(*child, colour);
}

// An icon and its text, in the reward box.
struct Figure {
  std::shared_ptr<Node> icon;
  std::string text;
  float fontSize = 28;
};

std::shared_ptr<Node> CoinIcon() { return Picture("coin.png", 0.5f); }

Figure Coins(const Reward& reward) {
  return {CoinIcon(), "+" + NuvrelCommon::TransNumberPostfix(reward.coins)};
}
Figure Gems(const Reward& reward) {
  return {Picture("Gem.png"), fmt::format("+{}", reward.gems), Scaled(28)};
}
Figure Devils(const Reward& reward) {
  return {Picture("Devil.png"), fmt::format("+{}", reward.devils)};
}

Node& AddRewardBox(Node& panel) { return CentreAcross(panel, Picture("Popup_Yeolow_bg.png"), 246); }

void AddFigures(Node& panel, const std::vector<Figure>& figures, float gapBetween = 50) {
  std::vector<RowItem> row;
  for (const auto& [icon, text, fontSize] : figures) {
    // The gap is set on icons alone, so `gapBetween` parts one figure from the next, while a
    // number keeps the default distance from its own icon.
    row.push_back({.node = icon, .gap = gapBetween});
    row.push_back({NumberLabel(text, {.size = fontSize, .colour = kAmountBrown})});
  }
  CentredRow(AddRewardBox(panel), 5, row);
}

// The monster as it is, an arrow, and its evolved look, which is answered.
Sprite& AddEvolution(const PopupView& view, Light light) {
  // Serves both the offer and the announcement. By the time of the announcement `Evolve` has
  // already set `bEvolution`, so `AddPortrait` would not do for the left picture: the plain
  // portrait keeps the old look there in both cases.
  const MonsterItem& item = *view.item;
  Node& area = AddPictureArea(view.panel);
  // This picture is made only to be measured. Both portraits share the one scale, so they differ
  // in look and not in size.
  const float scale = ScaleWithin(MonsterPicture(item, 1)->Width(), 140);
  const Vec2 before{10, area.Height() / 2};
  const Vec2 after{area.Width() - 10, area.Height() / 2};

  AddPlainPortrait(area, item, before, scale);
  CentreIn(area, Picture("RightArrow.png"), {}, 11000).Run(Pulse(1.2f, 1s, 1s));
  AddLight(area, after, light);
  Sprite& evolved = AddPlainPortrait(area, item, after, scale);
  // The effect is put on directly, since in an offer the monster is not yet marked as evolved and
  // `GlowIfEvolved` goes by the item.
  Monsters().EvolutionEffect(evolved, item.nEffectId, false);

  // The same `EvolutionFactor` multiplies the monster's `Value` in `Evolve`, so the promise and
  // the result cannot drift apart.
  const std::string factor = fmt::format("x{}", EvolutionFactor(item.nMonId));
  AddFigures(view.panel,
             {{Picture("icon_stat_life.png"), factor},
              {Picture("icon_stat_attack.png"), factor},
              {CoinIcon(), factor}},
             20);
  return evolved;
}

// The needle sweeps up, trembles at the top and sweeps down.
Action GaugeSweep() {
  // Repeated frame numbers hold the needle still for a moment. The fall ends on frame 1, where the
  // rise begins, so the loop closes without a jump.
  const auto rise = Frames("boosterbar", {1, 2, 3, 4, 5, 6, 7, 7, 8, 8, 8, 8, 8});
  const auto fall = Frames("boosterbar", {8, 8, 7, 7, 6, 5, 4, 3, 2, 1});
  return Forever(Sequence(EaseIn(Animate(rise, 0.1s)), EaseOut(Animate(fall, 0.1s))));
}

// A coin that is dark for the share of the offline window that was not used.
void AddCoinClock(Node& area, double used, double window) {
  const Sprite& coin = CentreIn(area, Picture("coin.png"));
  // With 3600 of 7200 seconds used, half the coin is dark. Time beyond the window is clamped to no
  // shade, and a window of zero skips the division and leaves the coin bright.
  const double unused = window > 0 ? std::clamp(1 - used / window, 0.0, 1.0) : 0;
  // The shade is cut from the coin's own frame, so it has exactly the coin's outline, and its
  // opacity of 200 lets the coin show faintly through.
  auto shade = Make<RadialWipe>(coin.GetFrame(), static_cast<float>(unused),
                                RadialWipe::Turn::kAnticlockwise);
  shade->SetTint(kBlack);
  shade->SetOpacity(200);
  CentreIn(area, std::move(shade), {}, 4000);
}

void AddVerdict(Node& area, bool won) {
  const Colour outline = won ? Colour{100, 0, 0} : Colour{100, 100, 0};
  area.Add(NumberLabel(won ? "WIN" : "LOSE", {.size = Scaled(50), .outline = {outline, 3}}),
           {.at = area.GetSize().At(kTopCentre), .anchor = kTopCentre, .z = 9000});
}

}  // namespace

void AddNewMonster(const PopupView& view) {
  Node& area = AddLitArea(view.panel);
  AddPortrait(area, *view.item, area.Middle(), kPortraitScale).SetFlipped(true);
  const Reward reward = NewMonsterReward(*view.item);
  AddFigures(view.panel, {Coins(reward), Gems(reward)});
}

void AddEvolutionOffer(const PopupView& view) {
  // The tint comes last, on the returned evolved sprite only: it turns into a black silhouette
  // while the monster on the left stays in colour.
  TintAll(AddEvolution(view, Light::kSteady), kBlack);
}

void AddEvolutionDone(const PopupView& view) { AddEvolution(view, Light::kPulsing); }

void AddGradeUp(const PopupView& view) {
  Node& area = AddPictureArea(view.panel);
  const float centre = area.Width() / 2;
  const float height = MonsterPicture(*view.item, 1)->Height();
  const float scale = ScaleWithin(height, 130);
  // The centre is half the drawn height below the area's lower edge, so the portrait's top touches
  // that edge. At a height of 100 the scale is 130 / 100 = 1.3 and the centre lies at -65.
  AddPortrait(area, *view.item, {centre, -height * scale / 2}, scale);

  auto& arrow = area.Add(Picture("RightArrow.png", 0.7f), {.at = {centre, 40}, .z = 11000});
  arrow.SetRotation(-90);
  // The last 0.7 repeats the scale the arrow was made with; the two must be changed together.
  arrow.Run(Pulse(0.8f, 1s, 1s, 0.7f));

  const Vec2 top = area.Middle() + Vec2{0, 30};
  AddLight(area, top, Light::kSteady);
  // `GradeUp` looks up the same `GradeUpOf` when it pays. Without a higher monster only the light
  // is drawn here.
  if (const MonsterItem* offered = GradeUpOf(view.item->nMonId))
    AddPortrait(area, *offered, top, scale);
}

void AddSpeedBoost(const PopupView& view) {
  Node& area = AddLitArea(view.panel);
  auto& gauge = CentreIn(area, Picture("boosterbar1.png"));
  gauge.Run(GaugeSweep()).SetSpeed(2);

  // Level and time are those before the boost; what it adds is told in the reward box below.
  const std::string level = fmt::format("Lv.{} : {}", Progress().nSpeedLevel,
                                        NuvrelCommon::GetTimeStr(Progress().nMaxSpeedTime));
  CentreAcross(area, NumberLabel(level, {.size = 28, .outline = {kBlack, 2}}),
               gauge.Bounds().Top() + 3)
      .Run(Pulse(1.2f, 1s, 1s));

  const std::string promise = fmt::format("{} x2, {} +{}s", Text("speed", "SPEED"),
                                          Text("levelup", "LEVELUP"), kBoostGrowthSeconds);
  CentreIn(AddRewardBox(view.panel), TextLabel(promise, {.size = 26, .colour = kAmountBrown}));
}

void AddOfflineBonus(const PopupView& view) {
  Node& area = AddLitArea(view.panel);
  const int window = Monsters().GetPushTimeForOffline();
  const int counted = Progress().nSecForOffline;
  AddCoinClock(area, counted, window);

  // Whole minutes, rounded down: 5430 counted seconds of 7200 read as 90/120min.
  const std::string minutes = fmt::format("{}/{}min", counted / 60, window / 60);
  CentredRow(area, 5,
             {{Picture("time.png"), 18},
              {NumberLabel(minutes, {.size = 30, .outline = {{0, 0, 100}, 2}}), 15}});
  AddFigures(view.panel, {Coins(OfflineReward())});
}

void AddWaveResult(const PopupView& view) {
  const bool won = view.scene.bBattleWin;
  Node& area = AddPictureArea(view.panel);
  const Vec2 stand = area.Middle() - Vec2{0, 15};
  AddLight(area, stand, Light::kPulsing);
  AddVerdict(area, won);
  if (!won) {
    area.Add(ZombiePicture(ZOMBIE_BOSS), {.at = stand, .z = 1});
  } else if (const MonsterItem* best = Monsters().GetMonsterItem(Progress().nMaxOpenMonster)) {
    // If no item is found for `nMaxOpenMonster`, a won wave shows its light and verdict without a
    // portrait.
    AddPortrait(area, *best, stand, 1.2f).SetFlipped(true);
  }

  // `PayWave` works out its reward from the same count before raising it, so the popup must be
  // built before that payment to show the wave just fought.
  const Reward reward = WaveReward(Progress().bBattleCnt, won);
  AddFigures(view.panel, {Devils(reward), Gems(reward)});
}

}  // namespace grim
