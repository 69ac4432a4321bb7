/*
 * Defines the instruments as plain data, which scores such as those in Effects refer to by name. A
 * partial starts with its multiple of the note's pitch and its level; the struck and plucked
 * instruments add a third figure to each, which kGhost and kHarmonium leave out. Close multiples
 * beat against each other: at 440 Hz the harmonium's 0.9985 and 1.0015 sound 1.3 Hz apart.
 * Designated fields must keep the order partials, attack, release, swoop, vibrato, hiss, and those
 * left out take their defaults. Being inline, each instrument is one object shared by the sources
 * that include it.
 */
#pragma once

#include "sound/Instrument.h"

// The graveyard band: every instrument that the tunes and the effects are played on.
namespace assets::sound {

// Struck and plucked.

inline const Instrument kCelesta{.partials = {{1, 0.8, 0.6},
                                              {1.002, 0.2, 0.9},
                                              {2, 0.22, 0.3},
                                              {4, 0.12, 0.12},
                                              {6.3, 0.04, 0.04}},
                                 .release = 0.55};
// The 6.1 is off the whole multiples, which gives a knock of bone or wood instead of a sung tone.
inline const Instrument kBones{.partials = {{1, 1, 0.16}, {3, 0.25, 0.05}, {6.1, 0.08, 0.02}},
                               .attack = 0.002,
                               .release = 0.25,
                               .hiss = {0.6, 1800, 0.006}};
inline const Instrument kHarp{
    .partials = {{1, 0.8, 0.4}, {2, 0.4, 0.22}, {3, 0.2, 0.12}, {4, 0.1, 0.07}, {5, 0.05, 0.05}},
    .attack = 0.004,
    .release = 0.3};
// Tuned like a bell, with an octave below the note and a minor third (1.189) above it: A4 sounds
// at 220, 440, 523, 660 and 880 Hz, with two fainter partials higher up. The minor third will rub
// against a major chord.
inline const Instrument kTowerBell{.partials = {{0.5, 0.3, 1.6},
                                                {1, 0.6, 1.3},
                                                {1.189, 0.3, 0.9},
                                                {1.5, 0.15, 0.7},
                                                {2, 0.4, 0.6},
                                                {3.01, 0.12, 0.3},
                                                {4.1, 0.06, 0.15}},
                                   .release = 1.5};
// Rich in low harmonics, which is all that a small loudspeaker plays of a bass.
inline const Instrument kUprightBass{
    .partials = {{1, 0.7, 0.5}, {2, 0.55, 0.3}, {3, 0.3, 0.18}, {4, 0.16, 0.1}, {5, 0.08, 0.06}},
    .attack = 0.007,
    .release = 0.09,
    .swoop = {0.3, 0.03}};
inline const Instrument kGallopBass{.partials = {{1, 0.7, 0.4},
                                                 {2, 0.5, 0.2},
                                                 {3, 0.35, 0.12},
                                                 {4, 0.25, 0.08},
                                                 {5, 0.18, 0.06},
                                                 {7, 0.1, 0.04}},
                                    .attack = 0.004,
                                    .release = 0.03};

// Blown and sung.

inline const Instrument kGhost{.partials = {{1, 0.8}, {2, 0.16}, {3, 0.06}},
                               .attack = 0.07,
                               .release = 0.2,
                               .swoop = {-0.9, 0.05},
                               .vibrato = {0.25, 5.4},
                               .hiss = {0.03, 2200}};
// The second partial is louder than the first, which makes the tone reedy. Raising the first above
// it would bring the sound closer to a flute.
inline const Instrument kBassoon{
    .partials = {{1, 0.4}, {2, 0.5}, {3, 0.4, 1.5}, {4, 0.18, 0.8}, {5, 0.1, 0.5}, {6, 0.04, 0.3}},
    .attack = 0.025,
    .release = 0.08,
    .swoop = {-0.4, 0.02},
    .vibrato = {0.1, 5}};
// Two ranks of pipes, a shade out of tune with each other, so that chords shimmer.
inline const Instrument kHarmonium{
    .partials = {{0.9985, 0.5}, {1.0015, 0.3}, {2.002, 0.25}, {2.997, 0.12}, {4.004, 0.05}},
    .attack = 0.25,
    .release = 0.4};
// Its swoop is negative, as in the other blown instruments that have one, while the drums bend the
// opposite way with a positive one.
inline const Instrument kCalliope{
    .partials =
        {{1, 0.7}, {2.003, 0.28}, {3, 0.3, 0.6}, {4.005, 0.1, 0.4}, {5, 0.1, 0.25}, {7, 0.04, 0.1}},
    .attack = 0.012,
    .release = 0.07,
    .swoop = {-0.5, 0.015},
    .vibrato = {0.16, 6.2}};

// Drums. The brush and the shaker have no pitch.

inline const Instrument kDrum{.partials = {{1, 1, 0.08}, {1.6, 0.2, 0.04}},
                              .release = 0.2,
                              .swoop = {14, 0.02},
                              .hiss = {0.5, 900, 0.008}};
// The hiss, at 3, far outweighs the partials at 0.6 and 0.3, so the note's pitch merely colours
// the noise.
inline const Instrument kSnare{.partials = {{1, 0.6, 0.035}, {1.7, 0.3, 0.025}},
                               .attack = 0.001,
                               .release = 0.2,
                               .swoop = {4, 0.01},
                               .hiss = {3, 2400, 0.055}};
inline const Instrument kWoodblock{
    .partials = {{1, 1, 0.022}, {2.4, 0.25, 0.01}}, .attack = 0.001, .hiss = {0.4, 1500, 0.004}};
inline const Instrument kBrush{.attack = 0.008, .release = 0.2, .hiss = {3, 2800, 0.07}};
inline const Instrument kShaker{.attack = 0.006, .release = 0.05, .hiss = {3, 6500, 0.022}};
// Without partials there is nothing to tune, so Effects scores this and kWhoosh with an x in place
// of a note name.
inline const Instrument kCymbal{.attack = 0.005, .release = 1, .hiss = {2, 5500, 0.45}};

// Props.

inline const Instrument kBubble{
    .partials = {{1, 1, 0.035}, {2, 0.15, 0.02}}, .release = 0.06, .swoop = {-9, 0.014}};
// One plain partial with a faint one at 2.76, off the whole multiples, for a touch of metal: on
// D6, about 1175 Hz, it lies near 3240 Hz.
inline const Instrument kCoin{.partials = {{1, 1, 0.04}, {2.76, 0.08, 0.015}}};
// Unlike the coin it has a hiss, stronger than its partials, so a low note comes out as a dull
// scrape.
inline const Instrument kSpade{.partials = {{1, 1, 0.022}, {2.3, 0.25, 0.012}},
                               .release = 0.06,
                               .swoop = {7, 0.01},
                               .hiss = {2.5, 900, 0.02}};
inline const Instrument kWhoosh{.attack = 0.09, .release = 0.15, .hiss = {5, 1300, 0.09}};
// Largely noise, with a single partial and the widest swoop of the band, 17, so that a pitched
// note is heard as a thump.
inline const Instrument kPoof{.partials = {{1, 0.7, 0.09}},
                              .attack = 0.006,
                              .release = 0.25,
                              .swoop = {17, 0.07},
                              .hiss = {6, 550, 0.08}};

}  // namespace assets::sound
