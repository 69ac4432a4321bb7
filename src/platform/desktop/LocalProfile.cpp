/*
 * Holds one player's id, sign-in state, best score and achievements in memory and mirrors them in
 * a JSON file. The constructor reads that file once; from then on the methods that change
 * something rewrite it whole through Save. A score that is no better, or an achievement already
 * held, causes no write.
 */
#include "platform/desktop/LocalProfile.h"

#include <fmt/core.h>

#include "common/NuvrelCommon.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "platform/desktop/Files.h"

namespace grim {

LocalProfile::LocalProfile(std::filesystem::path file) : file_(std::move(file)) {
  const Dictionary stored = ReadJsonFile(file_);
  id_ = NuvrelCommon::GetStringFromDictionary("id", stored);
  // The flag counts only together with an id, so a file that has lost its id starts signed out and
  // SignIn makes a new one.
  signedIn_ = NuvrelCommon::GetBoolFromDictionary("signedIn", stored) && !id_.empty();
  bestScore_ = std::max(0, NuvrelCommon::GetIntFromDictionary("bestScore", stored));
  if (const auto* achievements = stored.Find<JsonArray>("achievements")) {
    for (const JsonValue& entry : *achievements) {
      if (const auto* achievement = entry.As<std::string>()) unlocked_.insert(*achievement);
    }
  }
}

void LocalProfile::SignIn() {
  if (id_.empty()) {
    Random& random = Device().random;
    // Each draw is padded to at least eight hex digits, so 0x2a becomes 0000002a.
    id_ = fmt::format("local_{:08x}{:08x}", random.Next(), random.Next());
  }
  signedIn_ = true;
  Save();
}

void LocalProfile::SignOut() {
  signedIn_ = false;
  Save();
}

void LocalProfile::RecordScore(int score) {
  if (score <= bestScore_) return;
  bestScore_ = score;
  Save();
}

void LocalProfile::Unlock(const std::string& achievement) {
  if (unlocked_.insert(achievement).second) Save();
}

void LocalProfile::Save() const {
  JsonArray achievements;
  for (const std::string& achievement : unlocked_) achievements.push_back({achievement});
  Dictionary stored;
  stored.Set("id", {id_});
  stored.Set("signedIn", {signedIn_});
  // A double holds every 32-bit int exactly, so the score survives the round trip.
  stored.Set("bestScore", {static_cast<double>(bestScore_)});
  stored.Set("achievements", {std::move(achievements)});
  if (!ReplaceFile(file_, ToJson(stored))) {
    fmt::print(stderr, "Could not write {}\n", file_.string());
  }
}

}  // namespace grim
