/*
 * Builds the undead sprites from three tables, one per kind, in which an entry gives a frame count
 * and a figure made of a body, a face and gear. A shared step then adds the sheet name, frame size
 * and facing. The finished lists are static inside the one function visible outside, so the tables
 * are read on its first call and later calls only pick a list. An entry's place in its table ends
 * up in its sheet name, so the order is part of the output.
 */
#include "creatures/Zombies.h"

#include <fmt/format.h>

#include "creatures/bodies/Bodies.h"
#include "creatures/gear/Gear.h"

namespace assets::creatures {
namespace {

using enum Eyes;
using enum Mouth;

// Duller than any monster, so that the two sides of a battle are told apart at a glance.
constexpr Colour kMould = Rgb(0x9cbf7a);
constexpr Colour kMildew = Rgb(0x86b8a8);
constexpr Colour kBruise = Rgb(0xa99bc4);
constexpr Colour kBile = Rgb(0xbfc078);
constexpr Colour kPallor = Rgb(0x9db4cc);
constexpr Colour kMud = Rgb(0xb09474);

struct Zombie {
  int frame_count;
  Figure figure;
};

// The optional third argument of FourLegs lengthens the trunk and moves the head with it: 25 gives
// a trunk 50 long with the head at x = 19, against 34 and x = 11 for the default of 17.
std::vector<Zombie> Dogs() {
  return {
      {7,
       {FourLegs(kMould, kMoss),
        {kOdd, kHidden, kRed},
        {TuftedTail(kMould, kMoss), DogHead(kMould, kMoss)}}},
      {7,
       {FourLegs(kMud, kBark, 25),
        {kSleepy, kHidden, kRed},
        {ThinTail(kMud).At({}, 0.6), Scarf(kTeal).At({}, 0.8), DogHead(kMud, kBark)}}},
      {5,
       {FourLegs(kBruise, kPink),
        {kLashes, kHidden, kRed},
        {TuftedTail(kBruise, kPink).At({}, 1.25), Ruff(kPink), DogHead(kBruise, kPink),
         Curls(kPink).At({}, 0.7)}}},
      {5,
       {FourLegs(kPallor, kSlate, 19),
        {kFierce, kHidden, kRed},
        {ThinTail(kPallor).At({}, 0.5), CatEars(kSlate).At({}, 0.9), Collar(kRed),
         WolfHead(kPallor, kSteel)}}},
      {7,
       {FourBones(kBone),
        {kOdd, kHidden, kRed},
        {ThinTail(kBone).At({}, 0.6), DogHead(kMildew, kSlate), Brain()}}},
      {8,
       {FourLegs(kBile, kWood, 20),
        {kOdd, kHidden, kRed},
        {BushyTail(kBile, kWood).At({}, 0.65), Funnel(kIce), DogHead(kBile, kWood)}}},
  };
}

std::vector<Zombie> Townsfolk() {
  return {
      {6,
       {Shambler(kMould, kSteel, kSlate),
        {kOdd, kGroan, kRed},
        {ZombieHead(kMould), BowTie(kRed), Brain().At({0, -1}, 1.15)}}},
      {8,
       {Shambler(kMildew, kPumpkin, kBlue),
        {kSleepy, kGroan, kRed},
        {ZombieHead(kMildew), MinerHat(kGold).At({0, -1})}}},
      {8,
       {Shambler(kBile, kMagenta, kBruise),
        {kOdd, kOh, kRed},
        {Scarf(kLilac).At({}, 0.8), ZombieHead(kBile), Spectacles(kWine),
         Curls(kSteel).At({0, -2})}}},
      {4,
       {Shambler(kBruise, kWhite, kSlate),
        {kOdd, kGroan, kRed},
        {Scarf(kRed).At({}, 0.8), ZombieHead(kBruise), Moustache(kBark).At({0, 0}, 0.9),
         ChefHat()}}},
      {4,
       {Shambler(kPallor, kSlate, kWine),
        {kFierce, kGroan, kRed},
        {Collar(kWine).At({2, 1}, 0.9), ZombieHead(kPallor), Crest(kLime).At({2, -1})}}},
  };
}

std::vector<Zombie> Bosses() {
  return {
      {8,
       {Hulk(kMould, kWood, kSlate),
        {kFierce, kTusks, kRed},
        {BullHorns(kBone).At({0, -2}, 0.9), Collar(kWine), ZombieHead(kMould),
         Brain().At({0, -1}, 1.2), Club(kBark).At({1, 0}, 1.15)}}},
      {8,
       {Hulk(kBruise, kWine, kNight),
        {kOdd, kGroan, kRed},
        {Ruff(kBone), ZombieHead(kBruise), Monocle(), TopHat(kSlate, kGold).At({0, -1}, 1.1),
         Shovel().At({1, 0}, 1.1)}}},
  };
}

// Numbers the sheets from 1. The name is formatted before the new sprite joins the deque, so the
// first dog gets enemy_s1. Inserting an entry in the middle of a table renames the sheets of those
// after it.
std::deque<Sprite> MakeSprites(std::string_view stem, Size size,
                               const std::vector<Zombie>& zombies) {
  std::deque<Sprite> sprites;
  for (const auto& [frame_count, figure] : zombies) {
    sprites.emplace_back(figure,
                         Sprite::Sheet{.stem = fmt::format("{}{}", stem, sprites.size() + 1),
                                       .frames = {frame_count, 1},
                                       .size = size,
                                       .faces_left = true});
  }
  return sprites;
}

}  // namespace

const std::deque<Sprite>& Zombies(ZombieKind kind) {
  static const auto kDogs = MakeSprites("enemy_s", {64, 48}, Dogs());
  static const auto kTownsfolk = MakeSprites("enemy_m", {64, 84}, Townsfolk());
  // Any squatter, and the battle panel's count would touch the boss's icon.
  static const auto kBosses = MakeSprites("enemy_b", {128, 146}, Bosses());
  // Any kind other than the first two gets the bosses. All three operands are the same type of
  // static list, so the result refers to one of them and copies nothing.
  return kind == ZombieKind::kDog ? kDogs : kind == ZombieKind::kNormal ? kTownsfolk : kBosses;
}

}  // namespace assets::creatures
