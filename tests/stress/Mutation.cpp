/*
 * Damages JSON text in one of two ways. One call in four edits raw bytes; the others parse the
 * text, run several damaging passes over the object and write it out again. Each pass picks one
 * member and goes down into it, through lists and nested objects, until a value is replaced or a
 * list or object is reshaped. Choices are drawn from the caller's Dice, so a round's seed decides
 * the damage too.
 */
#include "stress/Mutation.h"

#include <algorithm>
#include <array>

#include "engine/Json.h"

namespace stress {
namespace {

using namespace engine;

// The edges of the game's own ranges, and of the types that hold its numbers.
constexpr std::array<double, 28> kOddNumbers{
    0,      -1,     1,       2,      0.5,   -0.5,      8,          13,         14,      15,
    90,     91,     100,     101,    -1000, 99'999,    0x1p31 - 1, 0x1p31 - 2, -0x1p31, 0x1p31,
    0x1p32, 0x1p63, -0x1p63, 1e-300, 1e170, 1.797e308, -1.797e308, 1e39};

// The long numbers lie at the edge of 32 bits: 2147483647 is the greatest signed value, and
// -2147483649 is one below the least.
constexpr std::array kOddTexts{
    "",           "%s%n%d",   "{}",    "{0} {",          "../../icon",
    "NODATA",     "a&b=c",    "괴물😀", "\xff\xc3(",      "\n\"\\",
    "12",         "_",        "Gem_",  "Gem_nan",        "Gem_-2147483649",
    "Devil_1e99", "removead", "__1__", "Gem_2147483647", "vippackage"};

constexpr std::array kOddTokens{"{",  "}",     "[",      "]",    "\"",      ",",       ":",
                                "\\", "e9999", "e-9999", "null", "\\ud800", "\\u0000", "-"};

constexpr std::array kDoses{1, 2, 3, 5, 10, 25};

JsonValue OddValue(Dice& dice) {
  switch (dice.Below(7)) {
    case 0: return {};
    case 1: return {dice.OneIn(2)};
    case 2: return {dice.Pick(kOddNumbers)};
    // The recursion has one chance in seven at each level, so it soon ends; the list holds up to
    // two copies of one value.
    case 3: return {JsonArray(dice.Below(3), OddValue(dice))};
    case 4: return {Dictionary()};
    case 5: return {std::string(5000, 'W')};
    default: return {std::string(dice.Pick(kOddTexts))};
  }
}

JsonValue Damaged(const JsonValue& value, Dice& dice);

// A list or an object holds many values, and gets more than one member's share of the damage.
const JsonMember& PickVictim(const Dictionary& object, Dice& dice) {
  // Pick divides by the size, so the object must not be empty; DamagedObject turns empty ones away
  // first.
  const JsonMember* victim = &dice.Pick(object.Members());
  for (int tries = static_cast<int>(object.Members().size()) / 2; tries > 0; --tries) {
    if (victim->value.As<JsonArray>() || victim->value.As<Dictionary>()) break;
    victim = &dice.Pick(object.Members());
  }
  return *victim;
}

Dictionary DamagedObject(const Dictionary& object, Dice& dice) {
  if (object.Members().empty()) return object;
  // The victim is known by its address, not its key, because an earlier pass may have left two
  // members with the same key.
  const JsonMember& victim = PickVictim(object, dice);
  Dictionary damaged;
  for (const JsonMember& member : object.Members()) {
    // The two draws are independent. Of 240 victims, about 209 are replaced by a damaged copy, 19
    // are lost, 11 stay beside their damaged copy under the same key, and 1 is left as it was.
    if (&member != &victim || dice.OneIn(20)) damaged.Append(member.key, member.value);
    if (&member == &victim && !dice.OneIn(12)) {
      damaged.Append(member.key, Damaged(member.value, dice));
    }
  }
  return damaged;
}

JsonArray DamagedList(JsonArray list, Dice& dice) {
  if (list.empty()) return list;
  const auto victim = list.begin() + dice.Between(0, static_cast<int>(list.size()) - 1);
  switch (dice.Below(10)) {
    case 0: list.erase(victim, list.end()); break;
    case 1: std::reverse(victim, list.end()); break;
    case 2: list.insert(list.begin(), Damaged(*victim, dice)); break;
    case 3:
    case 4:
    case 5:
      // Few of the ninety monsters are in play at a time, so all get the same damage.
      for (const std::uint32_t seed = dice.Next(); JsonValue & item : list) {
        // A fresh Dice from the same seed repeats the same draws, so items of the same shape are
        // hit in the same member.
        Dice same(seed);
        item = Damaged(item, same);
      }
      break;
    default: *victim = Damaged(*victim, dice);
  }
  return list;
}

// Mostly of the same kind, since a value of another kind reads as absent.
JsonValue Damaged(const JsonValue& value, Dice& dice) {
  if (dice.OneIn(10)) return OddValue(dice);
  if (const auto* object = value.As<Dictionary>()) return {DamagedObject(*object, dice)};
  if (const auto* list = value.As<JsonArray>()) return {DamagedList(*list, dice)};
  if (const auto* flag = value.As<bool>()) return {!*flag};
  if (value.As<double>()) return {dice.Pick(kOddNumbers)};
  // Null matches none of the kinds above, so it becomes text as well.
  return {std::string(dice.Pick(kOddTexts))};
}

void Mangle(std::string& text, Dice& dice) {
  const std::size_t at = dice.Below(text.size() + 1);
  const std::size_t length = dice.Below(40);
  switch (dice.Below(7)) {
    case 0: text.resize(at); break;
    case 1: text.erase(at, length); break;
    case 2: text.insert(at, text.substr(at, length)); break;
    case 3: text.insert(at, dice.Pick(kOddTokens)); break;
    case 4: text.insert(at, 20'000, dice.OneIn(2) ? '[' : '9'); break;
    // When `at` is the end of the text there is no byte to replace, and this appends one; so even
    // an empty text can be mangled.
    default: text.replace(at, 1, 1, static_cast<char>(dice.Next()));
  }
}

}  // namespace

std::string Mutated(const std::string& json, Dice& dice) {
  if (dice.OneIn(4)) {
    std::string text = json;
    for (int left = dice.Between(1, 3); left > 0; --left) Mangle(text, dice);
    return text;
  }
  Dictionary object = ParseJson(json).value();
  for (int left = dice.Pick(kDoses); left > 0; --left) object = DamagedObject(object, dice);
  return ToJson(object);
}

}  // namespace stress
