#include <gmock/gmock.h>

#include "common/HostMethods.h"
#include "stress/Checks.h"
#include "stress/Monkey.h"

namespace stress {
namespace {

using namespace grim;
using harness::Game;
using harness::Save;

constexpr Seconds kRoundLength = 5min;
constexpr int kMovesBetweenEscapes = 120;

harness::GameOptions SomePhone(Dice& dice) {
  const bool korean = dice.OneIn(3);
  // A small window, because frames are drawn without a graphics card.
  return {.language = korean ? "ko-KR" : "en-US",
          .country = korean ? "KR" : dice.Pick(std::array{"US", "DE"}),
          .seed = dice.Next(),
          .window = {128, 228}};
}

void PlayRound(Game& game, Dice& dice, Tally& tally) {
  Monkey monkey(game, dice, tally);
  bool pastFirstQuestions = false;
  try {
    for (int moves = 1; game.TimePlayed() < kRoundLength; ++moves) {
      monkey.MakeMove();
      CheckInvariants(game);
      pastFirstQuestions = pastFirstQuestions || game.IsInMainScene();
      if (!pastFirstQuestions || moves % kMovesBetweenEscapes != 0) continue;
      CheckNotStuck(game);
      CheckInvariants(game);
      ++tally["returns to the board"];
    }
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(fmt::format("{}, after:\n{}", fault.what(), monkey.Journal()));
  }
  tally["seconds played"] += static_cast<int>(game.TimePlayed().count());
  for (const HostMethod* method : {&host::SaveDataForCloud, &host::LoadDataSuccess}) {
    tally[fmt::format("host: {}", method->name)] += std::ssize(game.host.calls[method->name]);
  }
}

// Without a save it is a fresh install.
void PlayFrom(const std::optional<Save>& save, int longRounds) {
  Tally tally = PlayRounds(1, longRounds, [&](Dice& dice, Tally& counts) {
    Game game(SomePhone(dice));
    if (save) game.Install(*save);
    game.Launch();
    PlayRound(game, dice, counts);
  });
  // A monkey that gets nowhere proves nothing.
  const auto isSight = [](const auto& entry) { return entry.first.starts_with("saw: "); };
  EXPECT_GE(std::ranges::count_if(tally, isSight), IsLongRun() ? 14 : 8);
}

// The long rounds add up to ten hours.
TEST(RandomPlay, FromANewGame) { PlayFrom(std::nullopt, 50); }
TEST(RandomPlay, FromAMiddleGame) { PlayFrom(Save::Middle(), 50); }
TEST(RandomPlay, FromAFinishedGame) { PlayFrom(Save::Finished(), 20); }

}  // namespace
}  // namespace stress
