/*
 * Moves a save record between its typed fields, its dictionary and the stored text. Loading fills
 * the dictionary first and the fields from it, and saving goes the other way. A fingerprint taken
 * at the end of both lets HasUnsavedChange detect later edits without comparing text.
 */
#include "data/DataInterface.h"

#include <fmt/core.h>

#include "common/GameData.h"
#include "common/Saturate.h"
#include "data/FieldVisitor.h"
#include "data/WallClock.h"
#include "engine/Engine.h"

namespace grim {
namespace {

// When the record was last saved; 0 if never.
constexpr auto kStamp = "TIME_FLAG";

// In 64 bits, so that saves still have an order after 2038.
std::int64_t StampOf(const Dictionary& record) {
  return TruncateToInt64(NuvrelCommon::GetDoubleFromDictionary(kStamp, record));
}

}  // namespace

void DataInterface::LoadData() {
  GameData& store = GameData::getInstance();
  std::optional<Dictionary> stored;
  if (store.IsInitData(strDataKey)) {
    stored = store.LoadData(strDataKey);
    // Must come before StoreDefaults, which saves under the same key.
    if (!stored) store.KeepDamagedData(strDataKey);
  }
  pDataDic = std::make_unique<Dictionary>(stored ? std::move(*stored) : StoreDefaults());
  DicToData();
  AfterLoading();
  // Taken last, so that what AfterLoading adds does not count as an unsaved change.
  savedPrint_ = Fingerprint();
}

Dictionary DataInterface::StoreDefaults() {
  Dictionary defaults;
  FieldVisitor::WriteDefaults(*this, defaults);
  // Stamp 0 lets any incoming record with a positive stamp replace the defaults.
  NuvrelCommon::SetDoubleForDictionary(kStamp, 0, defaults);
  GameData::getInstance().SaveData(strDataKey, defaults);
  return defaults;
}

void DataInterface::SaveData() {
  DataToDic();
  if (!pDataDic) return;
  NuvrelCommon::SetDoubleForDictionary(kStamp, StampNow(), *pDataDic);
  GameData::getInstance().SaveData(strDataKey, *pDataDic);
  // Taken after DataToDic, because BeforeWriting may change fields.
  savedPrint_ = Fingerprint();
}

void DataInterface::SetData(std::string_view json, bool force) {
  if (!IsLoadedFor("SetData")) return;
  std::optional<Dictionary> incoming = ParseJson(json);
  // Equal stamps are refused: against a stored 100, an incoming 100 is ignored and 101 is taken. A
  // missing stamp counts as 0.
  if (!incoming || (!force && StampOf(*incoming) <= StampOf(*pDataDic))) return;
  *pDataDic = std::move(*incoming);
  // The fingerprint is left alone, so fields that differ from the last save show up as an unsaved
  // change.
  DicToData();
}

void DataInterface::ClearData() { GameData::getInstance().ClearData(strDataKey); }

std::string DataInterface::DataToString() const {
  return GameData::getInstance().GetDataStr(strDataKey);
}

void DataInterface::DicToData() {
  if (IsLoadedFor("DicToData")) FieldVisitor::Read(*this, *pDataDic);
}

void DataInterface::DataToDic() {
  if (!IsLoadedFor("DataToDic")) return;
  // Runs first so that its changes reach the dictionary.
  BeforeWriting();
  FieldVisitor::Write(*this, *pDataDic);
}

bool DataInterface::HasUnsavedChange() { return pDataDic && Fingerprint() != savedPrint_; }

std::uint64_t DataInterface::Fingerprint() { return FieldVisitor::Fingerprint(*this); }

bool DataInterface::IsLoadedFor(std::string_view operation) const {
  if (pDataDic) return true;
  Engine::Get().ShowMessageBox(fmt::format("Call LoadData before call {}", operation), "Error");
  return false;
}

}  // namespace grim
