/*
 * Feeds the game damaged texts by three ways in: its stored records, a cloud download and a server
 * reply. Each test supplies only a function that prepares a round and returns the mutator; the
 * shared driver starts a game, calls the mutator again and again, and checks after each call that
 * the game still saves readable JSON. Now and then it also goes back to the board, and it ends a
 * round with a fight and random moves. The dice supply the game's seed as well as the damage.
 */
#include <gtest/gtest.h>

#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "data/Tutorial.h"
#include "stress/Checks.h"
#include "stress/Monkey.h"
#include "stress/Mutation.h"
#include "ui/GameHelper.h"

namespace stress {
namespace {

using namespace grim;
using harness::Game;
using harness::Save;

// Some go on into the main scene, and the last of a round into a fight and random play.
constexpr int kMutationsPerRound = 25;
constexpr int kMutationsPerVisit = 8;
// Visits come after mutations 0, 8, 16 and 24. The last one must be a visit, because the fight
// that follows needs the main scene.
static_assert((kMutationsPerRound - 1) % kMutationsPerVisit == 0);
constexpr int kMovesAfterDamage = 60;

void StartSomeGame(Game& game, Dice& dice) {
  Save lesson = Save().Tutorial(dice.Between(TUTO_FIRST_MAKE, TUTO_END)).Place(1, 1).Place(2, 1);
  game.Start(dice.OneIn(8) ? Save::Finished() : dice.OneIn(4) ? lesson : Save::Middle());
}

std::map<std::string, std::string> StoredTexts() {
  std::map<std::string, std::string> texts;
  for (const DataInterface* record : grim::AllRecords())
    texts[record->strDataKey] = record->DataToString();
  return texts;
}

// Whatever came in, what goes out can be read again.
void CheckSavesWhole() {
  // Saving first brings the texts up to date with what the damage did to the records.
  GameApp::SaveDataAll();
  for (const auto& [key, text] : StoredTexts()) {
    Require(ParseJson(text).has_value(), "{} is saved as {}", key, text);
  }
}

// The damage may have taken the player's answers to the intro, so that is passed over.
void VisitMainScene(Game& game, Tally& tally) {
  Helper().ForgetPopups();
  GameHelper::RestartMainScene();
  CheckNotStuck(game);
  ++tally["main scenes"];
}

// It may also have taken what a battle needs.
void Fight(Game& game, Tally& tally) {
  // Makes up for missing gems and monsters before the battle starts. If the battle does not open
  // all the same, the fight is left out of the tally, so the expectation at the end of the driver
  // counts only those that ran.
  Money().nCash = std::max(Money().nCash, 1);
  if (Monsters().GetMonsterCntOnPlace(false) == 0) {
    Save().Place(1, 1).Opened(1).Apply();
    GameHelper::RestartMainScene();
    game.GetRig().Step();
  }
  game.Scene().StartBattle();
  if (!game.Scene().bBattleMode) return;
  game.Scene().StartBattleReal();
  game.Run(3s);
  game.GetRig().Draw();
  ++tally["fights"];
}

// `mutate` feeds the game one damaged text.
using Mutator = std::function<void()>;

void FeedDamage(int longRounds, const std::function<Mutator(Game&, Dice&, Tally&)>& prepare) {
  Tally tally = PlayRounds(4, longRounds, [&](Dice& dice, Tally& counts) {
    Game game({.seed = dice.Next(), .window = {128, 228}});
    // The game must be under way before the round is prepared, since two of the mutators take
    // their sound text from it at that point.
    StartSomeGame(game, dice);
    const Mutator mutate = prepare(game, dice, counts);
    for (int i = 0; i < kMutationsPerRound; ++i, ++counts["mutations"]) {
      mutate();
      game.GetRig().Step();
      CheckSavesWhole();
      if (i % kMutationsPerVisit == 0) VisitMainScene(game, counts);
    }
    // The monkey's own counts go here and are dropped, so that they do not mix with those of the
    // round.
    Tally moves;
    Monkey monkey(game, dice, moves);
    Fight(game, counts);
    game.Scene().BattleEnd();
    for (int i = 0; i < kMovesAfterDamage; ++i) monkey.MakeMove();
    CheckSavesWhole();
    game.Missing().clear();  // A damaged kind may name any picture.
  });
  EXPECT_GT(tally["fights"], 0);
}

// The long rounds add up to 10,000 mutations.
TEST(DamagedInput, StoredRecords) {
  FeedDamage(200, [](Game& game, Dice& dice, Tally&) {
    // The sound texts are taken once a round, so damage does not pile up from one mutation to the
    // next. Some records are written back whole, which mixes good and bad ones in one launch. The
    // store is filled between the kill and the launch, when the game will read it afresh.
    return [&game, &dice, sound = StoredTexts()] {
      game.Kill();
      Store& store = game.GetRig().GetStore();
      for (const auto& [key, text] : sound) {
        store.Set(key, NuvrelCommon::Encode_data(dice.OneIn(4) ? text : Mutated(text, dice)));
      }
      game.Launch();
    };
  });
}

TEST(DamagedInput, CloudTexts) {
  FeedDamage(100, [](Game& game, Dice& dice, Tally& tally) {
    // Saving to the cloud makes the host note the text, which is then picked out of its last call
    // as the sound one.
    Helper().SaveDataForCloud();
    return [&, sound = game.host.calls.at(host::SaveDataForCloud.name).back().front()] {
      const auto before = StoredTexts();
      // Taken before the download, because a refusal is recognised by this same scene still having
      // its children afterwards.
      const Scene* scene = Engine::Get().RunningScene();
      game.host.answers[host::LoadDataSuccess.name] = Mutated(sound, dice);
      Helper().LoadDataSuccess();
      const bool refused = !scene->Children().empty();
      Require(!refused || StoredTexts() == before, "a refused download changed the save");
      ++tally[refused ? "refused" : "accepted"];
    };
  });
}

TEST(DamagedInput, ServerReplies) {
  FeedDamage(100, [](Game& game, Dice& dice, Tally&) {
    return [&] {
      const std::string sound =
          fmt::format(R"({{"currentTime":{},"ban_ok":0,"adtype":1,"gift":"Gem_10"}})",
                      Device().clock.Now() + 600);
      DeliverServerReply(Mutated(sound, dice));
      while (!game.MessageBox().empty()) game.Back();
    };
  });
}

}  // namespace
}  // namespace stress
