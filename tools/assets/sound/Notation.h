#pragma once

#include <string_view>
#include <vector>

// Music written as text. Bars are parted by "|", and the words of a bar share its time equally:
//
//   F#4  Bb3   a note                   .      a rest
//   1 ... 6    a voice of the chord     -      the last word goes on
//   x          a stroke without pitch   3+4+5  several at once
//   (D5)       played softly
//
// Voices 1 and 2 of a chord are its bass notes and 3 to 6 lie above them, so one pattern
// accompanies any progression. A progression is written the same way, in names of chords.
namespace assets::sound {

struct Note {
  double start;   // in bars
  double length;  // in bars
  int pitch;
  bool soft;
};

int CountBars(std::string_view text);

// The notes of `pattern`, repeated until they fill the bars of `chords`.
// Throws std::invalid_argument for an unknown word or a bar with a word too many or too few.
std::vector<Note> ReadNotes(std::string_view pattern, std::string_view chords);

}  // namespace assets::sound
