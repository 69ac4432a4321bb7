#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace grim {

// What Play Games would know of the player, kept in a file instead. Scores and achievements count
// while signed out too: the game reports each of them only once.
class LocalProfile {
 public:
  // A file that is missing or damaged gives a new profile. Every change is written at once.
  explicit LocalProfile(std::filesystem::path file);

  // The first sign-in makes the id, which then never changes.
  void SignIn();
  void SignOut();
  bool IsSignedIn() const { return signedIn_; }
  const std::string& Id() const { return id_; }

  void RecordScore(int score);
  int BestScore() const { return bestScore_; }  // 0 before the first.
  void Unlock(const std::string& achievement);
  bool HasUnlocked(const std::string& achievement) const { return unlocked_.contains(achievement); }

 private:
  void Save() const;

  std::filesystem::path file_;
  std::string id_;
  bool signedIn_ = false;
  int bestScore_ = 0;
  std::set<std::string> unlocked_;
};

}  // namespace grim
