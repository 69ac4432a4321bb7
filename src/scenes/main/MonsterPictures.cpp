// Every picture of a monster, a badge, a glow or a gift is built here.

#include "scenes/main/MonsterPictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "common/NuvrelCommon.h"
#include "data/Cycle.h"
#include "data/MonsterManager.h"
#include "scenes/main/MainTags.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr int kBadgeLooks = 20;
// The number of the last frame of each glow, counted from frame 0 and stored at the glow's number
// less one: glow 9 plays ev9_0 to ev9_23. A new glow needs its entry here, or it plays up to frame
// 8.
constexpr std::array kLastGlowFrames{8, 5, 5, 4, 6, 6, 6, 5, 23, 14, 7};

// Fits only the longer side to the box, and a square picture counts as wide. A 200 by 100 picture
// in the 90 by 66 box gets 90 / 200 = 0.45; a 60 by 50 one would get 1.5 and is held at 0.85.
float ScaleOnPlace(const MonsterItem& item, Size picture) {
  const Size box = item.nType == 1 ? Size{94, 70} : item.bEvolution ? Size{92, 68} : Size{90, 66};
  const bool upright = picture.height > picture.width;
  return std::min(upright ? box.height / picture.height : box.width / picture.width, 0.85f);
}

// The monster must already have its final scale. `settle` reads it here, before the merge and pop
// cases shrink the sprite to 0.2, and brings it back after the overshoot to 1.1.
void Enter(Sprite& monster, PlaceEntry entry) {
  const Action grow = Together(FadeIn(0.1s), ScaleTo(1.1f, 0.1s));
  const Action settle = ScaleTo(monster.Scale(), 0.05s);
  monster.SetOpacity(0);
  switch (entry) {
    case PlaceEntry::kSwap: monster.Run(Sequence(Wait(0.2s), FadeIn(0s))); break;
    case PlaceEntry::kMove: monster.Run(Sequence(Wait(0.1s), FadeIn(0s))); break;
    case PlaceEntry::kMerge:
      monster.SetScale(0.2f);
      monster.Run(Sequence(Wait(0.35s), grow, settle));
      break;
    case PlaceEntry::kPop:
      monster.SetScale(0.2f);
      monster.Run(Sequence(grow, ElasticOut(settle, 0.3f)));
      break;
  }
}

// Each picture rests for its own time, so that the board does not wobble in step.
Action NowAndThen(Action wobble) {
  // The rest is drawn once, when the action is built, and the same one returns in each round.
  return Forever(Sequence(std::move(wobble), Wait(Seconds(NuvrelCommon::GetRandom(1, 4)))));
}

// Opacity and tint cascade so that the number fades and colours with its badge. Pictures repeat
// among monsters, but the text is the monster's real number.
std::shared_ptr<Sprite> Badge(const MonsterItem& item, Outline outline) {
  auto badge = Picture(fmt::format("Number_{}.png", TurnOf(item.nMonId, kBadgeLooks)));
  badge->CascadeOpacity();
  badge->CascadeTint();
  CentreIn(*badge, NumberLabel(std::to_string(item.nMonId), {.size = 15, .outline = outline}));
  return badge;
}

}  // namespace

std::shared_ptr<Sprite> MonsterPicture(const MonsterItem& item, int frame) {
  return Picture(fmt::format("{}_{}.png", item.ImgId, frame));
}

// Frames are numbered from 0 or from 1, depending on the monster. Five frames without a zero frame
// run from 1 to 5, and a cycle of 0.5s gives each 0.1s. The floor of 1 keeps a frame count of 0
// from becoming a divisor.
Action MonsterLoop(const MonsterItem& item, Seconds cycle) {
  const int first = item.bZeroFrame ? 0 : 1;
  return FrameLoop(Frames(item.ImgId + "_", first, first + item.nFrameCnt - 1),
                   cycle / std::max(item.nFrameCnt, 1));
}

void GlowIfEvolved(Node& picture, const MonsterItem& item, bool slow) {
  if (item.bEvolution) MonsterManager::getInstance().EvolutionEffect(picture, item.nEffectId, slow);
}

Sprite& MonsterManager::MakeMonsterPlace(Node& place, const MonsterItem& item, PlaceEntry entry,
                                         bool dimmed) {
  // Clears whatever the place showed, monster or gift, so the same call serves for a first drawing
  // and for a redraw.
  for (const int tag : {TAG_MONSTER_SPRITE, TAG_GIFT_LIGHT, TAG_GIFT_BOX}) place.RemoveChild(tag);
  Sprite& monster = CentreAcross(place, MonsterPicture(item, 2), 28, 1000);
  monster.SetTag(TAG_MONSTER_SPRITE);
  // Has to come before Enter, which takes this scale as the one to end on.
  monster.SetScale(ScaleOnPlace(item, monster.GetSize()));
  monster.CascadeOpacity();
  monster.Run(MonsterLoop(item, dimmed ? 5s : 0.5s), TAG_ACT_FRAMES);
  GlowIfEvolved(monster, item);

  // A dimmed monster that pops in skips its entrance and stays faint; Enter would start it at
  // opacity 0 and fade it in.
  if (dimmed && entry == PlaceEntry::kPop) {
    monster.SetOpacity(100);
  } else {
    Enter(monster, entry);
  }
  if (!dimmed) monster.Run(NowAndThen(Sequence(RotateBy(5, 0.1s), RotateBy(-5, 0.1s))));
  MakeMonsterNumberPlace(place, item);
  return monster;
}

// Replaces the old number, so it can also be called alone. Its order of 3000 keeps it above the
// monster at 1000.
void MonsterManager::MakeMonsterNumberPlace(Node& place, const MonsterItem& item) {
  place.RemoveChild(TAG_PLACE_NUMBER);
  CentreAcross(place, Badge(item, {kBlack, 1}), 4, 3000).SetTag(TAG_PLACE_NUMBER);
}

// Hangs the badge on the sprite itself, so that it travels along. It removes no earlier badge, so
// call it once for each sprite.
void MonsterManager::MakeMonsterNumber(Node& sprite, const MonsterItem& item) {
  CentreAcross(sprite, Badge(item, {}), -4);
}

void MonsterManager::MakeMonsterGift(Node& place) {
  auto& light = place.Add(Picture("Pop_Bright.png", 0.5f),
                          {.at = place.Middle(), .tag = TAG_GIFT_LIGHT, .opacity = 0});
  light.Run(Together(FadeIn(1s), Spin(4s), Pulse(0.7f, 2s, 2s, 0.5f)));

  auto& box = place.Add(Picture(fmt::format("Gift{}.png", nGiftImgNum)),
                        {.at = place.Middle(), .z = 1000, .tag = TAG_GIFT_BOX});
  // The turns add up to zero (10 - 20 + 10), so the box does not drift over many rounds.
  box.Run(NowAndThen(Sequence(RotateBy(10, 0.1s), RotateBy(-20, 0.2s), RotateBy(10, 0.1s))));
  nGiftImgNum = TurnOf(nGiftImgNum + 1, 2);
}

// Adds no movement and no end of its own: the caller moves the returned sprite and takes it away.
Sprite& MonsterManager::MakeNewMonsterForAni(Node& parent, const MonsterItem& item, Vec2 position) {
  Sprite& monster = parent.Add(MonsterPicture(item, 2), {.at = position, .z = Z_LIFTED});
  monster.CascadeOpacity();
  MakeMonsterNumber(monster, item);
  monster.Run(MonsterLoop(item, 0.7s));
  GlowIfEvolved(monster, item);
  return monster;
}

void MonsterManager::EvolutionEffect(Node& node, int glow, bool slow) {
  // Checked before the table is indexed, because the glow's number comes from the monster's data.
  const bool known = glow >= 1 && glow <= std::ssize(kLastGlowFrames);
  const std::string stem = fmt::format("ev{}_", glow);
  Sprite& aura = CentreAcross(node, Picture(stem + "0.png"), 0, 1);
  aura.SetTag(TAG_EVOLUTION_GLOW);
  aura.Run(FrameLoop(Frames(stem, 0, known ? kLastGlowFrames[glow - 1] : 8), slow ? 0.06s : 0.03s));
}

}  // namespace grim
