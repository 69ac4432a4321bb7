/*
 * Checks how the player's language is found and how texts are looked up in it. Locale names are
 * parsed from strings and from environment variables, and text tables are read from small JSON
 * files made for the test. The last test reads the game's real text folder instead, so it fails
 * when a translation lacks a text.
 */
#include "platform/desktop/Locale.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "harness/TempFolder.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/TextTable.h"

namespace grim {
namespace {

// Encoding and modifier are cut off and the underscore becomes a hyphen: "ko_KR.UTF-8" gives
// "ko-KR". An empty country is dropped, and a name without a usable language counts as English.
TEST(Locales, AreReadFromTheirNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "ko-KR"}, {"de_DE@euro", "de-DE"}, {"ko", "ko"},
      {"fil_PH", "fil-PH"},     {"ko_", "ko"},           {"C.UTF-8", "en"},
      {"POSIX", "en"},          {"/x_KR", "en"},
  };
  for (const auto& [name, tag] : cases) EXPECT_EQ(Locale::Parse(name).Tag(), tag) << name;
}

TEST(Locales, ComeFromTheStrongestVariableThatIsSet) {
  setenv("LANG", "de_DE.UTF-8", 1);
  setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Locale::FromEnvironment().country, "FR");
  // A variable that is set but empty counts as unset, so the choice passes to `LC_MESSAGES`.
  setenv("LC_ALL", "", 1);
  EXPECT_EQ(Locale::FromEnvironment().country, "KR");
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(Locale::FromEnvironment().country, "DE");
}

TEST(TextTables, FallBackOnEnglishAndThenOnTheCallersText) {
  const harness::TempFolder folder;
  std::ofstream(folder.Path() / "en.json") << R"({"yes": "Yes", "no": "No"})";
  // The number under "no" is no text, so that key must fall back on English just as an absent one
  // would.
  std::ofstream(folder.Path() / "ko.json") << R"({"yes": "예", "no": 0})";
  TextTable korean(folder.Path(), "ko");
  std::vector<std::string> missing;
  korean.WatchMissing([&](std::string_view key) { missing.emplace_back(key); });

  EXPECT_EQ(korean.Get("yes", "-"), "예");
  EXPECT_EQ(korean.Get("no", "-"), "No");
  EXPECT_EQ(korean.Get("maybe", "-"), "-");
  // "no" is not reported, because English had it; only a key that neither file can answer is.
  EXPECT_THAT(missing, testing::ElementsAre("maybe"));
  EXPECT_EQ(TextTable(folder.Path(), "fr")["yes"], "Yes");
}

// What has no translation shows in English: a new text needs one in every language.
TEST(TextTables, TranslateEveryEnglishText) {
  const std::filesystem::path folder = GRIMBLETON_ASSET_DIR "/text";
  const engine::Dictionary english = ReadJsonFile(folder / "en.json");
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename().string());
    const engine::Dictionary translation = ReadJsonFile(file.path());
    for (const auto& member : english.Members()) {
      // `Find` also gives null when the value is not a string. Keys that exist only in the
      // translation are not noticed.
      EXPECT_NE(translation.Find<std::string>(member.key), nullptr) << member.key;
    }
  }
}

}  // namespace
}  // namespace grim
