#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

// No value when a record cannot be read back: such a text must not replace a good one.
std::optional<std::string> CloudText() {
  std::vector<std::string> members;
  for (const DataInterface* record : CloudRecords()) {
    const std::string text = record->DataToString();
    if (!text.starts_with('{')) return std::nullopt;
    members.push_back(fmt::format("\"{}\":{}", record->strDataKey, text));
  }
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

// Applying anything less than all six records would wipe a part of the player's game.
bool IsWholeGame(const Dictionary& download) {
  return std::ranges::all_of(CloudRecords(), [&](const DataInterface* record) {
    const auto* member = download.Find<Dictionary>(record->strDataKey);
    if (member && !member->Members().empty()) return true;
    Log("CLOUD_SAVE load refused : {} is missing, empty or not an object", record->strDataKey);
    return false;
  });
}

template <typename... Fields>
std::tuple<Fields...> Copied(const std::tuple<Fields&...>& fields) {
  return fields;
}

// The copy is played from now on: its time away counts from this game's last-active time, on this
// game's clock, not from its own last save. The gap between the clocks is this device's too.
void StoreRecords(const Dictionary& download) {
  CoolTimeData& timers = Timers();
  const auto clocks = Copied(timers.Clocks());
  const Store::Batch asOne(Device().store);
  for (DataInterface* record : CloudRecords()) {
    record->SetData(ToJson(*download.Find<Dictionary>(record->strDataKey)), true);
    if (record == &timers) timers.Clocks() = clocks;
    record->SaveData();
  }
}

}  // namespace

void GameHelper::SaveDataForCloud() {
  GameApp::SaveDataAll();
  const std::optional<std::string> text = CloudText();
  if (!text) return Log("CLOUD_SAVE save refused : the records cannot be read back");
  Log("CLOUD_SAVE save go : {}", *text);
  CallHost(host::SaveDataForCloud, *text);
}

void GameHelper::LoadDataForCloud() {
  bCloudLoading = true;
  CallHost(host::LoadDataForCloud);
}

void GameHelper::CheckLoadDataForCloud() {
  if (!bCloudLoading) return;
  const std::string ready = CallHost(host::CheckLoadDataForCloud);
  Log("CheckLoadDataForCloud {}", ready);
  if (ready != "1") return;
  bCloudLoading = false;
  LoadDataSuccess();
  NuvrelCommon::HideSystemLoadingUI();
}

void GameHelper::LoadDataSuccess() {
  const std::string text = CallHost(host::LoadDataSuccess);
  if (text == host::kNothing) return;
  Log("CLOUD_SAVE load sucess : {}", text);
  const std::optional<Dictionary> download = ParseJson(text);
  if (!download) {
    Log("CLOUD_SAVE load refused : not a JSON object");
    return;
  }
  if (!IsWholeGame(*download)) return;

  // The old scene would run to the end of this step, paying its coins into the downloaded game.
  Engine::Get().RunningScene()->RemoveAllChildren();
  StoreRecords(*download);
  GameApp::Current().InitSetting();
  Engine::Get().RunScene(Intro::createScene());
}

}  // namespace grim
