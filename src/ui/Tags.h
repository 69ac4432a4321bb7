#pragma once

// The tags by which all views find the shared popups, and the orders in which those stack.
// A popup's tag sits on its cover, a direct child of the node that it was opened on.
namespace grim {

inline constexpr int TAG_GOOGLE_POPUP = 3;
inline constexpr int TAG_SETTING_POPUP = 4;
inline constexpr int TAG_PAUSE_POPUP = 5;
inline constexpr int TAG_NOTIFY_POPUP = 6;
inline constexpr int TAG_TOAST = 7;
inline constexpr int TAG_TOAST_SUB = 8;
inline constexpr int TAG_OFF_MARK = 9;
inline constexpr int TAG_SUB_POPUP = 10;
inline constexpr int TAG_MAIN_POPUP = 11;
inline constexpr int TAG_SHOP_POPUP = 138;
inline constexpr int TAG_ACHIEVE_POPUP = 323;

// A scrolling list, and the layer that holds its rows.
inline constexpr int TAG_SCROLL_LAYER = 131;
inline constexpr int TAG_DUNGEON_LAYER = 132;
inline constexpr int TAG_ACHIEVE_ROW = 140;  // Plus the achievement's number.

// On the overlay, where the engine's dialogs have none: the save's banner, and the warning that the
// clocks part, which a second one takes the place of.
inline constexpr int TAG_SAVE_BANNER = 4701;
inline constexpr int TAG_CLOCK_WARNING = 4702;

// The action that moves a battle background.
inline constexpr int TAG_BG_SPEED = 1;

// From back to front.
inline constexpr int Z_GOOGLE_POPUP = 9000;
inline constexpr int Z_TOAST_SUB = 10000;
inline constexpr int Z_NOTIFY_POPUP = 11000;
inline constexpr int Z_SHOP_POPUP = 11100;
inline constexpr int Z_MAIN_POPUP = 12000;
inline constexpr int Z_TOAST = 21000;
inline constexpr int Z_PAUSE_POPUP = 101000;
inline constexpr int Z_SHARE_POPUP = 10012000;
inline constexpr int Z_SETTING_POPUP = 100011999;
inline constexpr int Z_TOP_LAYER = 200011000;

}  // namespace grim
