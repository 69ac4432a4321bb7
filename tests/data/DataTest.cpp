/*
 * Builds the fixture around a replaceable rig: each start opens the same folder anew, so what
 * survives a Restart has been through the store.
 */
#include "data/DataTest.h"

#include "harness/game/Game.h"

namespace grim {

DataTest::DataTest() {
  HostActivity::Install(&host);
  Restart();
}

DataTest::~DataTest() {
  harness::ForgetSingletons();
  HostActivity::Install(nullptr);
}

void DataTest::Restart() {
  // Read before emplace destroys the old rig; the first start has none and begins at kStart.
  const std::int64_t now = rig ? rig->GetClock().Now() : kStart;
  rig.emplace(app, folder.Path(), harness::RigOptions{.now = now});
  rig->GetAssets().SetSearchPaths({"hd"});
  app.InitSetting();
}

void DataTest::StartFrom(const char* key, std::string_view text) {
  rig->GetStore().Set(key, NuvrelCommon::Encode_data(text));
  // Restart reads the store afresh, so the text must be written out first.
  rig->GetStore().Flush();
  Restart();
}

std::string DataTest::Stored(std::string_view key) {
  return NuvrelCommon::Decode_data(rig->GetStore().Get(key).value());
}

}  // namespace grim
