/*
 * Draws the monster and its price on a buy button; the live monster is the still one at frame 1
 * with its loop and glow added, so a change to the still picture's place or scale shows on both.
 */
#include "scenes/main/board/BuyButton.h"

#include <algorithm>

#include "common/NuvrelCommon.h"
#include "data/MonsterData.h"
#include "scenes/main/MonsterPictures.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {

float SizeOnButton(const MonsterItem& item) {
  if (item.nType == 1) return 45;
  return item.bEvolution ? 43 : 40;
}

void AddLiveMonster(Node& button, const MonsterItem& item, bool slowGlow) {
  Sprite& monster = AddStillMonster(button, item, 1);
  monster.Run(MonsterLoop(item, 1s));
  GlowIfEvolved(monster, item, slowGlow);
}

Sprite& AddStillMonster(Node& button, const MonsterItem& item, int frame) {
  const auto picture = MonsterPicture(item, frame);
  // Fits the longer side to the size: a picture 80 by 100 at size 40 is scaled by 0.4 to 32 by 40.
  const float scale = SizeOnButton(item) / std::max(picture->Width(), picture->Height());
  return button.Add(picture, {.at = {76, 63.5}, .z = 1000, .scale = scale});
}

void AddLiveCoinPrice(Node& button, double coins) {
  PriceLine(
      button, Picture("coin.png", 0.3f), 13,
      NumberLabel(NuvrelCommon::TransNumberPostfix(coins), {.size = 14, .outline = {kBlack, 1}}),
      13);
}

void AddGreyCoinPrice(Node& button, double coins, Outline outline) {
  PriceLine(button, Picture("coin.png", 0.3f), 7.4f,
            NumberLabel(NuvrelCommon::TransNumberPostfix(coins), {.size = 16, .outline = outline}),
            8);
}

}  // namespace grim
