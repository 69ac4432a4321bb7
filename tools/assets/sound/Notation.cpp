/*
 * Turns text into timed notes. ReadWords cuts both the progression and the pattern into words on
 * one grid of ticks; ReadNotes then finds, for each word of the pattern, the chord that holds at
 * its start. Bars and words that do not fit the grid are refused, not rounded. Names are resolved
 * last, so an unknown chord goes unnoticed until a voice of it is needed.
 */
#include "sound/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace assets::sound {
namespace {

// Whole ticks keep notes and chord changes exactly together, in twos and in threes.
constexpr int kTicksPerBar = 48;
constexpr int kUnpitched = 60;

// Voiced close together, so that the upper voices move by small steps from chord to chord.
const std::map<std::string_view, std::string_view> kChords{
    {"Dm", "D2 A2 A3 D4 F4 A4"},      {"Dm/A", "A1 A2 A3 D4 F4 A4"},
    {"D7", "D2 F#2 A3 C4 F#4 A4"},    {"Eb", "Eb2 Bb2 Bb3 Eb4 G4 Bb4"},
    {"E7", "E2 B1 G#3 D4 E4 B4"},     {"Em7b5", "E2 Bb1 Bb3 D4 G4 Bb4"},
    {"F", "F2 C2 A3 C4 F4 A4"},       {"Fmaj7", "F2 C2 A3 C4 E4 A4"},
    {"Gm", "G2 D2 Bb3 D4 G4 Bb4"},    {"Gm6", "G2 D2 Bb3 D4 E4 G4"},
    {"Gm7", "G2 D2 Bb3 D4 F4 Bb4"},   {"A7", "A1 E2 A3 C#4 G4 A4"},
    {"Am7", "A1 E2 G3 C4 E4 G4"},     {"Bb", "Bb1 F2 Bb3 D4 F4 Bb4"},
    {"Bb7", "Bb1 F2 Ab3 D4 F4 Bb4"},  {"Bbmaj7", "Bb1 F2 A3 D4 F4 A4"},
    {"Bbm6", "Bb1 F2 G3 Db4 F4 Bb4"}, {"C", "C2 G2 G3 C4 E4 G4"},
    {"C7", "C2 G2 Bb3 C4 E4 G4"},
};

struct Word {
  std::string_view text;
  int start;   // in ticks
  int length;  // in ticks
};

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, what));
}

// Empty pieces are dropped, so extra spaces that line up the bars do no harm, and callers may rely
// on front() of a piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t from = 0; from < text.size();) {
    const auto to = std::min(text.find(separator, from), text.size());
    if (to > from) pieces.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return pieces;
}

// The words of `text` over `bar_count` bars, with every "-" added to the word before it.
std::vector<Word> ReadWords(std::string_view text, int bar_count) {
  const auto bars = Split(text, '|');
  // Two bars fill eight by playing four times; three would leave a remainder and are refused.
  if (bars.empty() || bar_count % bars.size() != 0) Reject("a whole share of its section", text);
  std::vector<Word> words;
  for (int bar = 0, tick = 0; bar < bar_count; ++bar) {
    const auto steps = Split(bars[bar % bars.size()], ' ');
    // Eight words get 6 ticks each and sixteen get 3, but five do not divide 48 and are refused.
    if (steps.empty() || kTicksPerBar % steps.size() != 0) Reject("a bar", bars[bar % bars.size()]);
    const int length = kTicksPerBar / steps.size();
    for (const auto step : steps) {
      // `words` carries on over the bar line, so a bar may open with "-" to hold the last note. At
      // the very start of a pattern there is nothing to lengthen, and PitchOfName later refuses
      // the dash.
      if (step == "-" && !words.empty()) {
        words.back().length += length;
      } else {
        words.push_back({step, tick, length});
      }
      tick += length;
    }
  }
  return words;
}

int PitchOfName(std::string_view name) {
  // A letter's place is its distance from C in semitones, with dots for the black keys. "Bb3" is
  // 12 * (3 + 1) + 11 - 1 = 58.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  const auto step = kScale.find(name.front());
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if (step == kScale.npos || name.size() != 2u + sharp + flat || !std::isdigit(name.back())) {
    Reject("a note", name);
  }
  return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + sharp - flat;
}

int PitchOf(std::string_view name, std::string_view chord) {
  if (name == "x") return kUnpitched;
  if (name.size() != 1 || name < "1" || name > "6") return PitchOfName(name);
  // Reached by numbered voices alone, so a pattern of named pitches plays over any word, even the
  // "." that effects have for a chord.
  if (!kChords.contains(chord)) Reject("a chord", chord);
  // Voice 3 of "Dm" is its third name, A3, hence 57. Every chord in the table needs six names.
  return PitchOfName(Split(kChords.at(chord), ' ')[name.front() - '1']);
}

std::string_view ChordAt(const std::vector<Word>& progression, int tick) {
  // The last word to start at or before `tick`: in "Dm D7", tick 23 gives Dm and tick 24 gives D7.
  // The first word starts at 0, so there is one to find.
  return std::prev(std::ranges::upper_bound(progression, tick, {}, &Word::start))->text;
}

double BarsIn(int ticks) { return static_cast<double>(ticks) / kTicksPerBar; }

}  // namespace

int CountBars(std::string_view text) { return Split(text, '|').size(); }

std::vector<Note> ReadNotes(std::string_view pattern, std::string_view chords) {
  const int bar_count = CountBars(chords);
  const auto progression = ReadWords(chords, bar_count);
  std::vector<Note> notes;
  for (const auto& [text, start, length] : ReadWords(pattern, bar_count)) {
    if (text == ".") continue;
    const bool soft = text.starts_with('(') && text.ends_with(')');
    for (const auto name : Split(soft ? text.substr(1, text.size() - 2) : text, '+')) {
      notes.push_back(
          {BarsIn(start), BarsIn(length), PitchOf(name, ChordAt(progression, start)), soft});
    }
  }
  return notes;
}

}  // namespace assets::sound
