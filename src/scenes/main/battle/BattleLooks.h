#pragma once

#include <string>

#include "common/Namespace.h"
#include "engine/Sprite.h"
#include "ui/Tags.h"

// The pictures and tags that the battle's panel, units and deaths share.
namespace grim {

// On the panel and the title bar.
inline constexpr int TAG_BATTLE_START = 139;
inline constexpr int TAG_BATTLE_PLATE = 326;
inline constexpr int TAG_BATTLE_CLOSE = 330;
// On the plate.
inline constexpr int TAG_ICON_NORMAL = 327;
inline constexpr int TAG_ICON_DOG = 328;
inline constexpr int TAG_ICON_BOSS = 329;
// On a place's icon.
inline constexpr int TAG_BASKET = 330;
// On a unit.
inline constexpr int TAG_HP_BAR = 301;
inline constexpr int TAG_HP_BG = 303;

// The motions whose speed is the battle's speed, beside `TAG_ACT_WALK`.
inline constexpr int TAG_ACT_BG_MOVE = TAG_BG_SPEED;
inline constexpr int TAG_ACT_ZOMBIE_MOVE = 202;
inline constexpr int TAG_ACT_BATTLE = 312;
// The timer on the scene that raises it.
inline constexpr int TAG_ACT_SPEED_UP = 203;

// "BATTLE" and the number of the next wave.
std::string WaveTitle();
// A count of one kind of zombie, as the panel shows it.
std::string Times(int count);

// A zombie of the next wave, shuffling on the spot; and its likeness for the panel, which for dogs
// comes from a longer line of looks.
std::shared_ptr<Sprite> ZombiePicture(int kind);
std::shared_ptr<Sprite> ZombieIcon(int kind);

// Puts a hidden bar of `stem` + "hp_bar.png" over a unit's head.
void AddLifeBar(Sprite& unit, const std::string& stem);
// Marks something on the panel as out of the fight. Null is passed over.
void GreyOut(Node* node);

}  // namespace grim
