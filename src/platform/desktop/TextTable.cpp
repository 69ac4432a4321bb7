/*
 * Reads the English texts first and lays those of the wanted language over them, so that a lookup
 * needs a single map.
 */
#include "platform/desktop/TextTable.h"

#include "engine/Json.h"
#include "platform/desktop/Files.h"

namespace grim {

TextTable::TextTable(const std::filesystem::path& folder, const std::string& language) {
  Read(folder / "en.json");
  if (language != "en") Read(folder / (language + ".json"));
}

void TextTable::Read(const std::filesystem::path& file) {
  // The table is named in the loop's head so that it lives as long as its members are walked.
  for (const engine::Dictionary table = ReadJsonFile(file); const auto& member : table.Members()) {
    if (const auto* text = member.value.As<std::string>()) texts_[member.key] = *text;
  }
}

std::string_view TextTable::Get(std::string_view key, std::string_view fallback) const {
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  // A key that exists only in English was found above, so the watcher does not hear of it.
  if (onMissing_) onMissing_(key);
  return fallback;
}

void TextTable::WatchMissing(std::function<void(std::string_view key)> watcher) {
  onMissing_ = std::move(watcher);
}

}  // namespace grim
