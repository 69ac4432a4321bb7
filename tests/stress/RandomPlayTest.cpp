#include <gmock/gmock.h>

#include "common/HostMethods.h"
#include "data/Records.h"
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

// Anywhere up to the last merge, with kinds to open, to level and to evolve, and pairs to merge.
Save SomeMiddleGame(Dice& dice) {
  const int highest = dice.Between(8, kMonsterCount - 1);
  Save save;
  save.Reached(highest).Opened(highest - 1).Evolved(highest - 7).Wave(dice.Between(1, 2 * highest));
  for (int monster = highest - 6; monster < highest - 2; ++monster) save.Level(monster, kMaxLevel);
  for (int place = 1; place <= 6; ++place) save.Place(place, highest - dice.Between(0, 2));
  return save.Gems(dice.Between(0, 300)).With([=] {
    Money().nCoin = 1000 * Monsters().GetMonsterItem(highest)->MakePrice;
  });
}

// `install` stores the game to start from, if there is one.
void PlayFrom(int longRounds, const std::function<void(Game&, Dice&)>& install) {
  Tally tally = PlayRounds(1, longRounds, [&](Dice& dice, Tally& counts) {
    Game game(SomePhone(dice));
    install(game, dice);
    game.Launch();
    PlayRound(game, dice, counts);
  });
  // A monkey that gets nowhere proves nothing.
  const auto isSight = [](const auto& entry) { return entry.first.starts_with("saw: "); };
  EXPECT_GE(std::ranges::count_if(tally, isSight), IsLongRun() ? 14 : 8);
}

// The long rounds add up to ten hours.
TEST(RandomPlay, FromANewGame) {
  PlayFrom(40, [](Game&, Dice&) {});
}

TEST(RandomPlay, FromAMiddleGame) {
  PlayFrom(60, [](Game& game, Dice& dice) { game.Install(SomeMiddleGame(dice)); });
}

TEST(RandomPlay, FromAFinishedGame) {
  PlayFrom(20, [](Game& game, Dice&) { game.Install(Save::Finished()); });
}

}  // namespace
}  // namespace stress
