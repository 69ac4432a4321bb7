#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "harness/Rig.h"
#include "harness/TempFolder.h"
#include "harness/game/TestHost.h"

namespace grim {

// The six records, loaded from a real store through an encoding host. No scene runs.
class DataTest : public testing::Test {
 protected:
  static constexpr std::int64_t kStart = 1'700'000'000;

  DataTest();
  ~DataTest() override;

  // Reopens the store and loads from it. Nothing is saved first, and the clock runs on.
  void Restart();
  // Restarts with `text` as the record under `key`.
  void StartFrom(const char* key, std::string_view text);
  // The record's text in the store, decoded.
  std::string Stored(std::string_view key);

  void Wait(std::int64_t seconds) { rig->GetClock().Set(rig->GetClock().Now() + seconds); }

  harness::TestHost host{"en-US", "US"};
  harness::TempFolder folder;
  GameApp app;
  std::optional<harness::Rig> rig;
};

// Equal to `expected` in its first nine digits or so.
inline auto About(double expected) {
  return testing::DoubleNear(expected, std::abs(expected) * 1e-9);
}

}  // namespace grim
