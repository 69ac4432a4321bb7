#include "sound/Band.h"
#include "sound/Score.h"

namespace assets::sound {
namespace {

constexpr Reverb kDry{0.1, 0};
constexpr Reverb kNook{0.4, 0.08f};
constexpr Reverb kHall{1.1, 0.14f};

}  // namespace

// Pitched effects keep to the notes of D minor and F major, so that they chime with the music.
const std::vector<Effect>& Effects() {
  static const std::vector<Line> turn_about{{kWhoosh, -6, "x"}, {kHarp, 0, "A4 D5 A5"}};
  static const std::vector<Effect> effects{
      // Digging is heard several times a second for hours: brief, dull and far below the music.
      {"hit.wav", 0.04, -25, kDry, {{kSpade, 0, "D3"}}},
      {"coincoin.wav", 0.09, -29, kDry, {{kCoin, 0, "(A5) D6"}}},

      // Buttons and popups.
      {"btn.wav", 0.05, -13, kDry, {{kBubble, 0, "D5"}, {kWoodblock, -12, "A5"}}},
      {"lock_btn.wav", 0.28, -13, kNook, {{kBassoon, 0, "F3 - . D3 - -"}, {kDrum, -6, "F2 D2"}}},
      {"popup.wav", 0.15, -13, kNook, {{kBubble, 0, "F4 A4 D5"}, {kWhoosh, -10, "x"}}},
      {"gotchar.wav", 0.24, -12, kHall, {{kCelesta, 0, "C5 F5+A5"}}},
      {"change_direct.wav", 0.21, -13, kNook, turn_about},
      {"change_direct.mp3", 0.21, -13, kNook, turn_about},

      // Rewards, from small to grand.
      {"merge.wav", 0.2, -10, kNook, {{kBubble, 0, "A4 D5 . ."}, {kCelesta, -5, ". (F5) A5 D6"}}},
      {"levelup.wav", 0.36, -10, kHall, {{kBones, 0, "F5 G5 A5 C6 D6 F6"}}},
      {"success.wav", 0.48, -9, kHall, {{kCelesta, 0, "C5 F5 A5 C6+F5"}, {kHarp, -4, "F3 C4"}}},
      {"area_pass.mp3",
       0.7,
       -9,
       kHall,
       {{kCalliope, 0, "A4 . A4 C5 F5 - - -"}, {kHarp, -3, "F3+C4 F4+A4"}, {kCymbal, -16, ". x"}}},
      {"new_monster.wav",
       1.1,
       -7,
       kHall,
       {{kHarp, -3, "F3 A3 C4 F4 A4 C5 . . . . . ."},
        {kCalliope, -3, "C5 F5 A5 . G#5 A5 C6 - - - - -"},
        {kCalliope, -11, ". F4+A4+C5"},
        {kCelesta, -9, ". . . . . . F6 (C6) A6 (F6) (C7) .", 0.3f},
        {kDrum, -4, "(F2) F2"},
        {kCymbal, -14, ". x", -0.3f}}},

      // Battle.
      {"hit1.mp3", 0.08, -12, kDry, {{kDrum, 0, "A2"}, {kSnare, -6, "D3"}}},
      {"detroy.mp3", 0.26, -11, kNook, {{kPoof, 0, "A2"}, {kBones, -10, ". A4 F4 (D4)"}}},
  };
  return effects;
}

}  // namespace assets::sound
