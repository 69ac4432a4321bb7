/*
 * Follows the six saved records through their life: the defaults of a new game, saving, loading,
 * repair of partial or damaged texts, and copies that arrive from elsewhere. A typical test
 * changes the members or plants a text with StartFrom, restarts, and compares the members or the
 * decoded text in the store. Since Restart saves nothing, a change that should survive needs
 * SaveData or SaveDataAll first. The last two tests check the built-in monster table by itself.
 */
#include <array>
#include <functional>
#include <map>

#include "common/Constants.h"
#include "common/GameData.h"
#include "data/DataTest.h"
#include "data/FieldVisitor.h"
#include "data/Rewards.h"
#include "engine/Dialog.h"

namespace grim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Records = DataTest;

// Copies one member of each item, so a list can be compared by a single field.
template <typename Item, typename Field>
std::vector<Field> Column(const std::vector<Item>& list, Field Item::*field) {
  std::vector<Field> column;
  for (const Item& item : list) column.push_back(item.*field);
  return column;
}

// Changes every value but the ids, each number and text to one of its own.
void Scramble(Dictionary& dictionary, int& serial) {
  // Walks a copy, because Set writes to the dictionary in the same loop.
  for (auto [key, value] : std::vector(dictionary.Members())) {
    // Loading matches items by these ids, and a made-up one would be dropped or added as a new
    // item.
    if (key == "nMonId" || key == "nPlaceId" || key == "nAchieve_Id" || key == "CoolTime_id")
      continue;
    if (auto* number = std::get_if<double>(&value.content)) *number = ++serial;
    // Gives a mix of flags: serial 6 is true, 7 and 8 are false.
    if (auto* flag = std::get_if<bool>(&value.content)) *flag = ++serial % 3 == 0;
    // The non-ASCII ending also sends multi-byte letters through the encoder and the JSON.
    if (auto* text = std::get_if<std::string>(&value.content))
      *text = std::to_string(++serial) + "괴물";
    if (auto* list = std::get_if<JsonArray>(&value.content)) {
      // The lists hold objects; std::get throws on an item of another kind.
      for (JsonValue& item : *list) Scramble(std::get<Dictionary>(item.content), serial);
    }
    dictionary.Set(key, value);
  }
}

// Writes the members into a fresh dictionary, past pDataDic, so it shows what the record holds
// now.
std::string FieldsOf(DataInterface& record) {
  Dictionary fields;
  FieldVisitor::Write(record, fields);
  return ToJson(fields);
}

// These texts are the save format: a change here must still read the old ones.
TEST_F(Records, ANewGameStoresTheDefaultsEncoded) {
  // The lists are still empty in the first stored texts, and the built-in items join at the next
  // save. The order of the keys is part of the comparison.
  EXPECT_EQ(Stored("M_D"), R"({"nCoin":1000,"nCash":0,"nDevil":0,"nDaily":0,"TIME_FLAG":0})");
  EXPECT_EQ(Stored("A_D"), R"({"nAdcnt":0,"Ad_Show_Ok":false,"CntForReward":0,"TIME_FLAG":0})");
  EXPECT_EQ(Stored("Q_D"), R"({"arAchieveList":[],"TIME_FLAG":0})");
  EXPECT_EQ(Stored("C_D"), R"({"arCoolTimeList":[],"nLastPrevTime":1700000000,"nGapFirst":false,)"
                           R"("nGap":0,"bLastPrevOnServer":false,"bLastPrevGapKnown":false,)"
                           R"("nLastPrevGap":0,"TIME_FLAG":0})");
  EXPECT_EQ(Stored("H_D"),
            R"({"nGameCount":0,"nDay":0,"nDayCount":0,"bReviewOK":false,"bSound":true,)"
            R"("bPush":false,"strUserId":"1","strTempUserId":"1","bIdFix":false,"nRemainDay":8,)"
            R"("bGDPR_P":false,"bData_Ok":false,"STEvent":false,"bKR_P":false,"tuto_num":0,)"
            R"("bFirstPickLogin":false,"bGuestLogin":false,"bEvolFist":false,"bBonusFirst":false,)"
            R"("bItemFirst":false,"bSpeedFirst":false,"nLockSlotCnt":0,"bEndingClick":false,)"
            R"("bEventS":false,"bCross_normal":false,"bCross_cash":false,"TIME_FLAG":0})");
  EXPECT_EQ(Stored("MO_D"),
            R"({"arMonsterList":[],"arPlaceList":[],"nMaxOpenMonster":1,"bSpeedUp":false,)"
            R"("nMaxSpeedTime":180,"nSpeedTime":180,"nSpeedLevel":1,"nCntUp":0,"bBattleCnt":1,)"
            R"("OFFLINE_Money":0,"bOFFLINE_go":false,"nMaxOfflineTime":7200,"nSecForOffline":0,)"
            R"("bWaveWon":false,"bWaveLost":false,"bWaveGem":false,"nRouletteWon":0,)"
            R"("nMakeDiscount":0,"nUpDiscount":0,"nMonUp":0,"nBonusOffline":0,"nLevCnt":1,)"
            R"("nNowRId":0,"nDAL":0,"TIME_FLAG":0})");
  // Read without decoding, the text must not show its plain names.
  EXPECT_THAT(rig->GetStore().Get("M_D").value(), Not(HasSubstr("nCoin")));
}

TEST_F(Records, TheFirstSaveAddsTheBuiltInItemsAndTheTime) {
  // Makes the time of saving, 1700000005, differ from the time of the start.
  Wait(5);
  GameApp::SaveDataAll();
  // A number with a fraction is written with six decimals, 9.500000, and a whole one without any.
  const std::string firstMonster =
      R"([{"nMonId":1,"nGroup":1,"ImgId":"e1","nType":0,"nLevel":0,"LevelUpPrice":5,)"
      R"("LevelUpValue":9.500000,"nMakeCnt":0,"MakePrice":100,"Value":5,"bEvolution":false,)"
      R"("bOpen":true,"bReward":true},)";
  EXPECT_THAT(Stored("MO_D"), HasSubstr(firstMonster));
  EXPECT_THAT(Stored("MO_D"),
              HasSubstr(R"({"nPlaceId":13,"nMonId":0,"bFull":false,"bGift":false}])"));
  EXPECT_THAT(Stored("Q_D"),
              HasSubstr(R"({"nAchieve_Id":19,"bIsClear":false,"bRewardDone":false}],)"
                        R"("TIME_FLAG":1700000005})"));
  EXPECT_THAT(Stored("C_D"),
              HasSubstr(R"({"CoolTime_id":"BATTLE_COOL","bEnableCoolTime":false,"nCoolTime":10800,)"
                        R"("nNowCoolTimeSec":0,"nLastPrevCoolTime":1700000005,)"
                        R"("nLastPrevCoolTimeSec":0,"bAdjustCoolTime":false,)"
                        R"("nAdjustDelayCoolTime":0,"bCoolTimeDone":false}])"));

  // The public conversion of the list has to give the same text as the save does.
  Dictionary kinds;
  kinds.Set("list", {MonsterData::ArrayToDicForMonsterItem(Progress().arMonsterList)});
  EXPECT_THAT(ToJson(kinds), HasSubstr(firstMonster));
}

TEST_F(Records, EveryFieldSurvivesARestart) {
  // Scramble skips nMonId, so the places get their monsters here. The 13 ids are real kinds, since
  // loading empties a place whose monster does not exist.
  for (PlaceItem& place : Progress().arPlaceList) place.nMonId = place.nPlaceId;
  int serial = 0;
  for (DataInterface* record : AllRecords()) {
    // The members go out to the dictionary, are changed there, and come back, so that memory holds
    // the new values before the save.
    record->DataToDic();
    Scramble(*record->pDataDic, serial);
    record->DicToData();
  }
  for (CoolTimeItem& timer : Timers().arCoolTimeList) {
    timer.nCoolTime = timer.CoolTime_id.starts_with("Free") ? 600 : 10800;  // Loading resets it.
    timer.bCoolTimeDone = true;                                             // Or it catches up.
  }
  GameApp::SaveDataAll();
  std::vector<std::string> saved;
  for (DataInterface* record : AllRecords()) saved.push_back(FieldsOf(*record));

  Restart();
  for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(FieldsOf(*AllRecords()[i]), saved[i]);
  // Shows that the scrambling took hold; otherwise two sets of defaults could match.
  EXPECT_GT(Money().nCash, 0);
}

TEST_F(Records, ALargeBalanceWithAFractionKeepsSevenDigits) {
  Money().nCoin = 1234567890123.75;
  Money().SaveData();
  Restart();
  // Seven significant digits remain: 1.234568e12. Coins below that precision are lost in a
  // restart.
  EXPECT_EQ(Money().nCoin, 1234568000000);
}

// The coins run on their own while the board digs, so the save sees them only when something else
// has moved them: any payment, down to the last coin.
TEST_F(Records, TheCoinsCallForASaveWhenAnythingButTheBoardMovesThem) {
  struct Row {
    const char* story;
    // Row by row: the coins at the start, what happens to them, and whether that counts as an
    // unsaved change.
    double start;
    std::function<void(MoneyData&)> play;
    bool callsForASave;
  };
  const Row rows[] = {
      {"dug up", 1000, [](MoneyData& money) { money.EarnCoins(50); }, false},
      {"dug up a little at a time", 0.1,
       [](MoneyData& money) {
         // Adds up a thousand rounding errors of a double, which must not pass for a payment.
         for (int step = 0; step < 1000; ++step) money.EarnCoins(0.37);
       },
       false},
      {"paid", 1000, [](MoneyData& money) { money.AddCoins(500); }, true},
      {"spent down to nothing", 1000, [](MoneyData& money) { money.AddCoins(-1000); }, true},
      {"dug up, then spent down to nothing", 1000,
       [](MoneyData& money) {
         money.EarnCoins(250);
         money.AddCoins(-1250);
       },
       true},
      {"one coin on a huge balance", 1e15, [](MoneyData& money) { money.AddCoins(1); }, true},
      {"set by hand", 1000, [](MoneyData& money) { money.nCoin = 7; }, true},
      {"spent and saved, then dug up", 1000,
       [](MoneyData& money) {
         // The save makes the new balance the one to compare with, so the earlier payment no
         // longer counts.
         money.AddCoins(-400);
         money.SaveData();
         money.EarnCoins(3);
       },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.story);
    // Saving first gives each row a clean baseline, without the change that the row before it left
    // behind.
    Money().nCoin = row.start;
    Money().SaveData();
    ASSERT_FALSE(Money().HasUnsavedChange());
    row.play(Money());
    EXPECT_EQ(Money().HasUnsavedChange(), row.callsForASave);
  }
}

TEST_F(Records, APartialTextLoadsAndKeepsWhatTheGameDoesNotKnow) {
  // Covers a key the game does not know, a value of the wrong kind and two absent fields. A gap
  // does not get the new game's default: nCoin becomes 0 and not 1000, and the ints become -1.
  StartFrom("M_D", R"({"later":{"a":[1,null]},"nDevil":7,"nDaily":"yes"})");
  EXPECT_EQ(Money().nCoin, 0);
  EXPECT_EQ(Money().nCash, -1);
  Money().SaveData();
  // The unknown key keeps its place and content, and the absent fields are added behind those that
  // were there.
  EXPECT_EQ(Stored("M_D"), R"({"later":{"a":[1,null]},"nDevil":7,"nDaily":-1,"nCoin":0,"nCash":-1,)"
                           R"("TIME_FLAG":1700000000})");
}

TEST_F(Records, AProgressSavedBeforePrizesWereOwedOwesNone) {
  // A text with a single field stands for a save without the prize fields. Whatever these load as
  // must mean that nothing is owed, so that no prize is handed out twice or from nowhere.
  StartFrom("MO_D", R"({"bBattleCnt":3})");
  EXPECT_EQ(OwedWave(), std::nullopt);
  EXPECT_FALSE(Progress().bWaveGem);
  EXPECT_EQ(RouletteReward(Progress().nRouletteWon), Reward{});
}

TEST_F(Records, StoredMonstersAndPlacesKeepTheirOrderAndGainWhatTheyLack) {
  StartFrom("MO_D", R"({"arMonsterList":[{"nMonId":9,"MakePrice":3,"note":1},7,null,{"nMonId":91}],
                        "arPlaceList":[{"nPlaceId":13,"nMonId":9,"bFull":true},[],{"nPlaceId":2}]})");
  const std::vector<MonsterItem>& kinds = Progress().arMonsterList;
  // The two stored objects, 9 and 91, plus the 89 built-in kinds that were not stored; the 7 and
  // the null are skipped.
  ASSERT_EQ(kinds.size(), 91u);
  // Stored fields win over the built-in ones, and an absent one reads as -1. The frame count is
  // not part of the saved text, so it comes from the built-in table.
  EXPECT_EQ(kinds[0].MakePrice, 3);
  EXPECT_EQ(kinds[0].nLevel, -1);
  EXPECT_EQ(kinds[0].nFrameCnt, 25);
  EXPECT_EQ(kinds[1].nMonId, 91);
  // The first kind added after the stored ones is number 1, with its built-in price. An index in
  // this list is therefore not the id less one.
  EXPECT_EQ(kinds[2].MakePrice, 100);
  EXPECT_THAT(Column(Progress().arPlaceList, &PlaceItem::nPlaceId),
              ElementsAre(13, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_EQ(Monsters().GetMonsterIdFromPlace(13), &kinds[0]);
  Progress().SaveData();
  // Unknown fields survive at the top level of a record, but not inside the items of its lists.
  EXPECT_THAT(Stored("MO_D"), Not(HasSubstr("note")));
}

TEST_F(Records, APlaceThatHoldsAMonsterThatDoesNotExistIsEmpty) {
  // An id without a kind, a zero and an absent id all end the same way, with the flags cleared
  // too. Id 91 does not exist here because, unlike in the test above, no stored list brings it in.
  StartFrom("MO_D", R"({"arPlaceList":[{"nPlaceId":1,"nMonId":91,"bFull":true},
                                       {"nPlaceId":2,"nMonId":0,"bFull":true,"bGift":true},
                                       {"nPlaceId":3,"bFull":true}]})");
  for (const int id : {1, 2, 3}) {
    EXPECT_THAT(*Monsters().GetPlaceItem(id), testing::FieldsAre(id, 0, false, false));
  }
}

TEST_F(Records, StoredTimersGetTheBuiltInPeriodsAndKeepTheRest) {
  StartFrom("C_D", R"({"arCoolTimeList":[{"CoolTime_id":"Other","nCoolTime":5},
                       {"CoolTime_id":"FreeCoin","nCoolTime":300,"nNowCoolTimeSec":40}]})");
  const std::vector<CoolTimeItem>& timers = Timers().arCoolTimeList;
  EXPECT_THAT(Column(timers, &CoolTimeItem::CoolTime_id),
              ElementsAre("Other", "FreeCoin", "FreeGem", "SING_COOL", "BATTLE_COOL"));
  // FreeCoin's stored 300 gives way to the built-in 600, while a timer the game does not know
  // keeps its 5.
  EXPECT_THAT(Column(timers, &CoolTimeItem::nCoolTime), ElementsAre(5, 600, 600, 10800, 10800));
  // What has run so far is kept, 40 for FreeCoin. The stored "Other" lacks the field and reads -1,
  // while the added timers start at 0.
  EXPECT_THAT(Column(timers, &CoolTimeItem::nNowCoolTimeSec), ElementsAre(-1, 40, 0, 0, 0));
  EXPECT_THAT(Column(timers, &CoolTimeItem::bCoolTimeDone),
              ElementsAre(false, false, true, true, false));
}

TEST_F(Records, ATextThatCannotBeReadIsKeptAndTheDefaultsLoad) {
  // Text that breaks off, valid JSON that is not an object, and no JSON at all.
  const std::vector<std::string> damaged{R"({"nCoin":5)", "[1]", "nonsense"};
  for (const std::string& text : damaged) {
    StartFrom("M_D", text);
    EXPECT_EQ(Money().nCoin, 1000);
  }
  // The defaults have replaced the last bad text by now, so one more start finds nothing to set
  // aside and adds no fourth copy.
  Restart();
  EXPECT_THAT(damaged, ElementsAre(Stored("M_D.damaged-1"), Stored("M_D.damaged-2"),
                                   Stored("M_D.damaged-3")));
  EXPECT_FALSE(rig->GetStore().Get("M_D.damaged-4"));
}

TEST_F(Records, AGameWithoutItsHostsEncoderOverwritesNothing) {
  Money().nCash = 77;
  GameApp::SaveDataAll();

  // From here on nothing can decode the stored texts. The game runs on defaults, and neither
  // saving nor clearing may touch the 77 gems in the store.
  HostActivity::Install(nullptr);
  // The second start meets the same unreadable text again and must not set aside another copy of
  // it.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(Money().nCash, 0);
    GameApp::SaveDataAll();
    Money().ClearData();
  }
  EXPECT_FALSE(rig->GetStore().Get("M_D.damaged-2"));

  HostActivity::Install(&host);
  Restart();
  EXPECT_EQ(Money().nCash, 77);
}

TEST_F(Records, AnIncomingCopyIsTakenWhenNewerOrForced) {
  const struct {
    const char* text;
    bool force;
    int gems;
  } cases[] = {
      {R"({"nCash":2,"TIME_FLAG":100.9})", false, 1},
      {R"({"nCash":2,"TIME_FLAG":101})", false, 2},
      {R"({"nCash":2})", false, 1},
      {R"({"nCash":2,"TIME_FLAG":5})", true, 2},
      {R"([{"nCash":2}])", true, 1},
      {"", true, 1},
  };
  const std::string stored = Money().DataToString();
  for (const auto& [text, force, gems] : cases) {
    // Forced, because the time left by the case before may be later than 100.2.
    Money().SetData(R"({"nCash":1,"TIME_FLAG":100.2})", true);
    Money().SetData(text, force);
    EXPECT_EQ(Money().nCash, gems) << text;
  }
  // Taking a copy changes the members, while DataToString still gives the text from before.
  EXPECT_EQ(Money().DataToString(), stored);

  // An empty object is a valid copy, and taking it does not bring back the built-in achievements.
  Quests().SetData("{}", true);
  EXPECT_TRUE(Quests().arAchieveList.empty());
}

TEST_F(Records, ClearingTakesEffectAtTheNextStart) {
  Money().nCash = 77;
  Money().SaveData();
  Money().ClearData();
  // The members stay as they are for the running game, but the text is already gone.
  EXPECT_EQ(Money().nCash, 77);
  EXPECT_EQ(Money().DataToString(), NODATA_MARK);
  Restart();
  EXPECT_EQ(Money().nCash, 0);
  // A cleared record counts as a new game, not as a damaged text.
  EXPECT_FALSE(rig->GetStore().Get("M_D.damaged-1"));
}

TEST_F(Records, OneThatWasNeverLoadedSaysSoAndDoesNothing) {
  // Built by hand and never loaded, so it has no dictionary to work with.
  MoneyData unloaded("unloaded");
  unloaded.SetData(R"({"nCash":2})", true);
  unloaded.DicToData();
  unloaded.SaveData();

  std::vector<std::string> messages;
  // The complaints appear as dialogs on the overlay, in the order of the calls. The reference cast
  // throws if anything else lies there. SaveData complains by way of DataToDic, hence the third
  // message.
  for (const auto& box : rig->GetEngine().Overlay().Children()) {
    messages.push_back(dynamic_cast<Dialog&>(*box).Message());
  }
  EXPECT_THAT(messages, ElementsAre("Call LoadData before call SetData",
                                    "Call LoadData before call DicToData",
                                    "Call LoadData before call DataToDic"));
  EXPECT_EQ(unloaded.nCash, 0);
  EXPECT_FALSE(GameData::getInstance().IsInitData("unloaded"));
}

TEST_F(Records, EachKindsFramesAreThePicturesThatWerePainted) {
  for (const MonsterItem& kind : Progress().arMonsterList) {
    const int first = kind.bZeroFrame ? 0 : 1;
    // Goes one picture past the end, and starts at 0 even when the frames start at 1. For 25
    // frames from 1, pictures 1 to 25 must exist, and 0 and 26 must not.
    for (int frame = 0; frame <= first + kind.nFrameCnt; ++frame) {
      const std::string name = kind.ImgId + "_" + std::to_string(frame) + ".png";
      const bool played = frame >= first && frame < first + kind.nFrameCnt;
      EXPECT_EQ(!rig->GetAssets().Find(name).empty(), played) << name;
    }
  }
}

TEST(MonsterTable, PricesAndValuesGrowByTheRule) {
  const struct {
    int number, group, type;
    double makePrice, value, levelUpValue;
  } cases[] = {
      {1, 1, 0, 100, 5, 9.5},
      {3, 1, 0, 1600, 52.1645, 99.11255},
      {8, 1, 0, 1638400, 18339.50716, 34845.06361},
      {9, 1, 1, 6553600, 88854.91219, 168824.3332},
      {10, 2, 0, 78643200, 602702.8694, 1145135.452},
      {19, 3, 0, 6.184752906e13, 7.265014976e10, 1.380352845e11},
      {45, 5, 1, 2.50682858e30, 1.875920637e25, 3.56424921e25},
      {90, 10, 1, 7.541027433e59, 4.773981536e50, 9.070564918e50},
  };
  const std::vector<MonsterItem> table = MonsterData::MakeSocksList();
  ASSERT_EQ(table.size(), 90u);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.number);
    const MonsterItem& kind = table[row.number - 1];
    EXPECT_EQ(kind.nGroup, row.group);
    EXPECT_EQ(kind.nType, row.type);
    // Compared by relative error, because the numbers reach 1e59 and the rows are written with
    // about ten digits.
    EXPECT_THAT(kind.MakePrice, About(row.makePrice));
    EXPECT_THAT(kind.Value, About(row.value));
    EXPECT_EQ(kind.LevelUpPrice, kind.Value);
    EXPECT_THAT(kind.LevelUpValue, About(row.levelUpValue));
    EXPECT_EQ(kind.bOpen, row.number == 1);
  }
}

TEST(MonsterTable, GlowsTakeTurnsWithEightExceptions) {
  const std::map<int, int> exceptions{{4, 9},  {9, 7},   {10, 6}, {17, 4},
                                      {23, 8}, {26, 10}, {66, 6}, {90, 8}};
  for (const MonsterItem& kind : MonsterData::MakeSocksList()) {
    const int number = kind.nMonId;
    // The remainder plus one gives 2 for number 1, 11 for number 10 and 1 for number 11. A
    // remainder of 5 gives 1 and not 6, so effect 6 comes from the exceptions alone, at numbers 10
    // and 66.
    const int inTurn = number % 11 == 5 ? 1 : number % 11 + 1;
    EXPECT_EQ(kind.nEffectId, exceptions.contains(number) ? exceptions.at(number) : inTurn)
        << number;
  }
}

}  // namespace
}  // namespace grim
