// A save that fails is told to the player, in their language, and tried again until it works.

#include "game/GameTest.h"
#include "harness/FullDisk.h"
#include "harness/game/SaveCounter.h"

namespace grim {
namespace {

class ASaveThatFails : public GameTest, public WithParamInterface<const char*> {
 protected:
  // The texts are asked for by key, so one test body serves both languages.
  ASaveThatFails() : GameTest(GameOptions{.language = GetParam()}) {}
};

TEST_P(ASaveThatFails, IsToldAndTriedAgainUntilItWorksAndThenNothingIsLost) {
  game.Start(Save().Place(1, 3).Place(2, 3).Reached(5).Coins(1e5));
  game.Run(1s);
  EXPECT_FALSE(game.ShowsText("save_failing"));
  {
    // The disk is full until this block closes; what follows has room again.
    const harness::FullDisk fullDisk;
    testing::internal::CaptureStderr();
    player.LevelUp(1);
    player.Merge(1, 2);
    EXPECT_TRUE(game.ShowsText("save_failing"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Could not save"));

    // Counts from here, so the failed saves of the two changes above are left out and only the
    // repeated tries remain.
    const harness::SaveCounter tries(game.host);
    game.Run(10s);
    EXPECT_GE(tries.Saves(), 3) << "a try every few seconds";
    EXPECT_LE(tries.Saves(), 4) << "not every step";
    EXPECT_TRUE(game.ShowsText("save_failing"));
  }
  // Taken from memory, as no save has succeeded since the changes.
  const auto board = game.Board();
  const int level = Kind(1).nLevel;
  game.Run(3s);  // No change calls for a save, but the try comes.
  EXPECT_TRUE(game.ShowsText("save_working"));
  EXPECT_FALSE(game.ShowsText("save_failing"));
  game.Run(5s);
  EXPECT_FALSE(game.ShowsText("save_working")) << "it goes by itself";

  // A kill saves nothing itself, so the changes can only come from the repeated try.
  game.KillAndStart();
  EXPECT_EQ(game.Board(), board);
  EXPECT_EQ(Kind(1).nLevel, level);
  EXPECT_FALSE(game.ShowsText("save_failing"));
}

// The test names use the first two letters, en and ko, because a hyphen is not allowed in them.
INSTANTIATE_TEST_SUITE_P(InEachLanguage, ASaveThatFails, Values("en-US", "ko-KR"),
                         [](const auto& language) { return std::string(language.param, 2); });

}  // namespace
}  // namespace grim
