/*
 * Saves the game to a simulated cloud and loads it back, with whole, late, slow and broken copies.
 * The fixture scripts the host's answers, taps the captions in the settings and picks the uploaded
 * text out of the host's recorded calls. A copy that is accepted leads out of the main scene into
 * the intro, so a test has to pass the intro before it can play on; a refused one leaves the scene
 * and the records alone.
 */
#include <fmt/core.h>

#include <regex>

#include "engine/Json.h"
#include "game/GameTest.h"

namespace grim {
namespace {

class Cloud : public GameTest {
 protected:
  void TapInSettings(std::string_view caption) {
    // Opened only when it is not up yet, so that two requests in a row use the same popup.
    if (!game.Has(TAG_SETTING_POPUP)) Helper().SettingPopup(&game.Scene());
    game.TapCaption(caption);
  }
  std::string Upload() {
    TapInSettings("save_cloud");
    return game.host.calls["SaveDataForCloud"].back().at(0);
  }
  void Download(std::string text) {
    game.host.answers["LoadDataSuccess"] = std::move(text);
    // Both answers must be in place before the tap, as the game starts asking for them after it.
    game.host.answers["CheckLoadDataForCloud"] = "1";
    TapInSettings("load_cloud");
    EXPECT_TRUE(game.RunUntil([] { return !Helper().bCloudLoading; }, 2s));
  }
  // What the records hold, leaving aside what runs on its own and is saved now and then: the
  // coins that the runners dig up and the times of the saves.
  static std::string WithoutWhatRuns(const std::string& records) {
    // A value ends at the next comma or brace, so "nCoin":150, shrinks to a lone comma.
    static const std::regex kRunning(
        R"re("(nCoin|TIME_FLAG|nLastPrevTime|nLastPrevCoolTime)":[^,}]*)re");
    return std::regex_replace(records, kRunning, "");
  }
  static std::string StoredRecords() {
    // Compared with the upload as plain text, so the order of the records matters too. The doubled
    // braces come out as single ones.
    return fmt::format(R"({{"A_D":{}, "M_D":{}, "C_D":{}, "H_D":{}, "MO_D":{}, "Q_D":{}}})",
                       Ads().DataToString(), Money().DataToString(), Timers().DataToString(),
                       Settings().DataToString(), Progress().DataToString(),
                       Quests().DataToString());
  }
};

TEST_F(Cloud, TheUploadedGameComesBackThroughTheIntro) {
  game.Start(Save().Place(1, 3).Place(2, 3).Reached(5).Opened(4));
  Money().nCash = 77;
  const std::string uploaded = Upload();
  EXPECT_EQ(uploaded, StoredRecords());
  const double coins = *ParseJson(Money().DataToString())->Find<double>("nCoin");

  game.Back();
  // From here the live and the stored game both move away from the copy, so the old values can
  // come back only through the download.
  game.Drag(game.Place(1), game.Place(2));
  Money().nCash = 1;
  game.Run(20s);
  GameApp::SaveDataAll();
  Download(uploaded);
  EXPECT_FALSE(game.IsInMainScene());
  EXPECT_EQ(Money().nCoin, coins);

  // Starting again from the disk shows that the download was stored as well as loaded.
  game.Kill();
  game.Launch();
  game.PassIntro();
  EXPECT_THAT(game.Board(), BoardIs({{1, 3}, {2, 3}}));
  EXPECT_EQ(Money().nCash, 77);
}

TEST_F(Cloud, AnOlderCopysTimeAwayCountsFromTheLoad) {
  game.Start(Save().Place(1, 1));
  const std::string uploaded = Upload();
  game.Back();
  game.Run(10min);
  Download(uploaded);
  game.PassIntro();
  game.Run(3s);
  // The ten minutes between upload and load were played, so they earn no offline bonus.
  EXPECT_FALSE(Progress().bOFFLINE_go);

  game.KillAndStart();
  game.Run(3s);
  EXPECT_FALSE(Progress().bOFFLINE_go);
  EXPECT_EQ(game.Popup(), POPUP_NONE);
}

TEST_F(Cloud, ADownloadIsAwaitedAndTheGameIsPlayableAfterIt) {
  game.Start(Save().Place(1, 3).Place(2, 3).Reached(5));
  game.host.answers["LoadDataSuccess"] = Upload();
  game.host.answers["CheckLoadDataForCloud"] = "01";
  TapInSettings("load_cloud");
  game.Run(3s);
  ASSERT_TRUE(game.IsInMainScene()) << "only an exact 1 means ready";

  game.host.answers["CheckLoadDataForCloud"] = "1";
  // Without a second tap: the game is still asking, and takes the new answer.
  game.Run(1.1s);
  game.PassIntro();
  game.Drag(game.Place(1), game.Place(2));
  EXPECT_THAT(game.Board(), BoardIs({{2, 4}}));
}

TEST_F(Cloud, AnythingLessThanAWholeGameChangesNothing) {
  game.Start(Save().Gems(5));
  const Dictionary whole = *ParseJson(Upload());
  std::vector<std::string> downloads{"0", "", "[]", "{}", ToJson(whole).substr(0, 500)};
  // Six records with three flaws each add 18 downloads to the five above.
  for (const JsonMember& record : whole.Members()) {
    for (const JsonValue& flaw : {JsonValue{}, JsonValue{"text"}, JsonValue{Dictionary()}}) {
      Dictionary flawed = whole;
      flawed.Set(record.key, flaw);
      downloads.push_back(ToJson(flawed));
    }
  }
  game.Run(2s);  // The start's roll-over of the day.
  Money().nCash = 6;
  GameApp::SaveDataAll();
  const std::string stored = WithoutWhatRuns(StoredRecords());

  for (const std::string& download : downloads) {
    // Each download must log a refusal of its own.
    game.GetRig().LogLines().clear();
    Download(download);
    ASSERT_TRUE(game.IsInMainScene()) << download;
    EXPECT_THAT(game.GetRig().LogLines(), Contains(HasSubstr("load refused")));
  }
  game.host.calls.clear();
  Download("nothing_data");
  EXPECT_THAT(game.host.calls["hideLoading"], SizeIs(1));
  EXPECT_EQ(Money().nCash, 6);
  EXPECT_EQ(WithoutWhatRuns(StoredRecords()), stored);
}

TEST_F(Cloud, RecordsThatCannotBeReadBackAreNotUploaded) {
  // The upload depends on decoding the records first, and here the host cannot do that.
  game.Start();
  game.host.unreachable = {"Decode_data"};
  TapInSettings("save_cloud");
  EXPECT_THAT(game.host.calls["SaveDataForCloud"], IsEmpty());
}

}  // namespace
}  // namespace grim
