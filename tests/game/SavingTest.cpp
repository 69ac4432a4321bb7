// Whatever the player does or is paid survives a kill a second later, and is paid once; a kill at
// any step keeps a payment and what it bought together. The save rule leaves out nothing of theirs.

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "data/FieldVisitor.h"
#include "data/ShopPrices.h"
#include "engine/Json.h"
#include "game/PopupTest.h"

namespace grim {
namespace {

class AKillASecondLater;
using Play = std::function<void(AKillASecondLater&)>;

// One way to gain or spend: what leads up to it, and the move, which a kill may cut at any step.
// `owed` is the popup that the next start offers again, if any, and the text on it.
struct Way {
  const char* name;
  Save save;
  Play lead;
  Play move;
  POPUP_TYPE owed = POPUP_NONE;
  const char* owedText = "";
};

// The names of the fields that run on their own, as the records list them.
std::set<std::string, std::less<>> RunningFields() {
  std::set<std::string, std::less<>> names;
  for (DataInterface* record : AllRecords()) {
    for (std::string& name : FieldVisitor::RunningNames(*record)) names.insert(std::move(name));
  }
  return names;
}

// What the player has, as the records hold it. What runs on its own is left out, such as the coins
// that the runners dig up, which are compared apart, and the timers' counts; so are the gems, also
// compared apart, and the count of visits that a start adds to. The battle's gem counts with the
// gems until it is spent.
struct Holdings {
  std::string records;
  double coins = 0;
  int gems = 0;
  int cash = 0;  // The gems alone.

  static Holdings Now() {
    static const std::regex kLeftOut([] {
      std::set<std::string, std::less<>> names = RunningFields();
      names.insert({"nCash", "bWaveGem", "nGameCount"});
      return fmt::format(R"re("({})":[^,}}\]]*)re", fmt::join(names, "|"));
    }());
    Holdings now{.coins = Money().nCoin,
                 .gems = Money().nCash + (Progress().bWaveGem ? 1 : 0),
                 .cash = Money().nCash};
    for (DataInterface* record : AllRecords()) {
      Dictionary fields;
      FieldVisitor::Write(*record, fields);
      now.records += std::regex_replace(ToJson(fields), kLeftOut, "") + "\n";
    }
    return now;
  }
};

// Where two holdings first differ, for a message.
std::string Apart(const Holdings& one, const Holdings& other) {
  const auto [here, there] = std::ranges::mismatch(one.records, other.records);
  if (here == one.records.end() && there == other.records.end()) {
    return fmt::format("{} coins and {} gems, against {} and {}", one.coins, one.gems, other.coins,
                       other.gems);
  }
  const auto from =
      one.records.begin() + std::max<std::ptrdiff_t>(here - one.records.begin() - 60, 0);
  const auto at = other.records.begin() + (from - one.records.begin());
  return fmt::format("...{}... against ...{}...",
                     std::string_view(from, std::min(here + 40, one.records.end())),
                     std::string_view(at, std::min(there + 40, other.records.end())));
}

class AKillASecondLater : public PopupTest, public WithParamInterface<Way> {
 public:
  using PopupTest::game;
  using PopupTest::player;

  // Starts the game and lets its first seconds go by, counting what the runners dig in one.
  void Start(const Save& save) {
    game.Start(save);
    const double coins = Money().nCoin;
    game.Run(2s);
    dugInASecond = (Money().nCoin - coins) / 2;
  }

  // Kills the game a second after the last move, and starts it again. Answers what the player
  // had at the kill; what the runners dug since the last save may be gone.
  Holdings KillAndRelaunch() {
    const double coins = Money().nCoin;
    game.Run(1s);
    Holdings before = Holdings::Now();
    dugInASecond = std::max(dugInASecond, Money().nCoin - coins);
    game.Kill();
    game.Launch();
    EXPECT_THAT(Money().nCoin, DoubleNear(before.coins, 31 * dugInASecond + 1));
    while (!game.MessageBox().empty()) game.Back();
    game.PassIntro();
    game.Run(3s);
    return before;
  }

  // What a kill at one step leaves: the data folder, the time, and the step since the move.
  struct Cut {
    Game::Files files;
    std::int64_t at;
    int step;
  };

  // Plays the move with a kill at every step from its first until the game is at rest, and
  // answers each different data folder that they leave, from the one before the move on. Steps
  // that leave the same files as the step before them are the same kill.
  std::vector<Cut> PlayCutAtEveryStep(const Play& move) {
    game.Run(1s);  // What led up to the move is saved.
    std::vector<Cut> cuts{{game.StoredFiles(), game.GetRig().GetClock().Now(), 0}};
    int step = 0;
    game.GetRig().AfterEachStep([&] {
      ++step;
      Game::Files files = game.StoredFiles();
      if (files != cuts.back().files)
        cuts.push_back({std::move(files), game.GetRig().GetClock().Now(), step});
    });
    move(*this);
    game.Run(kUntilAtRest);
    game.GetRig().AfterEachStep(nullptr);
    game.Kill();
    return cuts;
  }

  // A fresh game from what the kill left, with what its start offers again taken. Answers what
  // the player has then.
  static Holdings Resume(const Cut& cut) {
    Game again;
    again.InstallFiles(cut.files, cut.at);
    again.Launch();
    while (!again.MessageBox().empty()) again.Back();
    again.PassIntro();
    again.Run(3s);
    for (int taken = 0; taken < 3 && again.Popup() != POPUP_NONE; ++taken) {
      again.AwaitPopup(again.Popup());
      again.TapButton("Popup_Y_Bt.png");
      again.Run(1s);
    }
    return Holdings::Now();
  }

  // Long enough for the roll of research and for a toast, and too short for a fight under way to
  // end.
  static constexpr Seconds kUntilAtRest = 2s;

  double dugInASecond = 0;
};

void TapBattle(AKillASecondLater& test) { test.game.TapButton("Main_Battle_Btn.png"); }

void StartFight(AKillASecondLater& test) {
  TapBattle(test);
  test.game.TapCaption("start");
}

auto OpenShop(const char* tab) {
  return [tab](AKillASecondLater& test) {
    test.game.TapButton("Main_Shop_Btn.png");
    test.game.TapCaption(tab);
  };
}

auto Opening(POPUP_TYPE type) {
  return [type](AKillASecondLater& test) { test.Open(type); };
}

// Takes the popup's offer, with the right-hand button or a video watched to its end.
auto Taking(bool video) {
  return [video](AKillASecondLater& test) {
    if (!video) return test.TapRight();
    test.TapVideo();
    test.game.EndVideo(true);
  };
}

const Way kWays[] = {
    {"ANewMonstersReward", PopupTest::Town(), Opening(POPUP_NEW_MONSTER), Taking(false)},
    {"ANewMonstersRewardForAVideo", PopupTest::Town(), Opening(POPUP_NEW_MONSTER), Taking(true)},
    {"AnEvolutionForGems", PopupTest::Town(), Opening(POPUP_EVOLUTION), Taking(false)},
    {"AnEvolutionForAVideo", PopupTest::Town(), Opening(POPUP_EVOLUTION), Taking(true)},
    {"AGradeUpForGems", PopupTest::Town(), Opening(POPUP_GRADE_UP), Taking(false)},
    {"AGradeUpForAVideo", PopupTest::Town(), Opening(POPUP_GRADE_UP), Taking(true)},
    {"ABoostForGems", PopupTest::Town(), Opening(POPUP_SPEED_BOOST), Taking(false)},
    {"ABoostForAVideo", PopupTest::Town(), Opening(POPUP_SPEED_BOOST), Taking(true)},
    {"TheWelcomeBackCoins", PopupTest::Town(), Opening(POPUP_OFFLINE_BONUS), Taking(false)},
    {"TheWelcomeBackCoinsTimesThree", PopupTest::Town(), Opening(POPUP_OFFLINE_BONUS),
     Taking(true)},
    {"ARouletteSpin", PopupTest::Town(), Opening(POPUP_BONUS),
     [](AKillASecondLater& test) {
       Taking(true)(test);
       test.game.AwaitPopup(POPUP_BONUS_RESULT);
     },
     POPUP_BONUS_RESULT},
    {"ARoulettePrize", PopupTest::Town(), Opening(POPUP_BONUS_RESULT), Taking(false)},
    {"AWaveWon", PopupTest::Town(), Opening(POPUP_BATTLE_RESULT), Taking(false)},
    {"AWaveWonForAVideo", PopupTest::Town(), Opening(POPUP_BATTLE_RESULT), Taking(true)},
    {"AWavesResultOnShow", PopupTest::Town(), StartFight,
     [](AKillASecondLater& test) { test.game.AwaitPopup(POPUP_BATTLE_RESULT); },
     POPUP_BATTLE_RESULT, "WIN"},
    {"AWavesLastBlowUnderAPopup", PopupTest::Town(), StartFight,
     [](AKillASecondLater& test) {
       ASSERT_TRUE(test.game.RunUntil([&] { return test.game.Scene().nZombieCnt == 0; }));
       test.game.Back();  // The pause popup keeps the result from showing.
     },
     POPUP_BATTLE_RESULT, "WIN"},
    {"AFightUnderWay", PopupTest::Town(), StartFight,
     [](AKillASecondLater& test) { test.game.Run(1s); }, POPUP_BATTLE_RESULT, "LOSE"},
    {"TheBattlesGem", PopupTest::Town(), {}, TapBattle},
    {"TheShareReward", PopupTest::Town().Wave(2),
     [](AKillASecondLater& test) {
       test.game.TapButton("Main_Bonus_Btn.png");
       test.game.TapButton("Event_Candy.png");
     },
     [](AKillASecondLater& test) {
       test.game.TapCaption("share");
       ASSERT_TRUE(test.game.RunUntil([] { return Settings().bEventS; }, 5s));
     }},
    {"TheDailyPackage",
     PopupTest::Town(),
     {},
     [](AKillASecondLater& test) { test.game.Scene().BuyPackage2Done(true); }},
    {"ALevelUp",
     Save().Reached(3).Coins(1e4),
     {},
     [](AKillASecondLater& test) { test.player.LevelUp(1); }},
    {"AMaxUp", Save().Reached(3).Coins(1e5),
     [](AKillASecondLater& test) { test.player.LevelUp(1); },
     [](AKillASecondLater& test) { test.game.TapCaption("maxup", test.game.Scene().Row(1)); }},
    {"AMonsterMade",
     Save().Reached(3).Coins(1e4),
     {},
     [](AKillASecondLater& test) { test.player.Buy(); }},
    {"AMerge",
     Save().Reached(5).Place(1, 3).Place(2, 3),
     {},
     [](AKillASecondLater& test) { test.player.Merge(1, 2); }},
    // Only the two places' monsters change.
    {"ASwapOnTheBoard",
     Save().Reached(5).Place(1, 3).Place(2, 4),
     {},
     [](AKillASecondLater& test) { test.game.Drag(test.game.Place(1), test.game.Place(2)); }},
    {"Research", Save().Devils(5), OpenShop("reserch"),
     [](AKillASecondLater& test) { test.game.TapCaption("levelup"); }},
    {"TheDarkAngel", Save().Gems(300), OpenShop("shop"),
     [](AKillASecondLater& test) { test.game.TapCaption("buy"); }},
    {"GemsForDevils", Save().Gems(99), OpenShop("reserch"),
     [](AKillASecondLater& test) { test.game.Tap(*test.game.FindPicture("Devil_Front.png")); }},
};

TEST_P(AKillASecondLater, LosesNothingAndPaysNothingTwice) {
  const Way& way = GetParam();
  Start(way.save);
  const Holdings untouched = Holdings::Now();
  if (way.lead) way.lead(*this);
  way.move(*this);
  const Holdings before = KillAndRelaunch();
  EXPECT_TRUE(before.records != untouched.records || before.cash != untouched.cash ||
              before.coins > untouched.coins + 100 * dugInASecond + 1)
      << "the way changed nothing";
  EXPECT_EQ(Holdings::Now().records, before.records);
  EXPECT_EQ(Holdings::Now().gems, before.gems);
  EXPECT_EQ(game.Popup(), way.owed);
  if (way.owed == POPUP_NONE) return;

  // What is owed is paid once.
  EXPECT_TRUE(game.Shows(way.owedText) || !*way.owedText) << way.owedText;
  game.AwaitPopup(way.owed);
  TapRight();
  const Holdings settled = KillAndRelaunch();
  EXPECT_EQ(game.Popup(), POPUP_NONE);
  EXPECT_EQ(Holdings::Now().records, settled.records);
  EXPECT_EQ(Holdings::Now().gems, settled.gems);
}

// A kill between a payment and what it buys would leave a third end: anything but the game that
// the move never reached, or the one that it reached in full, after the next start settled it.
TEST_P(AKillASecondLater, OrAtAnyStepNeverPartsAPaymentFromWhatItBought) {
  const Way& way = GetParam();
  Start(way.save);
  if (way.lead) way.lead(*this);
  const std::vector<Cut> cuts = PlayCutAtEveryStep(way.move);
  const Holdings never = Resume(cuts.front());
  const Holdings whole = Resume(cuts.back());
  const double slack = 40 * dugInASecond + 1;
  const auto endsAs = [slack](const Holdings& end, const Holdings& expected) {
    return end.records == expected.records && end.gems == expected.gems &&
           std::abs(end.coins - expected.coins) <= slack;
  };
  for (std::size_t i = 1; i + 1 < cuts.size(); ++i) {
    const Holdings end = Resume(cuts[i]);
    EXPECT_TRUE(endsAs(end, never) || endsAs(end, whole))
        << "A kill at step " << cuts[i].step
        << " of the move ends apart from the move not made: " << Apart(end, never)
        << "\nand from the move made: " << Apart(end, whole);
  }
}

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

INSTANTIATE_TEST_SUITE_P(EveryWayToGainOrSpend, AKillASecondLater, ValuesIn(kWays),
                         [](const TestParamInfo<Way>& way) { return way.param.name; });

using TheRunnersCoins = GameTest;

// The coins that the runners dig up change no record by themselves; they are saved every 30 s.
TEST_F(TheRunnersCoins, AreSavedEveryThirtySeconds) {
  game.Start(Save().Reached(3).Place(1, 3));
  const double start = Money().nCoin;
  game.Run(50s);
  const double atTheKill = Money().nCoin;
  const double perSecond = (atTheKill - start) / 50;
  ASSERT_GT(perSecond, 0);
  game.Kill();
  game.Launch();
  EXPECT_GE(Money().nCoin, atTheKill - 31 * perSecond);
  EXPECT_LT(Money().nCoin, atTheKill - 10 * perSecond) << "saved more often than it needs";
}

using FastTaps = GameTest;

// Two saves are kept for a burst and they come back four a second, so two seconds of a tap a step
// cost ten saves or so. The last tap still reaches the save within a second.
TEST_F(FastTaps, CostAFewSavesASecondAndLoseNothing) {
  constexpr int kTaps = 120;
  game.Start(Save().Gems(kTradePrice * kTaps));
  game.TapButton("Main_Shop_Btn.png");
  const Vec2 trade = game.CentreOf(*game.FindPicture("Devil_Front.png"));
  // The index beside the log changes with reads too.
  const auto log = [&] {
    Game::Files files = game.StoredFiles();
    std::erase_if(files, [](const auto& file) { return file.first.ends_with("-shm"); });
    return files;
  };
  int saves = 0;
  game.GetRig().AfterEachStep([&, stored = log()]() mutable {
    Game::Files now = log();
    if (now != stored) ++saves;
    stored = std::move(now);
  });
  for (int tap = 0; tap < kTaps; ++tap) game.Tap(trade);
  game.Run(1s);
  game.GetRig().AfterEachStep(nullptr);
  EXPECT_GE(saves, 8);
  EXPECT_LE(saves, 2 + 4 * 3);
  game.Kill();
  game.Launch();
  EXPECT_EQ(Money().nDevil, kTradeGoods.devils * kTaps);
  EXPECT_EQ(Money().nCash, 0);
}

// One field of a record, or of the first item of one of its lists, as the save names it.
struct Field {
  DataInterface* record;
  std::string list;  // Empty for the record's own.
  std::string name;
};

class EveryFieldThePlayerOwns : public GameTest {
 protected:
  // The records' lists. Reading a record builds its lists afresh, and their items hold more than
  // is saved.
  static auto Lists() {
    return std::tie(Timers().arCoolTimeList, Quests().arAchieveList, Progress().arMonsterList,
                    Progress().arPlaceList);
  }

  static Dictionary FieldsOf(DataInterface& record) {
    Dictionary fields;
    FieldVisitor::Write(record, fields);
    return fields;
  }

  static std::vector<Field> All() {
    std::vector<Field> all;
    for (DataInterface* record : AllRecords()) {
      const Dictionary fields = FieldsOf(*record);
      for (const auto& [key, value] : fields.Members()) {
        const JsonArray* list = value.As<JsonArray>();
        if (!list) all.push_back({record, "", key});
        if (!list || list->empty()) continue;
        for (const auto& member : list->front().As<Dictionary>()->Members())
          all.push_back({record, key, member.key});
      }
    }
    return all;
  }

  // Where the field is in these fields of its record.
  static Dictionary& Holder(Dictionary& fields, const Field& field) {
    if (field.list.empty()) return fields;
    return std::get<Dictionary>(
        std::get<JsonArray>(const_cast<JsonValue&>(Member(fields, field.list)).content)
            .front()
            .content);
  }
  static const JsonValue& Member(const Dictionary& fields, std::string_view key) {
    static const JsonValue kAbsent;
    const auto found = std::ranges::find(fields.Members(), key, &JsonMember::key);
    return found == fields.Members().end() ? kAbsent : found->value;
  }
  static std::string Text(const JsonValue& value) {
    Dictionary one;
    one.Set("value", value);
    return ToJson(one);
  }

  // The field's value in memory, and in the store.
  static JsonValue Held(const Field& field) {
    Dictionary fields = FieldsOf(*field.record);
    return Member(Holder(fields, field), field.name);
  }
  std::string Stored(const Field& field) {
    const auto text = game.GetRig().GetStore().Get(field.record->strDataKey);
    Dictionary fields =
        ParseJson(harness::TestHost::Scramble(text.value_or(""))).value_or(Dictionary{});
    if (!field.list.empty() && !Member(fields, field.list).As<JsonArray>()) return "absent";
    return Text(Member(Holder(fields, field), field.name));
  }
  bool IsSaved(const Field& field) { return Stored(field) == Text(Held(field)); }

  // Sets the field in memory, and nothing else.
  static void Put(const Field& field, const JsonValue& value) {
    Dictionary fields = FieldsOf(*field.record);
    Holder(fields, field).Set(field.name, value);
    auto kept = std::apply([](const auto&... lists) { return std::tuple{lists...}; }, Lists());
    FieldVisitor::Read(*field.record, fields);
    // What the items hold unsaved comes back; what is saved stays as it was read.
    const auto restore = [](auto& read, auto& keep) {
      for (std::size_t i = 0; i < read.size() && i < keep.size(); ++i) {
        Dictionary saved;
        FieldVisitor::Write(read[i], saved);
        FieldVisitor::Read(keep[i], saved);
      }
      read = keep;
    };
    std::apply(
        [&](auto&... read) {
          std::apply([&](auto&... keep) { (restore(read, keep), ...); }, kept);
        },
        Lists());
  }

  static JsonValue Other(JsonValue value) {
    if (auto* flag = std::get_if<bool>(&value.content)) *flag = !*flag;
    if (auto* number = std::get_if<double>(&value.content)) *number += 1;
    if (auto* text = std::get_if<std::string>(&value.content)) *text += "x";
    return value;
  }
};

// What moves on its own is saved every 30 s; anything else is the player's, and reaches the save
// within a second, even when it is all that changed in a step. Each field is changed alone, and
// put back. The coins run on their own, but only the board's digging leaves them to the next save:
// a change by hand is the player's.
TEST_F(EveryFieldThePlayerOwns, ReachesTheSaveWithinASecondWhenItAloneChanges) {
  // Which item is which. The player never changes them.
  static const std::set<std::pair<std::string, std::string>> kIds{
      {"arMonsterList", "nMonId"},
      {"arPlaceList", "nPlaceId"},
      {"arAchieveList", "nAchieve_Id"},
      {"arCoolTimeList", "CoolTime_id"}};
  game.Start(Save().Reached(3));  // Nothing digs.
  game.Run(1s);
  const auto isRunning = [running = RunningFields()](const Field& field) {
    return field.name != "nCoin" && running.contains(field.name);
  };
  for (const Field& field : All()) {
    if (isRunning(field) || kIds.contains({field.list, field.name})) continue;
    const std::string name = field.record->strDataKey + " " + field.list + " " + field.name;
    ASSERT_TRUE(IsSaved(field)) << name;
    const JsonValue before = Held(field);
    Put(field, Other(before));
    EXPECT_TRUE(game.RunUntil([&] { return IsSaved(field); }, 1s))
        << name << " is " << Text(Held(field)) << ", saved as " << Stored(field);
    Put(field, before);
    ASSERT_TRUE(game.RunUntil([&] { return IsSaved(field); }, 1s)) << name;
  }
}

}  // namespace
}  // namespace grim
