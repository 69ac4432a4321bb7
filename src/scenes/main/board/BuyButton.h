#pragma once

#include "common/Namespace.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

// What the buttons that sell a monster show, on the board and in the list alike.
namespace grim {

struct MonsterItem;

inline constexpr const char* kBuyButtonPicture = "Skull_Btn.png";

// How large the kind is drawn on a button, in points.
float SizeOnButton(const MonsterItem& item);

// The monster on a button that can be pressed, moving and glowing.
void AddLiveMonster(Node& button, const MonsterItem& item, bool slowGlow);
// The monster standing still, as `frame` shows it.
Sprite& AddStillMonster(Node& button, const MonsterItem& item, int frame);

void AddLiveCoinPrice(Node& button, double coins);
void AddGreyCoinPrice(Node& button, double coins, Outline outline);

}  // namespace grim
