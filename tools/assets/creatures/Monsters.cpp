/*
 * Describes ninety creatures as data and turns them into numbered sprites. Ten functions return a
 * family table of nine rows, and a row joins frame numbers to a figure put together from a body, a
 * face and gear. MakeMonsters walks the tables in a fixed order, so a row's place decides both its
 * stem and how much of the frame it may fill. Monsters builds the list on its first call and hands
 * out that same list afterwards. Nothing is painted or measured here; a Sprite measures its figure
 * when it is first drawn.
 */
#include "creatures/Monsters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "creatures/bodies/Bodies.h"
#include "creatures/gear/Gear.h"

namespace assets::creatures {
namespace {

using enum Eyes;
using enum Mouth;

// One row of a table, filled by nested braces: {{16, 1}, {Jelly(kPink), {kHappy, kTongue},
// {Cherry()}}} has 16 frames with `first` at 1, a pink Jelly, a face of eyes and mouth, and one
// piece of gear. A row does not hold its own number, so moving one renames sprites.
struct Monster {
  Frames frames;  // as the game's monster table has them
  // Copied into its Sprite, because the tables are gone once MakeMonsters returns.
  Figure figure;
};

// Players match monsters by eye, so any two within six numbers differ in outline and in colour,
// across the families too. The ninth of each family is its crowned chief.
using Family = std::array<Monster, 9>;

// Become e1 to e9. A row may have an empty gear list, as seven of these do: the face then goes
// straight on the body, at the point that Body::head gives.
Family Oozes() {
  return {{
      {{3, 0}, {Droplet(kLime), {kBeady, kLaugh, kGreen}, {}}},
      {{16, 1}, {Jelly(kPink), {kHappy, kTongue}, {Cherry()}}},
      {{19, 0}, {Cube(kSky), {kOne, kBuck, kBlue}, {}}},
      {{9, 0}, {Snail(kPumpkin, kWood), {kSleepy, kSmile, kBark}, {}}},
      {{5, 0}, {Brew(kViolet), {kMany, kLaugh, kGreen}, {}}},
      {{6, 1}, {Candle(kLemon), {kBeady, kOh, kPumpkin}, {}}},
      {{14, 1}, {Stack(kTeal), {kSleepy, kPurr}, {}}},
      {{9, 0}, {Volcano(kRed), {kFierce, kToothy, kGold}, {}}},
      {{25, 0},
       {Mound(kBlue),
        {kWide, kHidden},
        {Cape(kRed).At({1, 1}, 1.15), Moustache(kWhite), GrandCrown(kRed).At({0, -1}, 1.1),
         Sceptre(kMint)}}},
  }};
}

// Become e10 to e18. Stalk serves e10, e14 and e18, which are told apart by skin colour and by
// what they wear on top. The Crown of e18 is raised by 24 points, where crowns elsewhere in these
// tables are raised by 6 at most, and it goes with a Toadstool enlarged to 1.08, so adjust the two
// together.
Family VegetablePatch() {
  return {{
      {{3, 0}, {Stalk(kCream), {kBeady, kSmile, kWood}, {Toadstool(kWood)}}},
      {{16, 1}, {Bulb(kMagenta, kPink), {kWink, kBuck, kGreen}, {Sprout(kGreen)}}},
      {{16, 0}, {Potted(kCoral), {kFierce, kHidden, kRed}, {Jaws(kGreen).At({0, 1}, 1.12)}}},
      {{5, 0}, {Gourd(kPumpkin), {kCarved, kJagged, kLemon}, {}}},
      {{13, 0}, {Stalk(kIce), {kSleepy, kOh, kViolet}, {InkCap(kViolet)}}},
      {{7, 1},
       {Tot(kGreen, kLime),
        {kOne, kLaugh, kGreen},
        {Petals(kLemon).At({0, -1}), RoundHead(kSand).At({1, 0}, 0.92)}}},
      {{24, 0}, {Cactus(kTeal), {kFierce, kSmirk}, {Flower(kPink)}}},
      {{8, 0}, {Bulb(kWhite, kLilac), {kFierce, kFangs, kRed}, {Cape(kSlate).At({3, 1}, 1.1)}}},
      {{6, 0},
       {Stalk(kSand),
        {kWide, kHidden, kGreen},
        {Beard(kWhite), Toadstool(kRed).At({}, 1.08), Crown(kSky).At({0, -24}, 0.85),
         Staff(kLime).At({1, 6}, 0.85, 10)}}},
  }};
}

// Become e19 to e27. Neighbours may share a body if gear and colour keep them apart: e19 and e20
// are both a Puff, but one is sky blue with bat wings and cat ears, and the other cream with moth
// wings, feelers and a ruff.
Family NightFlyers() {
  return {{
      {{3, 0},
       {Puff(kSky),
        {kBeady, kFangs, kBlue},
        {BatWings(kSky, kBlue).At({0, -2}, 0.85), CatEars(kSky).At({}, 1.12)}}},
      {{7, 0},
       {Puff(kCream),
        {kLashes, kSmile, kMagenta},
        {MothWings(kPink, kLemon), Feelers(kGold), Ruff(kPink).At({0, 1}, 0.85)}}},
      {{23, 0},
       {Orb(kLime),
        {kOne, kSmirk, kRed},
        {BatWings(kGreen, kMoss).At({0, -3}, 0.85), Horns(kCream).At({1, 0}, 0.85)}}},
      {{8, 0},
       {Bird(kPumpkin, kCream),
        {kWide, kHidden, kGold},
        {CatEars(kWood).At({0, -1}, 0.92), Spectacles(kCream), Beak(kGold, 6)}}},
      {{8, 0}, {Spider(kViolet), {kMany, kFangs, kMagenta}, {}}},
      {{9, 1},
       {Bug(kGold, kLemon),
        {kHappy, kLaugh},
        {MothWings(kIce, kWhite).At({-1, -3}, 0.8, -25), Feelers(kPumpkin), RoundHead(kGold)}}},
      {{15, 0},
       {Bird(kTeal, kMint),
        {kSleepy, kHidden, kGold},
        {BushyTail(kTeal, kMint).At({}, 0.8, -35), Beak(kGold, 26), TopHat(kSlate, kRed)}}},
      {{6, 1}, {Book(kRed), {kFierce, kToothy, kGold}, {FeatherWings(kCream).At({}, 1.05)}}},
      {{5, 0},
       {Suited(kIce, kBlue, kWhite),
        {kFierce, kFangs, kRed},
        {BatWings(kIce, kBlue).At({0, -2}, 1.08), CatEars(kIce).At({}, 1.15),
         FurryHead(kIce, kWhite), BowTie(kRed), Crown(kRed)}}},
  }};
}

// Become e28 to e36. The two Sheets stand first and last, eight numbers apart, which is outside
// the span of six in which monsters must differ. Moving either one inwards by two or more rows
// would bring them within it.
Family Spirits() {
  return {{
      {{4, 0}, {Sheet(kWhite), {kBeady, kOh}, {}}},
      {{10, 1}, {Wisp(kGreen), {kBeady, kPurr, kGreen}, {}}},
      {{19, 0}, {Teapot(kPink), {kLashes, kSmile, kBlue}, {}}},
      {{5, 0}, {PaperLantern(kPumpkin), {kWink, kTongue, kRed}, {}}},
      {{5, 0}, {Umbrella(kViolet), {kOne, kTongue, kGold}, {}}},
      {{16, 1},
       {Genie(kLemon),
        {kHappy, kLaugh},
        {PointedEars(kLemon).At({0, 2}, 0.8), RoundHead(kLemon), Turban(kMagenta)}}},
      {{14, 0},
       {Spectre(kMint), {kFierce, kToothy, kTeal}, {EyePatch(), PirateHat(kSlate), Sword()}}},
      {{15, 0}, {Robed(kBone, kRed, kWine), {kGlowing, kHidden, kLemon}, {Hood(kRed), Scythe()}}},
      {{12, 1},
       {Sheet(kSky),
        {kLashes, kSmile, kViolet},
        {Locks(kWhite).At({}, 1.12), Ruff(kWhite).At({1, 3}, 0.9), GrandCrown(kMagenta),
         Sceptre(kMagenta)}}},
  }};
}

// Become e37 to e45. The head is gear of its own here and does not take its colour from the body,
// so each row names the same colour twice, as in Brute(kLemon, kCream) with RoundHead(kLemon).
// Change both together, and any ears or tail that repeat it. Held things are fitted with At:
// Shovel().At({2, 0}, 0.8, 12) is moved 2 points forward, drawn at four fifths of its size and
// turned by 12 degrees.
Family Imps() {
  return {{
      {{4, 0},
       {Suited(kLime, kWood, kBark),
        {kOdd, kBuck, kPumpkin},
        {PointedEars(kLime).At({}, 0.9), RoundHead(kLime), MinerHat(kRed).At({0, -1}, 0.85),
         Shovel().At({2, 0}, 0.8, 12)}}},
      {{16, 1},
       {Tot(kPink, kCream),
        {kWink, kSmirk, kMagenta},
        {FeatherWings(kWhite).At({0, 4}, 0.9), Horns(kRed).At({}, 0.9), RoundHead(kPink), Halo(),
         HeartWand()}}},
      {{16, 0},
       {Tot(kPumpkin, kLemon),
        {kFierce, kFangs, kRed},
        {ArrowTail(kPumpkin), Blaze(kRed), RoundHead(kPumpkin), Torch(kPumpkin).At({3, 0})}}},
      {{5, 0},
       {Robed(kMint, kViolet, kLilac),
        {kLashes, kSmirk, kViolet},
        {Locks(kPumpkin), RoundHead(kMint), WitchHat(kViolet, kMagenta),
         Broom().At({1, 0}, 1, 8)}}},
      {{16, 0},
       {Brute(kLemon, kCream),
        {kOne, kTusks, kBlue},
        {RoundHead(kLemon), Crystals(kCream).At({2, -2}, 0.55), Club(kWood)}}},
      {{16, 1},
       {Suited(kCream, kTeal, kMagenta),
        {kHappy, kToothy},
        {Ruff(kWhite), RoundHead(kCream), Nose(kRed), JesterCap(kTeal, kMint), Maraca(kLemon)}}},
      {{6, 0},
       {Seated(kStone, kSteel),
        {kGlowing, kTusks, kLemon},
        {BatWings(kStone, kSlate).At({0, -2}, 1.05), ArrowTail(kStone), Horns(kSteel),
         RockHead(kStone)}}},
      {{8, 1},
       {CloudRider(kBlue),
        {kFierce, kTusks, kGold},
        {Horns(kGold).At({0, -1}, 1.1), RoundHead(kBlue), Curls(kWhite).At({1, 0}, 0.7),
         Mallet(kRed).At({}, 0.9, 8)}}},
      {{6, 0},
       {Suited(kRed, kWine, kGold),
        {kFierce, kToothy, kGold},
        {BatWings(kRed, kWine), ArrowTail(kRed), BullHorns(kCream), RoundHead(kRed), Crown(kMint),
         Trident(kGold).At({2, 0}, 1, 6)}}},
  }};
}

// Become e46 to e54. Each row that wears a Skull also has kSockets for eyes and a hidden mouth, so
// keep the three together. Bodiless is the one body in these tables that is told its gait, which
// lets e46 waddle and e50 hover.
Family Bones() {
  return {{
      {{4, 0},
       {Bodiless(Gait::kWaddle),
        {kSockets, kHidden, kSky},
        {Skull(kWhite), Taperlight().At({0, -2})}}},
      {{16, 1}, {Wrapped(kSand), {kOdd, kHidden, kGreen}, {BandagedHead(kSand)}}},
      {{16, 0}, {Fishbone(kLime), {kSockets, kToothy, kLemon}, {}}},
      {{12, 0},
       {Suited(kBone, kMagenta, kGold),
        {kSockets, kHidden, kPink},
        {Skull(kBone), Sombrero(kMagenta, kLemon).At({0, -1}), Maraca(kLime)}}},
      {{8, 0},
       {Bodiless(Gait::kHover),
        {kSockets, kHidden, kPumpkin},
        {Blaze(kPumpkin).At({0, 1}, 1.15), Skull(kMoon)}}},
      {{7, 1}, {Coffin(kViolet), {kSockets, kHidden, kLilac}, {Skull(kBone)}}},
      {{16, 0},
       {Ribs(kBone),
        {kSockets, kHidden, kSky},
        {Cape(kBlue).At({0, 2}, 0.9), Skull(kBone), Helmet(kSky, kRed).At({0, -1}),
         Sword().At({1, 0}, 1.1, 5)}}},
      {{14, 0},
       {Robed(kBone, kTeal, kGold),
        {kSockets, kHidden, kMint},
        {Antlers(kSand).At({0, -4}, 1.1), Hood(kTeal).At({}, 1.05), Skull(kBone).At({2.5, 1}, 0.86),
         Staff(kMint).At({2, 0}, 1, 6)}}},
      {{15, 0},
       {Wrapped(kCream),
        {kSockets, kHidden, kRed},
        {FeatherWings(kGold).At({0, 10}, 1), Headcloth(kGold, kBlue), Skull(kMoon),
         Crown(kRed).At({0, -6}, 0.9), Sceptre(kSky).At({2, 0}, 1, 12)}}},
  }};
}

// Become e55 to e63. Seated serves e55, e56, e59 and e63, so the ears, tails and colours have to
// tell those apart. Gear may repeat within a row: e58 has three BushyTails, turned by 45, -35 and
// 8 degrees so that they fan out rather than lie on top of each other.
Family Beasts() {
  return {{
      {{4, 0},
       {Seated(kStone, kCream),
        {kBeady, kBuck},
        {ThinTail(kPink), RoundEars(kStone), RoundHead(kStone), Nose(kPink), Whiskers()}}},
      {{16, 0},
       {Seated(kPink, kWhite),
        {kLashes, kPurr, kViolet},
        {TuftedTail(kPink, kWhite).At({0, 6}), LongEars(kPink), Antlers(kSand),
         FurryHead(kPink, kWhite), Nose(kRed)}}},
      {{7, 0},
       {Toad(kGreen),
        {kSleepy, kHidden, kGold},
        {WitchHat(kBlue, kGold).At({1, -2}, 0.62), Staff(kSky).At({}, 0.85)}}},
      {{16, 0},
       {FourLegs(kPumpkin, kCream),
        {kHappy, kPurr},
        {BushyTail(kPumpkin, kWhite).At({6, -3}, 1.1, 45),
         BushyTail(kPumpkin, kWhite).At({2, 0}, 0.85, -35),
         BushyTail(kPumpkin, kWhite).At({3, 0}, 1.1, 8), CatEars(kPumpkin).At({}, 1.1),
         Scarf(kRed).At({}, 0.8), FurryHead(kPumpkin, kWhite), Nose(kInk)}}},
      {{9, 0},
       {Seated(kViolet, kLilac),
        {kMany, kPurr, kLime},
        {BatWings(kViolet, kMagenta).At({0, 3}, 0.85), ThinTail(kViolet), CatEars(kViolet),
         FurryHead(kViolet, kLilac), Nose(kPink), Whiskers()}}},
      {{9, 0},
       {FourLegs(kRed, kCoral, 20),
        {kFierce, kHidden, kGold},
        {TuftedTail(kRed, kWine), CatEars(kRed).At({}, 0.85), RoundHead(kRed).At({}, 1.05),
         Crest(kWine).At({0, -1}), Snout(kPink)}}},
      {{6, 0},
       {Brute(kWhite, kIce),
        {kBeady, kTusks, kBlue},
        {BullHorns(kSand).At({}, 0.95), ShaggyHead(kWhite, kIce)}}},
      {{8, 0},
       {Shambler(kBlue, kRed, kSlate),
        {kFierce, kHidden, kLemon},
        {BushyTail(kBlue, kSteel).At({0, -2}, 1, -15), CatEars(kBlue), WolfHead(kBlue, kSteel)}}},
      {{16, 1},
       {Seated(kGold, kCream),
        {kFierce, kFangs, kGreen},
        {FeatherWings(kCream).At({2, 6}, 1.02), TuftedTail(kGold, kWood).At({-3, 5}, 1, -35),
         Mane(kWood).At({1, 0}, 1.02), RoundHead(kGold), Nose(kWine), Crown(kRed).At({0, -3})}}},
  }};
}

// Become e64 to e72. Gear made for one place can be shrunk into an ornament: the Toadstool that
// tops a Stalk at full size is drawn at 0.4 on the Stump, 6 points behind the middle, with a
// Sprout at 0.7 on the other side.
Family Constructs() {
  return {{
      {{4, 0}, {Headstone(kStone), {kSleepy, kSmile, kTeal}, {Flower(kPink).At({-9, 1}, 0.9)}}},
      {{19, 0},
       {Stump(kWood),
        {kWide, kOh, kGreen},
        {Toadstool(kRed).At({-6, -4}, 0.4), Sprout(kLime).At({9, -1}, 0.7)}}},
      {{4, 0}, {Chest(kViolet), {kFierce, kHidden, kRed}, {}}},
      {{8, 0}, {Geode(kPink), {kLashes, kSmile, kMagenta}, {Crystals(kMagenta).At({}, 0.85)}}},
      {{8, 1},
       {Snowman(kWhite),
        {kBeady, kSewn, kSky},
        {Scarf(kRed), RoundHead(kWhite), Beak(kPumpkin, 19).At({2, -1}, 0.85),
         TopHat(kSlate, kSky)}}},
      {{10, 1}, {Clockwork(kTeal), {kBeady, kLaugh, kTeal}, {TinHead(kTeal)}}},
      {{16, 0}, {Stove(kRed), {kFierce, kHidden, kGold}, {}}},
      {{6, 0},
       {Robed(kSand, kLime, kWood),
        {kOdd, kSewn, kBark},
        {Ruff(kGold), RoundHead(kSand), WitchHat(kMoss, kWood), Trident(kSteel).At({2, 0}, 1, 6)}}},
      {{10, 1},
       {Golem(kBlue, kMint),
        {kGlowing, kTusks, kMint},
        {Shards(kMint), RockHead(kBlue), Crown(kRed).At({0, -2}, 1.15)}}},
  }};
}

// Become e73 to e81. Five of them are a body and a face alone, so their outline rests wholly on
// the body, and swapping two such bodies needs a fresh look at the neighbours up to six numbers
// away.
Family DeepSea() {
  return {{
      {{4, 0}, {Puffer(kLemon), {kWide, kOh, kTeal}, {}}},
      {{23, 1}, {Jellyfish(kPink), {kBeady, kPurr, kMagenta}, {Bow(kSky).At({12, 1}, 0.8, 25)}}},
      {{16, 0}, {Clam(kViolet), {kLashes, kSmile, kViolet}, {}}},
      {{7, 0}, {Starfish(kPumpkin), {kWink, kLaugh, kBlue}, {}}},
      {{3, 0}, {Angler(kTeal), {kOdd, kHidden, kGold}, {}}},
      {{16, 0}, {Crab(kRed), {kFierce, kSmirk, kGold}, {PirateHat(kSlate).At({2, -1}, 0.7)}}},
      {{6, 0}, {Shark(kStone), {kFierce, kToothy, kBlue}, {}}},
      {{7, 1},
       {Seahorse(kGreen), {kWide, kHidden, kPumpkin}, {RoundHead(kGreen), Trumpet(kGreen)}}},
      {{15, 0},
       {Octopus(kMagenta),
        {kFierce, kSmirk, kGold},
        {Monocle(), GrandCrown(kTeal), Trident(kGold)}}},
  }};
}

// Become e82 to e90. Each row pairs a DragonHead with a hidden mouth, so a new dragon should do
// the same. The head repeats the body's first colour and has to be changed along with it.
Family Dragons() {
  return {{
      {{4, 0},
       {Hatchling(kLemon),
        {kBeady, kHidden, kPumpkin},
        {DragonTail(kLemon, kPumpkin).At({}, 0.7), DragonHead(kLemon), EggShell()}}},
      {{19, 1},
       {Puff(kBlue),
        {kWide, kHidden, kGold},
        {BatWings(kBlue, kIce).At({0, -4}, 0.85), DragonTail(kBlue, kIce).At({0, 2}, 0.8),
         Horns(kCream), DragonHead(kBlue)}}},
      {{8, 0},
       {FourLegs(kPumpkin, kLemon),
        {kHappy, kHidden},
        {BatWings(kPumpkin, kLemon).At({-2, -6}, 0.85, -15),
         DragonTail(kPumpkin, kRed).At({2, 3}, 0.7), DragonHead(kPumpkin), Crest(kRed)}}},
      {{15, 0},
       {Serpent(kTeal, kMoon),
        {kSleepy, kHidden, kRed},
        {Mane(kWhite).At({-4, -3}, 0.82), Antlers(kGold).At({0, -3}, 1.1), DragonHead(kTeal)}}},
      {{6, 0},
       {Seated(kViolet, kLilac),
        {kLashes, kHidden, kSky},
        {MothWings(kLilac, kSky).At({0, -2}), DragonTail(kViolet, kSky).At({}, 0.85),
         DragonHead(kViolet), Crystals(kSky).At({0, -1})}}},
      {{6, 1},
       {FourBones(kWhite),
        {kSockets, kHidden, kSky},
        {BatWings(kWhite, kSky).At({6, -11}, 1, 12), ArrowTail(kWhite).At({0, 3}, 0.6),
         SweptHorns(kIce).At({}, 1.2), DragonHead(kWhite)}}},
      {{8, 0},
       {Hydra(kLime, kMoon),
        {kFierce, kHidden, kRed},
        {SideHeads(kLime), DragonTail(kLime, kGreen).At({}, 0.85), Horns(kCream),
         DragonHead(kLime)}}},
      {{16, 0},
       {Drake(kRed, kGold),
        {kFierce, kHidden, kLemon},
        {BatWings(kRed, kPumpkin).At({0, -3}, 1.15), DragonTail(kRed, kGold),
         SweptHorns(kCream).At({}, 1.15), DragonHead(kRed), Torch(kPumpkin).At({6, 3}, 0.8)}}},
      {{7, 0},
       {Hoarder(kGold, kCream),
        {kFierce, kHidden, kSky},
        {BatWings(kGold, kMagenta).At({0, -1}), BullHorns(kWhite).At({}, 0.85), DragonHead(kGold),
         GrandCrown(kMagenta)}}},
  }};
}

// Builds the sprites in a deque because a Sprite holds a std::once_flag and so can be neither
// copied nor moved. A deque makes them in place and leaves them there as it grows, where a vector
// would not compile.
std::deque<Sprite> MakeMonsters() {
  // The share of the frame that the first monster of a family may take, as a factor on the largest
  // size that fits.
  constexpr double kSmallestFill = 0.9;
  std::deque<Sprite> sprites;
  // The order of the families is the numbering: the family at index f and the row at index r give
  // e(9f + r + 1), so index 2 and row 4 give e23. A new family anywhere but at the end renames
  // those after it.
  for (const Family& family : {Oozes(), VegetablePatch(), NightFlyers(), Spirits(), Imps(), Bones(),
                               Beasts(), Constructs(), DeepSea(), Dragons()}) {
    // Fill grows over the first seven rows and then stays at 1: row 0 gives 0.9, row 3 gives 0.95,
    // and rows 6, 7 and 8 give 1, since 7 / 6 and 8 / 6 are cut to 1.
    for (size_t rank = 0; rank < family.size(); ++rank) {
      // The stem is worked out before the sprite is added, hence the + 1 that makes the first one
      // e1. `faces_left` keeps its default, so monsters face right, as they are drawn.
      sprites.emplace_back(
          family[rank].figure,
          Sprite::Sheet{.stem = fmt::format("e{}", sprites.size() + 1),
                        .frames = family[rank].frames,
                        .size = kMonsterSize,
                        .fill = std::lerp(kSmallestFill, 1.0, std::min(1.0, rank / 6.0))});
    }
  }
  // Returning the deque by name moves no Sprite: at most the deque hands over its storage.
  return sprites;
}

}  // namespace

// The reference stays good until the program ends, so callers may keep it or pointers to the
// sprites. Sharing one list also means that each figure is measured once at most, however many
// pictures are made of it.
const std::deque<Sprite>& Monsters() {
  // Initialised once, even if several threads make the first call together; the others wait for
  // it.
  static const std::deque<Sprite> kMonsters = MakeMonsters();
  return kMonsters;
}

}  // namespace assets::creatures
