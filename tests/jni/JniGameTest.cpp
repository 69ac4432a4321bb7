/*
 * Plays a merge with the Java host installed, closes the game and launches it again, so that board
 * and records must survive the trip through Java's encoder and decoder.
 */
#include "data/Records.h"
#include "harness/game/Game.h"
#include "jni/Jvm.h"
#include "platform/jni/JniHost.h"

namespace grim::test {
namespace {

using JniGame = JvmTest;
using testing::ElementsAre;
using testing::Pair;

TEST_F(JniGame, LaunchesMergesSavesAndReloads) {
  harness::Game game;
  JniHost host(Machine(), "grimbleton/test/Activity");
  HostActivity::Install(&host);
  const auto touchToPlay = [&] {
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("눌러서 시작 🎃"); }, 5s));
    game.Tap(*game.FindLabel("눌러서 시작 🎃"));
  };

  // Two 3s dragged together must come back as one 4 on place 2. Having reached 5 already, the
  // player sets no new record with that 4.
  game.Install(harness::Save().Place(1, 3).Place(2, 3).Reached(5).Gems(42));
  game.Launch();
  touchToPlay();
  game.Drag(game.Place(1), game.Place(2));
  game.Run(3s);
  game.Close();

  // How base 64, the Java side's encoding, begins a JSON object.
  EXPECT_THAT(game.GetRig().GetStore().Get(MONSTER_DATA_KEY).value(), testing::StartsWith("eyJ"));
  game.Launch();
  touchToPlay();
  EXPECT_TRUE(game.IsInMainScene());
  EXPECT_THAT(game.Board(), ElementsAre(Pair(2, 4)));
  EXPECT_EQ(Money().nCash, 42);
  EXPECT_EQ(Settings().nDay, 305);
  game.Missing().erase(DEFAULT_FONT_NAME);  // This host names no fonts.
}

}  // namespace
}  // namespace grim::test
