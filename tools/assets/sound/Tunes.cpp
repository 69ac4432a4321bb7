/*
 * Holds the town and battle music as data: patterns in text, grouped into sections and tunes for
 * Perform to play. Nothing is checked here; a word or bar that does not fit throws when the notes
 * are read. The bars of a pattern must divide those of its section's progression. Lines hold
 * references to instruments and views of text, so both must last as long as the tunes.
 */
#include "sound/Band.h"
#include "sound/Score.h"

// Both tunes are in D minor and share the town's motif: up the chord, with a wobble on G sharp.
namespace assets::sound {
namespace {

using Pattern = std::string_view;

// Works on its own copy of the section and puts the backing after the lines already there, so one
// backing can serve several sections.
Section Together(Section section, const std::vector<Line>& backing) {
  for (const auto& line : backing) section.lines.push_back(line);
  return section;
}

// The town's melodies.
constexpr Pattern kQuestionChords = "Dm | Dm | Gm6 | Dm | Bb7 | Dm/A | E7 | A7";
// Eight words to the bar, so each lasts half a beat. The strings are joined before they are read,
// and the "|" that ends one keeps its last bar apart from the next.
constexpr Pattern kQuestion =
    "D5 . F5 . A5 - G#5 A5  | F5 . D5 . A4 - - .   | G4 . Bb4 . E5 - D#5 E5 |"
    "F5 - D5 - - - . (A4)   | Bb4 . D5 . F5 - Ab5 - | A5 - F5 . D5 - E5 F5  |"
    "E5 . B4 . D5 . G#4 B4  | A4 - - - . (A4) B4 C#5";
// Opens with the same three bars as kQuestion. The F#5 in the fourth falls on the second half of
// the bar, where the progression goes from Dm to D7.
constexpr Pattern kAnswer =
    "D5 . F5 . A5 - G#5 A5  | F5 . D5 . A4 - - .   | G4 . Bb4 . E5 - D#5 E5 |"
    "F5 - D5 - F#5 - A5 -   | Bb5 - - A5 G5 . D5 G5 | A5 - - G5 F5 . D5 F5  |"
    "E5 . G#5 . A5 . C#5 E5 | D5 - - - . . . .";
// Speaks where kAnswer holds a note or rests: in bar 2 from the long A4 onwards, and in bar 8 as
// the last D5 ends.
constexpr Pattern kChuckles =
    ". | . . . . . (F5) (E5) D5 | . | . | . | . | . | . . (A5) F5 E5 . (G5) .";
// Mostly one word to a beat, on the beat, where swing moves nothing. In bar 7, B3 and G#3 belong
// to E7, G3 and E3 to A7, so a change to those chords needs a change here.
constexpr Pattern kCounterMelody =
    "F3 - - E3 | D3 - F3 A3 | Bb3 - G3 - | A3 - C4 - | Bb3 - D4 - | F4 - D4 A3 |"
    "B3 G#3 G3 E3 | F3 - E3 .";
constexpr Pattern kGhostSong =
    "A4 - C5 E5 | G5 - - - - - E5 C5 | D5 - F5 A5 | G5 - Db5 - | C5 F5 F#5 A5 |"
    "Bb5 - F5 D5 | G5 - Bb4 D5 | C#5 - - .";
constexpr Pattern kStroll =
    "D3 . F3 . A3 . . (A3) | G3 . E3 . C3 - . . | D3 . F3 . Bb3 . . (Bb3) |"
    "A3 - G#3 A3 E3 - . .  | F3 . A3 . D4 . . (D4) | E4 . C4 . G3 - . .   |"
    "F3 . Bb3 . D4 . F4 .  | E4 - C#4 - A3 . . .";
// Answers the bassoon in every second bar. It ends with the same (A4) B4 C#5 as kQuestion, a run
// up to the D5 that opens kAnswer.
constexpr Pattern kStrollEchoes =
    ". | . . . . . G5 E5 C5 | . | . . . . . A5 E5 C#5 |"
    ". | . . . . . C6 G5 E5 | . | . . . . . (A4) B4 C#5";

// A swung tiptoe through the town: question, answer, a ghost's song in F major, a quiet stroll
// for the bassoon, and the answer again from the whole band.
Tune TownTune() {
  // One stroke in eight bars, so it fits progressions of eight bars or a multiple of that.
  const Line toll{kTowerBell, -15, "D4 | . | . | . | . | . | . | .", -0.2f};
  // Struck twice a bar because a word takes the chord at its start: over "Dm D7" a single stroke
  // would hold Dm to the end.
  const Line pad{kHarmonium, -25, "3+4+5 3+4+5", 0.15f};
  const Line shaker{kShaker, -20, "x . x (x) x . x (x)", 0.45f};
  const Line heartbeat{kDrum, -9, "A1 . (A1) ."};
  const Line tiptoe_bass{kUprightBass, -6, "1 - - . 2 - - . | 1 - - . 2 - . (2)"};
  const std::vector<Line> tiptoe{
      tiptoe_bass,
      heartbeat,
      shaker,
      {kHarp, -16, ". . 3+4+5 . . . 3+4+5 . | . . 3+4+5 . . (3+4+5) 3+4+5 .", -0.35f},
      {kBrush, -17, ". x . x | . x . x | . x . x | . . x . . (x) x (x)", -0.15f}};

  // Five sections of eight bars, at 240 / 108 = 2.22 seconds a bar, loop after about 89 seconds.
  // The closing A7 leads back to the Dm at the start.
  return {.file = "main_go.mp3",
          .beats_per_minute = 108,
          .swing = 0.63,
          .peak_decibels = -7,
          .reverb = {1.7, 0.16f},
          .sections = {
              Together({kQuestionChords, {{kCelesta, -11, kQuestion, 0.1f}, toll}}, tiptoe),
              Together({"Dm | Dm | Gm6 | Dm D7 | Gm | Dm/A | E7 A7 | Dm C7",
                        {{kCelesta, -11, kAnswer, 0.1f}, {kBones, -10, kChuckles, 0.5f}, pad}},
                       tiptoe),
              {"Fmaj7 | Am7 | Bbmaj7 | Bbm6 | F D7 | Gm7 | Em7b5 | A7",
               {{kGhost, -14, kGhostSong},
                {kHarp, -14, "3 (4) 5 (6) 5 (4) 5 (4)", -0.4f},
                {kUprightBass, -6, "1 - - (1) 2 - - ."},
                {kBrush, -19, ". . x ."},
                pad,
                heartbeat,
                shaker}},
              {"Dm | C | Bb | A7 | Dm | C | Bb | A7",
               {{kBassoon, -11, kStroll, -0.15f},
                {kCelesta, -13, kStrollEchoes, 0.4f},
                {kBones, -17, ". 4+5 . 5+6", 0.3f},
                {kWoodblock, -15, ". . A5 . . . D5 . | . . A5 . . (A5) D5 .", -0.5f},
                toll,
                tiptoe_bass,
                heartbeat}},
              Together({"Dm | Dm | Gm6 | Dm D7 | Gm | Dm/A | E7 A7 | Dm A7",
                        {{kBones, -9, kAnswer, 0.2f},
                         {kCelesta, -20, kAnswer, -0.3f, 1},
                         {kBassoon, -17, kCounterMelody, -0.25f},
                         pad}},
                       tiptoe),
          }};
}

// The battle's melodies and figures.
constexpr Pattern kCharge =
    "D5 - - F5 - - A5 - | G#5 A5 F5 D5 A4 - . . | Bb4 - - D5 - - F5 - | G5 F5 E5 C5 G4 - A4 C5 |"
    "D5 - - F5 - - A5 - | G#5 A5 C6 A5 F5 - D5 - | G5 - - Eb5 - - Bb4 - | A4 . C#5 . E5 . G5 .";
// Follows kCharge for three bars and then climbs to Bb5. The last bar spells out the D7 that leads
// to the next section's Gm.
constexpr Pattern kRally =
    "D5 - - F5 - - A5 -  | G#5 A5 F5 D5 A4 - . .  | Bb4 - - D5 - - F5 - | G5 F5 E5 F5 G5 - A5 - |"
    "Bb5 - - A5 - - G5 - | E5 F5 G5 E5 C#5 - A4 - | D5 - - - - - . .    | . . D5 . F#5 . A5 .";
// The long notes sink by a step every two bars: Bb5, A5, G5. In a bar of two words, each fills
// half.
constexpr Pattern kBattleCry =
    "Bb5 - - - - - A5 G5 | E5 G5 | A5 - - - - - G5 F5 | D5 F5 |"
    "G5 - - - - - F5 E5 | C#5 - E5 A5 | F5 - - E5 - - D5 - | E5 - - .";
// Seven bars, so the patterns beside it must have one bar or seven. The eight of kBackbeat and the
// four of the gallop's cymbal would be refused, which is why its section lists its own backing.
constexpr Pattern kShamble =
    "D3 . D3 F3 . D3 G#3 A3 | Bb3 - - G3 - - Eb3 .    | D3 . D3 F3 . D3 G#3 A3 |"
    "Bb3 - - Eb4 - - Bb3 .  | D4 . D4 Bb3 . F3 Bb3 D4 | F4 - - D4 - - Ab3 .    |"
    "A3 . A3 . C#4 . C#4 .";
constexpr Pattern kRattle = "3 (4) 5 (6) 5 (4) 6 (5) 3 (4) 5 (6) 5 (6) 5 (4)";
constexpr Pattern kBackbeat =
    ". x . x | . x . x | . x . x | . . x . . . x (x) | . x . x | . x . x | . x . x |"
    ". . . . x . . (x) x . (x) (x) x (x) x x";

// A gallop. A fight lasts half a minute at most, so the theme starts on the first beat.
Tune BattleTune() {
  // Each beat is a long note and two short ones, 6 + 3 + 3 ticks, which makes the gallop.
  const Line bass{kGallopBass, -7, "1 - (1) 1 1 - (1) 1 1 - (1) 1 2 - (2) 2"};
  const Line shaker{kShaker, -16, "(x) x (x) x (x) x (x) x", 0.4f};
  const Line stabs{kCalliope, -19, ". . 3+4+5 . . . 3+4+5 . . . 3+4+5 . . . 4+5+6 .", -0.4f};
  // One stroke a bar is enough here, as the sections that use it have one chord to the bar.
  const Line pad{kHarmonium, -21, "3+4+5", -0.2f};
  const std::vector<Line> gallop{bass,
                                 shaker,
                                 {kDrum, -6, "A1 A1 A1 A1"},
                                 {kSnare, -8, kBackbeat, -0.1f},
                                 {kCymbal, -17, "x | . | . | .", 0.3f}};

  // Sections of 8, 8, 8, 7 and 1 bars, at 1.6 seconds a bar, loop after 51.2 seconds.
  return {.file = "battle.mp3",
          .beats_per_minute = 150,
          .swing = 0.5,
          .peak_decibels = -5,
          .reverb = {1.1, 0.11f},
          .sections = {
              Together({"Dm | Dm | Bb | C | Dm | Dm | Eb | A7", {{kCalliope, -12, kCharge}, stabs}},
                       gallop),
              Together({"Dm | Dm | Bb | C | Gm | A7 | Dm | D7",
                        {{kCalliope, -12, kRally},
                         {kCelesta, -19, kRally, 0.35f, 1},
                         {kBassoon, -17, kRally, -0.3f, -1},
                         stabs}},
                       gallop),
              Together({"Gm | C | F | Bb | Em7b5 | A7 | Dm | A7",
                        {{kGhost, -13, kBattleCry},
                         {kCalliope, -19, kBattleCry, -0.2f, -1},
                         {kBones, -15, kRattle, 0.45f},
                         pad}},
                       gallop),
              {"Dm | Eb | Dm | Eb | Bb | Bb7 | A7",
               {{kBassoon, -10, kShamble},
                {kBones, -13, kShamble, 0.35f, 1},
                {kTowerBell, -12, "D4 | . | D4 | . | . | . | .", -0.3f},
                {kDrum, -6, "A1 . (D3) A1 . (A2) A1 (F2)"},
                {kSnare, -11, ". | . | . | . | . x . x | . x . x | x (x) x (x) x x x x"},
                bass,
                shaker,
                pad}},
              // Three blows and a breath before the charge begins again.
              {"A7",
               {{kCalliope, -16, "3+4+5 . 3+4+5 . 4+5+6 . . ."},
                {kGallopBass, -7, "1 . 2 . 1 . . ."},
                {kDrum, -6, "A1 A1 A1 ."},
                {kSnare, -8, "x . . . x . . . x . . . (x) (x) (x) ."}}},
          }};
}

}  // namespace

// Built at the first call and the same object from then on, so references to its tunes stay valid
// after the call.
const std::vector<Tune>& Tunes() {
  static const std::vector<Tune> tunes{TownTune(), BattleTune()};
  return tunes;
}

}  // namespace assets::sound
