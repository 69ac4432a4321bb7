#pragma once

#include "common/Namespace.h"
#include "engine/Node.h"
#include "engine/Text.h"

// The parts of a row of the monster list. All hang from the row's content node.
namespace grim {

class Main;
struct MonsterItem;

inline constexpr int TAG_ROW_MENU = 94;
inline constexpr int TAG_NUMBER_PLATE = 95;
inline constexpr int TAG_STAT_LIFE = 96;
inline constexpr int TAG_STAT_ATTACK = 97;
inline constexpr int TAG_BOOST_MENU = 98;
inline constexpr int TAG_BOOST_BAR = 99;
inline constexpr int TAG_LASER = 123;
inline constexpr int TAG_TOUCH_EFFECT = 124;
// On the sand.
inline constexpr int TAG_DIG_COIN = 125;
inline constexpr int TAG_DIG_LABEL = 126;

inline constexpr int TAG_ACT_DIG = 127;
inline constexpr int TAG_ACT_BOOST_BAR = 128;

// MAX UP carries its monster's number plus this.
inline constexpr int MAX_UP_TAG_OFFSET = 120;

inline constexpr Outline kRowOutline{{0, 0, 150}, 1};

// The runner with its lane, laser and boost bar, at work.
void AddWorkingScene(Main& scene, Node& content, MonsterItem& item);
// What a tap on MAX UP pays for the levels that it offers.
double MaxUpPrice(const MonsterItem& item);
// Replaces the button at the row's right end by the one that fits the kind's state.
void DrawButtonArea(Main& scene, Node& content, MonsterItem& item, bool showMaxUp);

}  // namespace grim
