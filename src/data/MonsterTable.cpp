#include <fmt/core.h>

#include <array>

#include "data/MonsterData.h"

namespace grim {
namespace {

struct Look {
  int frames;
  int firstFrame;
  int glow;
};

// clang-format off
constexpr std::array<Look, kMonsterCount> kLooks{{
    {3, 0, 2},   {16, 1, 3},  {19, 0, 4},  {9, 0, 9},   {5, 0, 1},    // 1 to 5
    {6, 1, 7},   {14, 1, 8},  {9, 0, 9},   {25, 0, 7},  {3, 0, 6},    // 6 to 10
    {16, 1, 1},  {16, 0, 2},  {5, 0, 3},   {13, 0, 4},  {7, 1, 5},    // 11 to 15
    {24, 0, 1},  {8, 0, 4},   {6, 0, 8},   {3, 0, 9},   {7, 0, 10},   // 16 to 20
    {23, 0, 11}, {8, 0, 1},   {8, 0, 8},   {9, 1, 3},   {15, 0, 4},   // 21 to 25
    {6, 1, 10},  {5, 0, 1},   {4, 0, 7},   {10, 1, 8},  {19, 0, 9},   // 26 to 30
    {5, 0, 10},  {5, 0, 11},  {16, 1, 1},  {14, 0, 2},  {15, 0, 3},   // 31 to 35
    {12, 1, 4},  {4, 0, 5},   {16, 1, 1},  {16, 0, 7},  {5, 0, 8},    // 36 to 40
    {16, 0, 9},  {16, 1, 10}, {6, 0, 11},  {8, 1, 1},   {6, 0, 2},    // 41 to 45
    {4, 0, 3},   {16, 1, 4},  {16, 0, 5},  {12, 0, 1},  {8, 0, 7},    // 46 to 50
    {7, 1, 8},   {16, 0, 9},  {14, 0, 10}, {15, 0, 11}, {4, 0, 1},    // 51 to 55
    {16, 0, 2},  {7, 0, 3},   {16, 0, 4},  {9, 0, 5},   {9, 0, 1},    // 56 to 60
    {6, 0, 7},   {8, 0, 8},   {16, 1, 9},  {4, 0, 10},  {19, 0, 11},  // 61 to 65
    {4, 0, 6},   {8, 0, 2},   {8, 1, 3},   {10, 1, 4},  {16, 0, 5},   // 66 to 70
    {6, 0, 1},   {10, 1, 7},  {4, 0, 8},   {23, 1, 9},  {16, 0, 10},  // 71 to 75
    {7, 0, 11},  {3, 0, 1},   {16, 0, 2},  {6, 0, 3},   {7, 1, 4},    // 76 to 80
    {15, 0, 5},  {4, 0, 1},   {19, 1, 7},  {8, 0, 8},   {15, 0, 9},   // 81 to 85
    {6, 0, 10},  {6, 1, 11},  {8, 0, 1},   {16, 0, 2},  {7, 0, 8},    // 86 to 90
}};
// clang-format on

}  // namespace

// Each number costs four times the one before and earns 1.9 x 1.7 times as much. The last of a
// group stands out, and the next group starts another step higher.
std::vector<MonsterItem> MonsterData::MakeSocksList() {
  std::vector<MonsterItem> list;
  double value = 5;
  double makePrice = 100;
  for (int number = 1; const Look& look : kLooks) {
    const bool endsGroup = number % kMonstersPerGroup == 0;
    if (endsGroup) value *= 1.5;
    const double levelUpValue = value * 1.9;
    list.push_back({.nMonId = number,
                    .nGroup = (number - 1) / kMonstersPerGroup + 1,
                    .ImgId = fmt::format("e{}", number),
                    .nType = endsGroup ? 1 : 0,
                    .LevelUpPrice = value,
                    .LevelUpValue = levelUpValue,
                    .MakePrice = makePrice,
                    .Value = value,
                    .bOpen = number == 1,
                    .bReward = number == 1,
                    .nFrameCnt = look.frames,
                    .nEffectId = look.glow,
                    .bZeroFrame = look.firstFrame == 0});
    makePrice *= endsGroup ? 12 : 4;
    value = levelUpValue * 1.7;
    if (endsGroup) value = value * 1.5 * 1.4;
    ++number;
  }
  return list;
}

}  // namespace grim
