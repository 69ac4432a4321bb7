// Holds the program's main(), because its victim is a second copy of this program.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "harness/Process.h"
#include "stress/Checks.h"
#include "stress/Rounds.h"

namespace stress {
namespace {

using namespace grim;
using Path = std::filesystem::path;

constexpr auto kVictimOption = "--save-until-killed";
constexpr int kKillsPerRound = 10;

// The game's records, loaded from a data folder.
struct LoadedGame {
  explicit LoadedGame(const Path& folder) : rig(app, folder) {
    HostActivity::Install(&host);
    app.InitSetting();
  }
  ~LoadedGame() {
    harness::ForgetSingletons();
    HostActivity::Install(nullptr);
  }

  harness::TestHost host{"en-US", "US"};
  GameApp app;
  harness::Rig rig;
};

// Each record carries the number of its save, in a member that the game keeps without knowing it.
constexpr auto kSaveNumber = "save";

int SaveNumberOf(const DataInterface& record) {
  return NuvrelCommon::GetIntFromDictionary(kSaveNumber, *record.pDataDic);
}

// Prints the number of each save once it is done.
[[noreturn]] void SaveUntilKilled(const Path& folder) {
  const LoadedGame game(folder);
  for (int number = std::max(SaveNumberOf(Money()), 0) + 1;; ++number) {
    for (DataInterface* record : grim::AllRecords()) {
      NuvrelCommon::SetDoubleForDictionary(kSaveNumber, number, *record->pDataDic);
    }
    // Every page of the largest record changes, and so does its length.
    for (MonsterItem& kind : Monsters().GetMonsterList()) kind.nMakeCnt = number % 120;
    GameApp::SaveDataAll();
    fmt::print("{}\n", number);
    std::fflush(stdout);
  }
}

int LastSaveDone(const harness::Process& victim) {
  std::istringstream numbers(victim.Output());
  int last = 0;
  for (int number = 0; numbers >> number;) last = number;
  return last;
}

// Most of a save is spent on its texts. This returns in the short time in which the disk is
// written.
void AwaitWrites(const Path& folder, int count) {
  pollfd watch{.fd = inotify_init(), .events = POLLIN};
  inotify_add_watch(watch.fd, folder.c_str(), IN_MODIFY);
  std::array<char, 4096> events{};
  while (count-- > 0 && poll(&watch, 1, 10'000) > 0) {
    if (read(watch.fd, events.data(), events.size()) < 0) break;
  }
  close(watch.fd);
}

// Answers the number of the last save that is known to have been completed.
int KillWhileSaving(const Path& folder, Dice& dice) {
  harness::Process victim({"/proc/self/exe", kVictimOption, folder});
  Require(harness::Eventually([&] { return LastSaveDone(victim) > 0; }), "it never saved");
  if (!dice.OneIn(3)) AwaitWrites(folder, dice.Between(1, 12));
  if (dice.OneIn(2)) std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(20'000)));
  victim.Signal(SIGKILL);
  Require(victim.Wait() == -SIGKILL, "it ended by itself: {}", victim.Errors());
  return LastSaveDone(victim);
}

void CheckOneWholeSave(const Path& folder, int lastDone, Tally& tally) {
  const LoadedGame game(folder);
  const int found = SaveNumberOf(Money());
  Require(found == lastDone || found == lastDone + 1, "save {} was done, but {} is there", lastDone,
          found);
  for (const DataInterface* record : grim::AllRecords()) {
    Require(SaveNumberOf(*record) == found, "{} is from save {}, the money from save {}",
            record->strDataKey, SaveNumberOf(*record), found);
  }
  for (const MonsterItem& kind : Monsters().GetMonsterList()) {
    Require(kind.nMakeCnt == found % 120, "monster {} is from another save", kind.nMonId);
  }
  ++tally[found == lastDone ? "kills that lost the save under way" : "kills that kept it"];
}

TEST(KillWhileSaving, LeavesSixRecordsOfOneSave) {
  PlayRounds(2, 20, [](Dice& dice, Tally& tally) {
    const harness::TempFolder folder;
    for (int kills = 0; kills < kKillsPerRound; ++kills) {
      CheckOneWholeSave(folder.Path(), KillWhileSaving(folder.Path(), dice), tally);
    }
  });
}

}  // namespace
}  // namespace stress

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == stress::kVictimOption) {
    stress::SaveUntilKilled(argv[2]);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
