#pragma once

// What a wave of zombies is made of.
namespace grim {

inline constexpr int ZOMBIE_NORMAL = 1;
inline constexpr int ZOMBIE_DOG = 2;
inline constexpr int ZOMBIE_BOSS = 3;

inline constexpr int kZombiesPerWave = 50;
inline constexpr int kBattlePrice = 1;  // In gems.
inline constexpr double kCriticalFactor = 1.5;

struct WaveMix {
  int normal;
  int dog;
  int boss;
};
WaveMix MixOfWave(int wave);

struct ZombieStrength {
  double life;
  double attack;
};
// Doubles with every wave.
ZombieStrength StrengthOfZombie(int kind, int wave);

// A fight is decided once either side is gone; else it lasts until the clock's limit.
constexpr bool IsWaveDecided(int monstersLeft, int zombiesLeft) {
  return monstersLeft <= 0 || zombiesLeft <= 0;
}

// Whoever is left when a fight ends: with no zombie left the wave is won, even if the last monster
// fell with the last of them; else it takes more monsters than zombies.
constexpr bool IsWaveWon(int monstersLeft, int zombiesLeft) {
  return zombiesLeft <= 0 || monstersLeft > zombiesLeft;
}

}  // namespace grim
