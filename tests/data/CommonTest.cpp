/*
 * Exercises the shared helpers for chance, sound, fonts, sprites, language and notifications, and
 * then achievements and the change of day. Most tests run on the DataTest fixture, where the rig
 * records audio and the host records calls, so they set a setting or a host answer, call the
 * helper and read the recordings. The last one plays a whole game instead, because the daily
 * package is paid in the main scene.
 */
#include <climits>
#include <map>

#include "common/Constants.h"
#include "data/DataTest.h"
#include "data/QuestManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "harness/game/Game.h"
#include "ui/GameHelper.h"

namespace grim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using Common = DataTest;
using Achievements = DataTest;
using DailyRollOver = DataTest;

TEST_F(Common, ChanceCoversItsRangeAndFavoursZeroInARangeAcrossIt) {
  const auto twelfths = [](int min, int max) {
    std::map<int, double> shares;
    // 12,000 draws at 0.001 add up to 12, so a share counts twelfths. Rounding forgives up to 500
    // draws either way, far more than chance brings about.
    for (int draw = 0; draw < 12'000; ++draw) shares[NuvrelCommon::GetRandom(min, max)] += 0.001;
    for (auto& [number, share] : shares) share = std::round(share);
    return shares;
  };
  EXPECT_THAT(twelfths(5, 5), ElementsAre(Pair(5, 12)));
  // With the limits the wrong way round, the first one comes back.
  EXPECT_THAT(twelfths(7, 3), ElementsAre(Pair(7, 12)));
  EXPECT_THAT(twelfths(1, 3), ElementsAre(Pair(1, 4), Pair(2, 4), Pair(3, 4)));
  EXPECT_THAT(twelfths(-2, 0), ElementsAre(Pair(-2, 4), Pair(-1, 4), Pair(0, 4)));
  // Zero is twice as likely as its neighbours when the range has numbers on both sides of it; a
  // range that merely ends at zero is even.
  EXPECT_THAT(twelfths(-1, 1), ElementsAre(Pair(-1, 3), Pair(0, 6), Pair(1, 3)));

  // Scripted draws push the widest ranges to their ends. INT_MIN to INT_MAX holds 2^32 numbers,
  // one more than an unsigned int can count.
  rig->GetRandom().Queue({0, INT_MAX, 1, UINT_MAX});
  EXPECT_EQ(NuvrelCommon::GetRandom(INT_MIN, INT_MAX), INT_MIN);
  EXPECT_EQ(NuvrelCommon::GetRandom(0, INT_MAX), INT_MAX);
}

TEST_F(Common, WithSoundOffNothingStartsOrResumes) {
  const harness::RecordingAudio& audio = rig->GetAudio();
  NuvrelCommon::InitSound();
  EXPECT_THAT(rig->MissingAssets(), IsEmpty());
  NuvrelCommon::PlayBackGround("main_go.mp3");

  // The setting goes off before the pause, so the calls that follow must neither start nor resume
  // anything.
  Settings().bSound = false;
  NuvrelCommon::SoundPause();
  NuvrelCommon::PlayBackGround("battle.mp3");
  NuvrelCommon::ResumeBackGround();
  NuvrelCommon::SoundResume();
  EXPECT_EQ(NuvrelCommon::PlayEffect("btn.wav"), -1);
  EXPECT_TRUE(audio.musicPaused && audio.effectsPaused);
  EXPECT_EQ(audio.effectsVolume, 0);

  Settings().bSound = true;
  NuvrelCommon::SoundResume();
  NuvrelCommon::PlayEffect("merge.wav");
  // The piece asked for while the sound was off is the one that plays now. "btn.wav", refused
  // then, is not made up for.
  EXPECT_EQ(audio.music, "battle.mp3");
  EXPECT_FALSE(audio.musicPaused || audio.effectsPaused);
  EXPECT_EQ(audio.effectsVolume, 1);
  EXPECT_THAT(audio.effects, ElementsAre("merge.wav"));
}

TEST_F(Common, FontSizesFollowTheScreenAndTheLanguage) {
  rig->GetEngine().SetDesignSize(DESIGN_SIZE, FitPolicy::kShowAll);
  EXPECT_EQ(NuvrelCommon::GetFontSize(21), 21);
  rig->GetEngine().SetDesignSize(DESIGN_SIZE_X, FitPolicy::kShowAll);
  EXPECT_FLOAT_EQ(NuvrelCommon::GetFontSize(21), 18.2f);

  struct SmallerLanguage : HostActivity {
    // Answers by the first argument alone, whichever method is called.
    std::optional<std::string> Call(const HostMethod&,
                                    std::span<const HostArgument> arguments) override {
      return arguments[0] == HostArgument("font_adjust") ? "-1" : "";
    }
  } smaller;
  HostActivity::Install(&smaller);
  // The adjustment comes after the scaling: 18.2 - 1. Taken off before it, 20 points would have
  // come out as about 17.33.
  EXPECT_FLOAT_EQ(NuvrelCommon::GetFontSize(21), 17.2f);
}

TEST_F(Common, AMissingFontOrPictureHasAStandIn) {
  const auto sourceOf = [](const char* font) {
    return NuvrelCommon::LabelSystemOrTTF("Hello", font, {})->Block().font.source;
  };
  EXPECT_EQ(sourceOf("RobotoCondensed-Bold.ttf"), Font::Source::kFile);
  EXPECT_EQ(sourceOf("Thonburi"), Font::Source::kSystem);
  // A file that exists but is no font falls back to a system font as well.
  EXPECT_EQ(sourceOf("btn.wav"), Font::Source::kSystem);

  EXPECT_EQ(NuvrelCommon::GetSprite("e1_2.png")->GetFrame()->name, "e1_2.png");
  EXPECT_EQ(NuvrelCommon::GetSprite("e91_2.png")->GetFrame()->name, "blank.png");
}

TEST_F(Common, KoreanIsKnownByEitherOfItsTags) {
  // "kok" is another language, so comparing just the first two letters would be wrong.
  const std::pair<const char*, bool> cases[] = {
      {"ko", true}, {"ko-KR", true}, {"kok", false}, {"en-US", false}};
  for (const auto& [tag, korean] : cases) {
    host.answers["GetPreferredLanguage"] = tag;
    EXPECT_EQ(NuvrelCommon::IsKorean(), korean) << tag;
  }
  // The host still answers "en-US" from the last case; the rig's language is enough by itself.
  rig.emplace(app, folder.Path(), harness::RigOptions{.language = "ko"});
  EXPECT_TRUE(NuvrelCommon::IsKorean());
}

TEST_F(Common, ANotificationReplacesItsIdUnlessTheyAreSwitchedOff) {
  NuvrelCommon::SetLocalPush(7200, "full", 1);
  // True means switched off: the notification above was shown with the default, false, and the
  // next one is neither shown nor cancelled.
  Settings().bPush = true;
  NuvrelCommon::SetLocalPush(60, "unwanted", 2);
  NuvrelCommon::DelLocalPush(3);
  EXPECT_THAT(host.calls["cancelLocalNotification"],
              ElementsAre(ElementsAre("1"), ElementsAre("3")));
  EXPECT_THAT(host.calls["showLocalNotification"], ElementsAre(ElementsAre("full", "7200", "1")));
}

TEST_F(Achievements, EachIsReportedOnceAndChangesTheRecord) {
  QuestManager& quests = QuestManager::getInstance();
  // Numbers run from 1 to 19; those next to either end are ignored and leave the record unchanged.
  for (const int number : {0, 20}) quests.ClearAchieve(number);
  EXPECT_FALSE(quests.pQuestData->HasUnsavedChange());

  for (const int number : {1, 19, 19}) quests.ClearAchieve(number);
  EXPECT_TRUE(quests.pQuestData->HasUnsavedChange());
  // Restart loads from the store and saves nothing itself, so the record has to be written first.
  // Afterwards number 1 must still count as reported.
  quests.pQuestData->SaveData();
  Restart();
  quests.ClearAchieve(1);
  EXPECT_THAT(host.calls["AchievementsClear"], ElementsAre(ElementsAre(ACHIEVEMENT_IDS.front()),
                                                           ElementsAre(ACHIEVEMENT_IDS.back())));
}

TEST_F(Achievements, ATakenRewardIsRemembered) {
  QuestManager& quests = QuestManager::getInstance();
  quests.DoneAchieveReward(5);
  quests.DoneAchieveReward(20);
  quests.pQuestData->SaveData();
  Restart();
  EXPECT_THAT(*quests.GetAchieveItem(5), testing::FieldsAre(5, 10, false, true));
  EXPECT_EQ(quests.GetAchieveReward(20), 0);
}

TEST_F(DailyRollOver, EachNewDateCountsOnceAndTheCountdownStopsAtZero) {
  const auto checkOn = [&](const std::string& date) {
    host.answers["getDayMMdd"] = date;
    GameHelper::getInstance().CheckDay();
    return std::array{Settings().nDay, Settings().nDayCount, Settings().nRemainDay};
  };
  Money().nDaily = MoneyData::kDailyPackageOwned;
  // The date is read as a number, month before day. The first check takes the countdown from its
  // default of 8 to 7, and the same date again changes nothing.
  EXPECT_THAT(checkOn("1220"), ElementsAre(1220, 1, 7));
  EXPECT_THAT(checkOn("1220"), ElementsAre(1220, 1, 7));
  // Counting down from the lowest int must end at 0 and not wrap round to a large number.
  Settings().nRemainDay = INT_MIN;
  EXPECT_THAT(checkOn("0305"), ElementsAre(305, 2, 0));
  EXPECT_THAT(checkOn("0306"), ElementsAre(306, 3, 0));
  EXPECT_EQ(Money().nCash, 0) << "The package pays only in a running main scene.";
}

TEST(DailyPackage, PaysOnceADayInTheMainScene) {
  harness::Game game;
  game.Start(harness::Save().Gems(0).Devils(0).With(
      [] { Money().nDaily = MoneyData::kDailyPackageOwned; }));
  const auto comeBackOn = [&](const char* date) {
    game.host.answers["getDayMMdd"] = date;
    game.Restart();
    game.Run(2s);
    return std::pair(Money().nCash, Money().nDevil);
  };
  // The balance after the first visit is the baseline, whatever that visit paid.
  const auto [gems, devils] = comeBackOn("1231");
  EXPECT_THAT(comeBackOn("1231"), Pair(gems, devils));
  // A new day is a different date, not a higher one: 101 follows 1231 at the turn of the year.
  EXPECT_THAT(comeBackOn("0101"), Pair(gems + 100, devils + 100));
}

}  // namespace
}  // namespace grim
