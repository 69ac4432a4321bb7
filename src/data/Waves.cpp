#include "data/Waves.h"

#include <array>

#include "common/Saturate.h"
#include "data/Cycle.h"

namespace grim {
namespace {

// Five mixes take turns, from the first wave on; each adds up to the fifty zombies of a wave.
constexpr std::array<WaveMix, 5> kWaveMixes{
    {{25, 20, 5}, {20, 20, 10}, {5, 40, 5}, {35, 5, 10}, {30, 15, 5}}};

// Normal, dog and boss, before the first doubling.
constexpr std::array<ZombieStrength, 3> kBaseStrengths{{{2, 1}, {1, 2}, {10, 10}}};

}  // namespace

WaveMix MixOfWave(int wave) { return kWaveMixes[TurnOf(wave, kWaveMixes.size()) - 1]; }

ZombieStrength StrengthOfZombie(int kind, int wave) {
  const ZombieStrength base = kBaseStrengths.at(kind - ZOMBIE_NORMAL);
  return {Doubled(base.life, wave), Doubled(base.attack, wave)};
}

}  // namespace grim
