#pragma once

#include <array>

#include "common/BuildSettings.h"
#include "common/Namespace.h"
#include "engine/Geometry.h"

// The values that the whole game shares. Links and identifiers are in BuildSettings.h.
namespace grim {

// One for each power of a thousand.
inline constexpr std::array NUMBER_POSTFIX{
    "",    "K",   "M",   "B",   "T",   "aa",   "bb",  "cc",  "dd",  "ee",  "ff",  "gg",
    "hh",  "ii",  "jj",  "kk",  "ll",  "mm",   "nn",  "oo",  "pp",  "qq",  "rr",  "ss",
    "tt",  "uu",  "vv",  "ww",  "xx",  "yy",   "zz",  "aaa", "bbb", "ccc", "ddd", "eee",
    "fff", "ggg", "hhh", "iii", "jjj", "kkk",  "lll", "mmm", "nnn", "ooo", "ppp", "qqq",
    "rrr", "sss", "ttt", "uuu", "vvv", "wwww", "xxx", "yyy", "zzz"};

// The static method of `ACTIVITY_CLASS_PATH` that answers the running activity.
inline constexpr auto ACTIVITY_ACCESSOR = "Get_Activity";

// The screen in design points and in the pictures' pixels; X is the tall screen.
inline constexpr Size DESIGN_SIZE{512, 910};
inline constexpr Size RESOURCE_SIZE{1024, 1820};
inline constexpr Size DESIGN_SIZE_X{512, 1050};
inline constexpr Size RESOURCE_SIZE_X{1024, 2100};

inline constexpr auto DEFAULT_FONT_NAME = "Thonburi";

// Where each record is stored, and the text of one that has been cleared.
inline constexpr auto AD_DATA_KEY = "A_D";
inline constexpr auto MONEY_DATA_KEY = "M_D";
inline constexpr auto COOLTIME_DATA_KEY = "C_D";
inline constexpr auto HELPER_DATA_KEY = "H_D";
inline constexpr auto MONSTER_DATA_KEY = "MO_D";
inline constexpr auto QUEST_DATA_KEY = "Q_D";
inline constexpr auto NODATA_MARK = "NODATA";

// The named cool-down timers.
inline constexpr auto COOLTIME_FREE_GEM = "FreeGem";
inline constexpr auto COOLTIME_FREE_COIN = "FreeCoin";
inline constexpr auto COOLTIME_SING = "SING_COOL";
inline constexpr auto COOLTIME_BATTLE = "BATTLE_COOL";

// The notification that the offline earnings have reached their cap.
inline constexpr int OFFLINE_PUSH_ID = 1;

}  // namespace grim
