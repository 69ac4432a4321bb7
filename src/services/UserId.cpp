#include <fmt/core.h>

#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

std::string& IdInUse(GameHelperData& data) {
  return data.bIdFix ? data.strUserId : data.strTempUserId;
}

bool IsUnmade(const std::string& id) { return id == "1" || id.empty() || id == " "; }

std::string GenerateId() {
  const int before = NuvrelCommon::GetRandom(40, 50);
  const int after = NuvrelCommon::GetRandom(1, 10);
  return fmt::format("C_VX_{}{}{}", before, Device().clock.Now(), after);
}

}  // namespace

std::string GameHelper::GetUserId() {
  std::string& id = IdInUse(Settings());
  if (IsUnmade(id)) id = GenerateId();
  return id;
}

void GameHelper::MakeUserId() { CallHost(host::SetUserId, IdInUse(Settings())); }

std::string GameHelper::GetUserIdFromOS() {
  if (std::string account = CallHost(host::GetGoogleIdFromJava); account != host::kNothing) {
    Settings().strUserId = std::move(account);
    Settings().bIdFix = true;
    MakeUserId();
  }
  Log("USERID : {}", Settings().strUserId);
  return Settings().strUserId;
}

}  // namespace grim
