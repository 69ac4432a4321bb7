/*
 * Converts between JSON text and `Dictionary`, with a cJSON tree as the short-lived middle step.
 * Reading copies everything out of the tree; writing builds a tree that points into the
 * dictionary's own strings, so the dictionary must stay unchanged until the text is printed.
 * Failed allocations while writing surface as `std::bad_alloc`, while unusable input simply gives
 * no value.
 */
#include "engine/Json.h"

#include <cJSON.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

namespace engine {
namespace {

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// JSON has no infinity, yet a literal such as 1e999 overflows to one when parsed; it becomes the
// largest double here.
double Representable(double number) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

JsonValue ValueOf(const cJSON& node);

JsonArray ArrayOf(const cJSON& node) {
  JsonArray array;
  for (const cJSON* item = node.child; item; item = item->next) array.push_back(ValueOf(*item));
  return array;
}

Dictionary DictionaryOf(const cJSON& node) {
  Dictionary dictionary;
  for (const cJSON* item = node.child; item; item = item->next) {
    // Appending avoids a search per member. A repeated key is kept twice: {"a":1,"a":2} has two
    // members, and look-ups find the 2.
    dictionary.Append(item->string, ValueOf(*item));
  }
  return dictionary;
}

JsonValue ValueOf(const cJSON& node) {
  if (cJSON_IsBool(&node)) return {cJSON_IsTrue(&node) != 0};
  if (cJSON_IsNumber(&node)) return {Representable(node.valuedouble)};
  if (cJSON_IsString(&node)) return {std::string(node.valuestring)};
  if (cJSON_IsArray(&node)) return {ArrayOf(node)};
  if (cJSON_IsObject(&node)) return {DictionaryOf(node)};
  return {};
}

// Builds cJSON's tree of a value. The tree borrows the value's keys and texts.
struct TreeBuilder {
  cJSON* operator()(std::monostate) const { return cJSON_CreateNull(); }
  cJSON* operator()(bool flag) const { return cJSON_CreateBool(flag); }
  cJSON* operator()(const std::string& text) const {
    return cJSON_CreateStringReference(text.c_str());
  }

  // The form of a number is part of the save format, so it is not left to cJSON's version.
  cJSON* operator()(double number) const {
    number = number == 0 ? 0 : Representable(number);  // No minus before a zero.
    const double size = std::abs(number);
    // 1234567 is written as 1234567, 0.1 as 0.100000 and 2500000000.5 as 2.500000e+09. From 1e60
    // on even whole numbers take the scientific form, which keeps the text within the buffer.
    const bool whole = number == std::floor(number) && size < 1e60;
    const bool extreme = !whole && (size < 1e-6 || size > 1e9);
    std::array<char, 64> text{};
    // The last byte is kept out of the range, so the zero it was filled with ends the string that
    // cJSON reads.
    std::to_chars(text.data(), &text.back(), number,
                  extreme ? std::chars_format::scientific : std::chars_format::fixed,
                  whole ? 0 : 6);
    return cJSON_CreateRaw(text.data());
  }

  cJSON* operator()(const JsonArray& array) const {
    cJSON* node = cJSON_CreateArray();
    for (const JsonValue& item : array) cJSON_AddItemToArray(node, Build(item));
    return node;
  }

  cJSON* operator()(const Dictionary& dictionary) const {
    cJSON* node = cJSON_CreateObject();
    for (const auto& [key, value] : dictionary.Members()) {
      cJSON_AddItemToObjectCS(node, key.c_str(), Build(value));
    }
    return node;
  }

  cJSON* Build(const JsonValue& value) const {
    cJSON* node = std::visit(*this, value.content);
    // cJSON's create functions return null when memory runs out. Without this check the member
    // would be missing from the text.
    if (!node) throw std::bad_alloc();
    return node;
  }
};

}  // namespace

const JsonValue* Dictionary::FindValue(std::string_view key) const {
  // Searches from the back, so the latest of several members with one key wins.
  const auto found = std::find_if(members_.rbegin(), members_.rend(),
                                  [key](const JsonMember& member) { return member.key == key; });
  return found == members_.rend() ? nullptr : &found->value;
}

void Dictionary::Set(std::string_view key, JsonValue value) {
  if (const JsonValue* held = FindValue(key)) {
    // The cast is allowed because `members_` is not const in this method. The member keeps its
    // place in the order.
    const_cast<JsonValue&>(*held) = std::move(value);
  } else {
    Append(key, std::move(value));
  }
}

void Dictionary::Append(std::string_view key, JsonValue value) {
  members_.push_back({std::string(key), std::move(value)});
}

std::optional<Dictionary> ParseJson(std::string_view text) {
  const char* end = nullptr;
  const Tree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false), cJSON_Delete);
  // Also catches failed parsing, where the tree is null.
  if (!cJSON_IsObject(tree.get())) return std::nullopt;
  const auto parsed = static_cast<std::size_t>(end - text.data());
  // The parser stops after the first value, so the rest is checked here: {"a":1} followed by a
  // line break passes, followed by x it does not.
  if (text.find_first_not_of(" \t\r\n", parsed) != std::string_view::npos) return std::nullopt;
  return DictionaryOf(*tree);
}

std::string ToJson(const Dictionary& dictionary) {
  const Tree tree(TreeBuilder{}(dictionary), cJSON_Delete);
  const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree.get()),
                                                          cJSON_free);
  // Covers a root that could not be created as well, since printing a null tree gives null.
  if (!text) throw std::bad_alloc();
  return text.get();
}

}  // namespace engine
