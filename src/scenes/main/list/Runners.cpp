// The coins that the runners dig up, and what speeds them up and slows them down.

#include <algorithm>

#include "common/NuvrelCommon.h"
#include "data/Prices.h"
#include "data/Records.h"
#include "data/RunnerSpeeds.h"
#include "data/Tutorial.h"
#include "scenes/main/Main.h"
#include "scenes/main/list/RowParts.h"
#include "ui/Motions.h"
#include "ui/TopLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Ninety rows digging at once would be a din: only the five best open kinds are heard.
bool IsHeard(const Main& scene, const MonsterItem& item) {
  // With kind 12 the best one open, kind 8 is heard, since 12 > 8 + 4 fails, while kind 7 is
  // silent, since 12 > 11 holds. During a battle no row is heard.
  return !scene.bBattleMode &&
         std::ranges::none_of(Monsters().GetMonsterList(), [&](const MonsterItem& other) {
           return other.bOpen && other.nMonId > item.nMonId + 4;
         });
}

void ShowDig(Node& sand, double coins) {
  Node& coin = *sand.Child(TAG_DIG_COIN);
  Label& amount = *sand.Child<Label>(TAG_DIG_LABEL);
  // The text has to be set before the label is placed, because its width decides the position
  // below.
  amount.SetText("+" + NuvrelCommon::TransNumberPostfix(coins));
  const float x = sand.Width() / 2 + static_cast<float>(NuvrelCommon::GetRandom(-10, 10));
  // Coin and amount share one random x, so they scatter together and stay side by side. With x at
  // 54, a coin 20 wide lands at 54 - 11 - 10 = 33.
  coin.SetPosition({x - coin.Width() * 0.55 - 10, 60});
  amount.SetPosition({x + amount.Width() * 0.55 - 7, 61});
  // Both nodes are reused for each dig, so the ScaleTo of no duration puts them back to full size
  // at the end.
  const Action rise = Sequence(RiseAndFade(1.1f), ScaleTo(1.f, 0s));
  coin.Run(rise);
  amount.Run(rise);
}

// Null when the row is absent or has no laser, that is, no working scene. Callers rely on this
// check, as they use the other parts without testing for them.
Node* ContentOf(const Main& scene, int monsterId) {
  const Node* row = scene.Row(monsterId);
  Node* content = row ? row->Child(TAG_BLOCK_CONTENT) : nullptr;
  return content && content->Child(TAG_LASER) ? content : nullptr;
}

// The four motions of a row always share one speed.
float SpeedOf(const Node& content) {
  // Reads the dig motion on behalf of all four, which holds as long as speeds are changed through
  // SetSpeed.
  return content.Child(TAG_LASER)->FindAction(TAG_ACT_DIG)->Speed();
}

void SetSpeed(Node& content, float speed, const RunnerSpeeds& range) {
  constexpr std::pair<int, int> kMotions[]{{TAG_MONSTER_SPRITE, TAG_ACT_WALK},
                                           {TAG_MONSTER_SPRITE, TAG_ACT_FRAMES},
                                           {TAG_LASER, TAG_ACT_DIG},
                                           {TAG_BOOST_BAR, TAG_ACT_BOOST_BAR}};
  for (const auto& [part, motion] : kMotions) {
    if (Playback* playback = content.Child(part)->FindAction(motion)) playback->SetSpeed(speed);
  }
  // The bar shows how far the speed is above base: invisible at base, opacity 50 at one above it,
  // 125 at two and a half.
  content.Child(TAG_BOOST_BAR)->SetOpacity(static_cast<int>((speed - range.base) * 50));
}

void Boost(Node& content, MonsterItem& item, float gain) {
  const RunnerSpeeds range(item.nMonId);
  // Without this flag MonsterSpeedControll would return early and the added speed would never wear
  // off.
  item.bSpeedBoost = true;
  content.Child(TAG_BOOST_MENU)->Run(FadeIn(0.1s));
  SetSpeed(content, std::min(SpeedOf(content) + gain, range.top), range);
}

}  // namespace

// Called once in each dig cycle. Boosting shortens the cycle, so a faster row earns more often,
// not more per dig.
void Main::GetExpCoin(Node& sand, const MonsterItem& item) {
  const double coins = CoinsPerDig(item);
  ShowDig(sand, coins);
  if (IsHeard(*this, item)) Sound("coincoin.wav");
  Money().EarnCoins(coins);
  pTopLayer->UpdateCoin();
}

void Main::CrashAni(Node& content, const MonsterItem& item) {
  if (IsHeard(*this, item)) Sound("hit.wav");
  Node& spark = *content.Child(TAG_TOUCH_EFFECT);
  spark.SetPosition({290, NuvrelCommon::GetRandom(39, 79)});
  spark.Run(Sequence(FadeIn(0.2s), Wait(0.1s), FadeOut(0.1s)));
}

void Main::MonsterBoostUp(const Node& sender) {
  Node* content = ContentOf(*this, sender.Tag());
  if (!content) return;
  MonsterItem& item = *Monsters().GetMonsterItem(sender.Tag());
  // Tested before Boost, which sets the flag: the tutorial ends on the tap that starts a boost,
  // not on one that prolongs it.
  if (!item.bSpeedBoost && TutorialStep() == TUTO_BOOST_TAP) Settings().tuto_num = TUTO_END;
  Boost(*content, item, RunnerSpeeds::kGainPerTap);
}

// Runs at the end of each walk there and back, so the boost wears off in steps. While bSpeedUp
// holds, nothing is lost.
void Main::MonsterSpeedControll(Node& runner, MonsterItem& item) {
  if (Progress().bSpeedUp || !item.bSpeedBoost) return;
  Node& content = *runner.Parent();
  const RunnerSpeeds range(item.nMonId);
  const float speed = std::max(SpeedOf(content) - RunnerSpeeds::kLossPerWalk, range.base);
  SetSpeed(content, speed, range);
  // The exact comparison works because std::max returns range.base itself once the loss would go
  // below it.
  if (speed > range.base) return;
  item.bSpeedBoost = false;
  content.Child(TAG_BOOST_MENU)->Run(FadeOut(0.1s));
}

void Main::SpeedUpReal() {
  if (!Progress().bSpeedUp) return;
  for (MonsterItem* item : Monsters().Kinds()) {
    // Rows without a working scene are skipped here; AddWorkingScene gives them the same boost
    // when it builds one.
    if (Node* content = ContentOf(*this, item->nMonId))
      Boost(*content, *item, RunnerSpeeds::kBoost);
  }
}

}  // namespace grim
