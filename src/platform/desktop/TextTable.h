#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace grim {

// The game's texts in one language, by key. English stands in for what has no translation.
class TextTable {
 public:
  // `folder` holds one JSON object of texts for each language, such as "ko.json".
  TextTable(const std::filesystem::path& folder, const std::string& language);

  // The answer lives as long as the table, or is `fallback` itself.
  std::string_view Get(std::string_view key, std::string_view fallback) const;
  // Without a fallback of its own, the key stands in.
  std::string operator[](std::string_view key) const { return std::string(Get(key, key)); }

  // Tells `watcher` every key that was asked for in vain.
  void WatchMissing(std::function<void(std::string_view key)> watcher);

 private:
  void Read(const std::filesystem::path& file);

  std::map<std::string, std::string, std::less<>> texts_;
  std::function<void(std::string_view)> onMissing_;
};

}  // namespace grim
