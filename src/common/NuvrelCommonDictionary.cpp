/*
 * Reads and writes typed members of a dictionary by key. The scalar getters go through ValueOr,
 * which copies the value found or returns a fallback, while the array and dictionary getters hand
 * on the pointer that Find gives. The setters wrap their value and pass it to Set, and integers
 * take the same path as doubles.
 */
#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "engine/Log.h"

namespace grim {
namespace {

// The fallback's type decides what is looked up: -1.0 looks for a double, where -1 would look for
// an int.
template <typename Kind>
Kind ValueOr(Kind absent, std::string_view key, const Dictionary& dictionary) {
  const Kind* value = dictionary.Find<Kind>(key);
  return value ? *value : absent;
}

}  // namespace

int NuvrelCommon::GetIntFromDictionary(std::string_view key, const Dictionary& dictionary) {
  // An absent key gives -1, not 0. The stored double is cut towards zero and held to the limits of
  // int, so 2.9 reads as 2 and 3e9 as 2147483647.
  return TruncateToInt(ValueOr(-1.0, key, dictionary));
}

double NuvrelCommon::GetDoubleFromDictionary(std::string_view key, const Dictionary& dictionary) {
  return ValueOr(0.0, key, dictionary);
}

std::string NuvrelCommon::GetStringFromDictionary(std::string_view key,
                                                  const Dictionary& dictionary) {
  return ValueOr(std::string(), key, dictionary);
}

bool NuvrelCommon::GetBoolFromDictionary(std::string_view key, const Dictionary& dictionary) {
  return ValueOr(false, key, dictionary);
}

const JsonArray* NuvrelCommon::GetArrayFromDictionary(std::string_view key,
                                                      const Dictionary& dictionary) {
  // Null means that nothing was found, so callers must check before using the result.
  const JsonArray* array = dictionary.Find<JsonArray>(key);
  if (!array) Log("return 0");
  return array;
}

const Dictionary* NuvrelCommon::GetDicFromDictionary(std::string_view key,
                                                     const Dictionary& dictionary) {
  return dictionary.Find<Dictionary>(key);
}

void NuvrelCommon::SetIntForDictionary(std::string_view key, int value, Dictionary& dictionary) {
  Log("Data {} {}", key, value);
  // A double holds each int exactly, so widening loses nothing.
  SetDoubleForDictionary(key, value, dictionary);
}

void NuvrelCommon::SetDoubleForDictionary(std::string_view key, double value,
                                          Dictionary& dictionary) {
  dictionary.Set(key, {value});
}

void NuvrelCommon::SetStringForDictionary(std::string_view key, std::string value,
                                          Dictionary& dictionary) {
  dictionary.Set(key, {std::move(value)});
}

void NuvrelCommon::SetBoolForDictionary(std::string_view key, bool value, Dictionary& dictionary) {
  dictionary.Set(key, {value});
}

void NuvrelCommon::SetArrayForDictionary(std::string_view key, JsonArray value,
                                         Dictionary& dictionary) {
  dictionary.Set(key, {std::move(value)});
}

void NuvrelCommon::SetDicForDictionary(std::string_view key, Dictionary value,
                                       Dictionary& dictionary) {
  // Taken by value and moved on, so a caller passing a temporary pays for no deep copy.
  dictionary.Set(key, {std::move(value)});
}

}  // namespace grim
