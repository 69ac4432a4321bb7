/*
 * Moves save records between the game and the device's store. A record leaves as JSON, passes
 * through the host's encoder and is written under its key; reading goes the same way back, from
 * the store each time, as nothing is cached here. Clearing does not delete an entry but overwrites
 * it with an encoded mark.
 */
#include "common/GameData.h"

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "common/Singleton.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace grim {
namespace {

void Write(std::string_view key, std::string_view stored) {
  Device().store.Set(key, stored);
  Device().store.Flush();
}

void WriteEncoded(std::string_view key, std::string_view plain) {
  const std::string encoded = NuvrelCommon::Encode_data(plain);
  // An empty result means that the host did not answer. Writing it would replace a good record
  // with nothing.
  if (encoded.empty()) {
    Log("{} is not saved: the host's encoder gave no answer", key);
    return;
  }
  Write(key, encoded);
}

}  // namespace

GameData& GameData::getInstance() { return CreateOnFirstUse(pGameDataInstance_); }

// A missing key is given the encoded mark as its text, so that missing and cleared entries end in
// the same comparison.
bool GameData::IsInitData(std::string_view key) const {
  const std::string absent = NuvrelCommon::Encode_data(NODATA_MARK);
  return NuvrelCommon::Decode_data(Device().store.Get(key).value_or(absent)) != NODATA_MARK;
}

std::string GameData::GetDataStr(std::string_view key) const {
  return NuvrelCommon::Decode_data(Device().store.Get(key).value_or(""));
}

std::optional<Dictionary> GameData::LoadData(std::string_view key) const {
  return ParseJson(GetDataStr(key));
}

void GameData::SaveData(std::string_view key, const Dictionary& record) {
  WriteEncoded(key, ToJson(record));
}

void GameData::ClearData(std::string_view key) { WriteEncoded(key, NODATA_MARK); }

// The text is copied without encoding, since it is already in its stored form, and the original
// stays. A free key reads as equal to the text, so one test finds both a free place and an earlier
// copy. If "H_D.damaged-1" holds another text and "H_D.damaged-2" is free, the copy goes to the
// second.
void GameData::KeepDamagedData(std::string_view key) {
  const std::optional<std::string> stored = Device().store.Get(key);
  if (!stored) return;
  for (int number = 1;; ++number) {
    const std::string copyKey = fmt::format("{}.damaged-{}", key, number);
    // An equal copy will do, or a host without a decoder would add one at every start.
    if (Device().store.Get(copyKey).value_or(*stored) == *stored) {
      Log("{} cannot be read; it is kept as {}", key, copyKey);
      Write(copyKey, *stored);
      return;
    }
  }
}

}  // namespace grim
