#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/Namespace.h"
#include "engine/Json.h"

namespace grim {

// The save records in the engine's store: one JSON text a key, encoded by the host.
class GameData {
 public:
  static inline std::unique_ptr<GameData> pGameDataInstance_;
  static GameData& getInstance();

  // False for a key that was never written, and for one that was cleared.
  bool IsInitData(std::string_view key) const;
  // The decoded text.
  std::string GetDataStr(std::string_view key) const;
  // No value when the text is not a JSON object.
  std::optional<Dictionary> LoadData(std::string_view key) const;

  // Each write is flushed, unless a `Store::Batch` is open. While the host's encoder cannot be
  // reached nothing is written.
  void SaveData(std::string_view key, const Dictionary& record);
  void ClearData(std::string_view key);
  // Copies an entry, as it is stored, to "<key>.damaged-1" or the next such key that is free.
  void KeepDamagedData(std::string_view key);
};

}  // namespace grim
