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

}  // namespace grim
