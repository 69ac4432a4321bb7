// On the way to the background the game writes its save out to the disk, so that a power cut
// while it is out of sight loses nothing; a write that fails is told like any failed save.

#include <fstream>

#include "game/GameTest.h"
#include "harness/Process.h"
#include "harness/SqliteDisk.h"

namespace grim {
namespace {

// Before the game, whose store it lies under, and after it.
struct UnderTheStore {
  harness::SqliteDisk disk;
};

class TheBackground : public UnderTheStore, public GameTest {
 protected:
  // Kills the game and starts it again from what a power cut leaves of the main file: only what
  // was synced, and no log. Answers false if that is a new game, which has no start button.
  bool CutThePowerAndStart() {
    const std::optional<std::string> synced = disk.Synced(game.DataFolder() / "save.db");
    game.Kill();
    for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) {
      std::filesystem::remove(file.path());
    }
    if (synced) std::ofstream(game.DataFolder() / "save.db", std::ios::binary) << *synced;
    game.Launch();
    if (!game.RunUntil([&] { return game.ShowsText("game_start"); }, 5s)) return false;
    game.TapCaption("game_start");
    return true;
  }
};

TEST_F(TheBackground, PutsTheSaveInTheMainFile) {
  game.Start(Save().Place(1, 3).Reached(5).Coins(1e5));
  player.LevelUp(1);
  const int level = Kind(1).nLevel;
  game.Run(1s);
  game.Leave(1s);
  ASSERT_TRUE(CutThePowerAndStart()) << "The save is lost.";
  EXPECT_EQ(Kind(1).nLevel, level);
}

TEST_F(TheBackground, WhereTheSaveCannotBeWrittenOutIsToldAndTriedAgain) {
  game.Start(Save().Place(1, 3).Reached(5).Coins(1e5));
  player.LevelUp(1);
  const int level = Kind(1).nLevel;
  disk.FailSyncs(true);
  testing::internal::CaptureStderr();
  game.Leave(1s);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Could not write"));
  EXPECT_TRUE(game.ShowsText("save_failing"));

  disk.FailSyncs(false);
  EXPECT_TRUE(harness::Eventually([&] {
    game.Run(0.1s);
    return game.ShowsText("save_working");
  }));
  ASSERT_TRUE(CutThePowerAndStart()) << "The save is lost.";
  EXPECT_EQ(Kind(1).nLevel, level);
}

}  // namespace
}  // namespace grim
