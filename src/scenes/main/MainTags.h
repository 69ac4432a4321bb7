#pragma once

#include "ui/Tags.h"

// The tags and drawing orders of the main scene. A tag need only be unique among its siblings.
namespace grim {

// Children of the scene.
inline constexpr int TAG_SOCKS_BTN = 93;
inline constexpr int TAG_BATTLE_PANEL = 309;
inline constexpr int TAG_BATTLE_TITLE = 314;
inline constexpr int TAG_BATTLE_SHIELD = 317;  // Holds off what lies under the battle.
inline constexpr int TAG_PLACE = 20000;        // Plus the place's id; on the battle panel too.

// Tutorial hints, on the scene or wherever they point.
inline constexpr int TAG_TUTO_CIRCLE = 338;
inline constexpr int TAG_TUTO_TOUCH = 339;

// On a place, and on a monster.
inline constexpr int TAG_MONSTER_SPRITE = 120;
inline constexpr int TAG_GIFT_LIGHT = 300;
inline constexpr int TAG_GIFT_BOX = 301;
inline constexpr int TAG_PLACE_NUMBER = 310;
inline constexpr int TAG_EVOLUTION_GLOW = 328;

// The monster list.
inline constexpr int TAG_DUNGEON_BLOCK = 10000;  // Plus the monster's number.
inline constexpr int TAG_ENDING_BLOCK = 50000;
inline constexpr int TAG_BLOCK_CONTENT = 91;

// On the main buttons.
inline constexpr int TAG_BTN_LABEL = 302;
inline constexpr int TAG_SPEED_LABEL = 315;
inline constexpr int TAG_SPEED_INFO = 316;

// On the popups' panels.
inline constexpr int TAG_RESEARCH_LAMP = 100;  // Plus the research's kind.
inline constexpr int TAG_AD_REWARD_BLOCK = 200;

// Actions that more than one part of the scene looks for.
inline constexpr int TAG_ACT_FRAMES = 121;
inline constexpr int TAG_ACT_WALK = 122;

// From back to front; the popups' orders lie among these.
inline constexpr int Z_BOARD = 1;
inline constexpr int Z_BUTTONS = 1000;
inline constexpr int Z_LIST = 3000;
inline constexpr int Z_LIFTED = 3000;  // The trash can, and monsters on their way between places.
inline constexpr int Z_UPPER_BG = 11000;
inline constexpr int Z_HINT = 11000;
inline constexpr int Z_BATTLE = 11000;
inline constexpr int Z_BATTLE_UNIT = 11010;
inline constexpr int Z_PLASMA = 200012000;

}  // namespace grim
