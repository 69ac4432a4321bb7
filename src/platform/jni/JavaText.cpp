/*
 * Converts between encodings one code point at a time. ToJava decodes UTF-8 and writes the form
 * that NewStringUTF reads; FromJava joins Java's UTF-16 units and writes plain UTF-8. Both write
 * through Append, which encodes a surrogate like any other character, so the callers decide what
 * may reach it.
 */
#include "platform/jni/JavaText.h"

#include <array>
#include <bit>
#include <vector>

namespace grim {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEach = 0x400;
constexpr char32_t kBeyondBasicPlane = 0x10000;
// The first character that is too large for 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kLimits{0x80, 0x800, kBeyondBasicPlane, 0x110000};

// Below the range the unsigned subtraction wraps to a huge number, so one comparison checks both
// ends.
bool IsHigh(char32_t unit) { return unit - kHighSurrogates < kSurrogatesEach; }
bool IsLow(char32_t unit) { return unit - kLowSurrogates < kSurrogatesEach; }

// The character must be below 0x110000, or the search runs past the limits.
void Append(std::string& text, char32_t character) {
  int more = 0;
  while (character >= kLimits[more]) ++more;
  // The cast to char keeps the low byte of the shifted mask: 0xC0, 0xE0 or 0xF0 for 1, 2 or 3 more
  // bytes. U+00E9 has one more and becomes C3 A9.
  const unsigned lead = more == 0 ? 0 : 0xFF80U >> more;
  text += static_cast<char>(lead | character >> 6 * more);
  while (more-- > 0) text += static_cast<char>(0x80 | (character >> 6 * more & 0x3F));
}

// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A single leading one marks a continuation byte, which cannot start a character.
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & 0x7F >> length;
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next character: E2 41 gives
    // U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // C0 80 decodes to 0, which is below the 0x80 that two bytes start from, so it is refused as
  // overlong.
  const bool shortestForm = character >= kLimits[length - 2] && character < kLimits[length - 1];
  return shortestForm && !IsHigh(character) && !IsLow(character) ? character : kReplacement;
}

}  // namespace

jstring ToJava(JNIEnv& env, std::string_view text) {
  std::string modified;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character == 0) {
      // A plain zero byte would end the text for NewStringUTF.
      modified += "\xC0\x80";
    } else if (character < kBeyondBasicPlane) {
      Append(modified, character);
    } else {
      // U+1F600 becomes D83D and DE00. The low half needs no subtraction, since 0x10000 is a
      // multiple of 0x400.
      Append(modified, kHighSurrogates + (character - kBeyondBasicPlane) / kSurrogatesEach);
      Append(modified, kLowSurrogates + character % kSurrogatesEach);
    }
  }
  return env.NewStringUTF(modified.c_str());
}

std::string FromJava(JNIEnv& env, jstring text) {
  if (!text) return "";
  std::vector<jchar> units(env.GetStringLength(text));
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

  std::string converted;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (IsHigh(unit) && i + 1 < units.size() && IsLow(units[i + 1])) {
      // The increment also consumes the low surrogate, so the loop does not meet it again.
      Append(converted, kBeyondBasicPlane + (unit - kHighSurrogates) * kSurrogatesEach +
                            (units[++i] - kLowSurrogates));
    } else {
      Append(converted, IsHigh(unit) || IsLow(unit) ? kReplacement : unit);
    }
  }
  return converted;
}

}  // namespace grim
