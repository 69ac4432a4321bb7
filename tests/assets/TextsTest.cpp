/*
 * Checks the English and Korean text files against each other, against the fonts they name and
 * against the room on the screen. ReadTexts turns a JSON file into a sorted table and reports bad
 * entries on the way. The Translations test compares the two tables, while the Language tests run
 * once per language with SDL_ttf started, and draw or look up the texts in the font that the
 * language itself chooses.
 */
#include <SDL_ttf.h>
#include <cJSON.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using Table = std::map<std::string, std::string>;

const std::filesystem::path kAssets = GRIMBLETON_ASSET_DIR;

// cJSON keeps entries with the same key side by side, so a repeated key shows up as a failed
// emplace, and the first text stays. A file that does not parse gives a failure and an empty
// table.
Table ReadTexts(const std::string& language) {
  std::ifstream file(kAssets / "text" / (language + ".json"));
  const std::string json{std::istreambuf_iterator(file), {}};
  const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(json.c_str()),
                                                             cJSON_Delete);
  EXPECT_TRUE(cJSON_IsObject(root.get())) << language << " is not a JSON object";
  Table texts;
  for (const cJSON* entry = root ? root->child : nullptr; entry; entry = entry->next) {
    // An entry that is not a string is read as an empty text, so one check catches both.
    const std::string text = cJSON_IsString(entry) ? entry->valuestring : "";
    EXPECT_NE(text, "") << language << " has no text for " << entry->string;
    EXPECT_TRUE(texts.emplace(entry->string, text).second)
        << language << " repeats " << entry->string;
  }
  return texts;
}

// Finds a percent sign with a lower-case letter, or a pair of braces with its content, in order of
// appearance: "%d of {name}" gives "%d" and "{name}". As the order counts, a translation may not
// swap them.
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(%[a-z]|\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

// One precomposed syllable is enough; single jamo lie outside the range. The path serves as a
// converter from UTF-8 to whole code points.
bool HasHangul(const std::string& text) {
  const std::u32string letters = std::filesystem::path(text).u32string();
  return std::ranges::any_of(letters,
                             [](char32_t letter) { return letter >= 0xAC00 && letter <= 0xD7A3; });
}

// The only texts that may read as in English: fonts and numbers.
const std::set<std::string> kSameInKorean{"font_name_number", "font_name_number2", "font_adjust"};

TEST(Translations, KoreanHasEveryTextTranslatedWithTheSamePlaceholders) {
  const Table english = ReadTexts("en");
  const Table korean = ReadTexts("ko");
  // Looks for keys that exist in Korean alone; the loop below covers the other direction.
  for (const auto& [key, text] : korean) EXPECT_TRUE(english.contains(key)) << "en lacks " << key;
  for (const auto& [key, text] : english) {
    ASSERT_TRUE(korean.contains(key)) << "ko lacks " << key;
    EXPECT_EQ(Placeholders(korean.at(key)), Placeholders(text)) << key;
    if (kSameInKorean.contains(key)) continue;
    EXPECT_NE(korean.at(key), text) << "ko leaves " << key << " in English";
    // Font entries hold file names, so they need no Korean letters, but they still have to differ
    // from the English ones unless they are listed above.
    EXPECT_TRUE(key.starts_with("font_") || HasHangul(korean.at(key)))
        << "ko has no Korean in " << key << ": " << korean.at(key);
  }
  // The loop has shown that both languages agree, so pinning the English placeholders pins the
  // Korean ones too.
  EXPECT_THAT(Placeholders(english.at("iap_money_done")), ElementsAre("%s"));
  EXPECT_THAT(Placeholders(english.at("ger_reward_gem")), ElementsAre("%d"));
}

class Language : public testing::TestWithParam<std::string> {
 protected:
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  // Fonts are locals of the test bodies, so they are closed before the destructor calls TTF_Quit,
  // as SDL_ttf requires.
  Language() { TTF_Init(); }
  ~Language() override { TTF_Quit(); }

  // Empty when the file cannot be opened; TTF_GetError then tells why.
  static Font OpenFont(const std::string& file, int size = 20) {
    return {TTF_OpenFont((kAssets / file).c_str(), size), TTF_CloseFont};
  }

  const Table texts_ = ReadTexts(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Texts, Language, testing::Values("en", "ko"),
                         [](const auto& language) { return language.param; });

TEST_P(Language, NamesFontsThatShipWithTheGame) {
  for (const auto* key :
       {"font_name", "font_name_number", "font_name_number2", "font_system_name"}) {
    EXPECT_TRUE(OpenFont(texts_.at(key))) << key << ": " << TTF_GetError();
  }
  EXPECT_TRUE(OpenFont("NotoSans-Bold.ttf")) << "the consent popup asks for it by name";
}

TEST_P(Language, UsesOnlyLettersThatItsFontHas) {
  const Font font = OpenFont(texts_.at("font_name"));
  ASSERT_TRUE(font);
  for (const auto& [key, text] : texts_) {
    // Goes by code points, not bytes, since a Korean letter takes three bytes in UTF-8. A line
    // break is never drawn and needs no glyph.
    for (const char32_t letter : std::filesystem::path(text).u32string()) {
      EXPECT_TRUE(letter == '\n' || TTF_GlyphIsProvided32(font.get(), letter)) << key;
    }
  }
}

// The tightest places on the screen, in design points. Their texts break their own lines.
struct Room {
  // Before the language's own font_adjust is added.
  int font_size;
  int width;
  int height;
  std::vector<std::string> keys;
};

const std::vector<Room> kRooms{
    {18, 480, 100, {"tuto1",           "tuto2",      "tuto3",     "tuto4",         "tuto5",
                    "tuto6",           "tuto7",      "tuto8",     "tuto_speed",    "tuto_bonus",
                    "tuto_item",       "tuto_evol",  "need_coin", "need_cash",     "need_devil",
                    "need_devil_left", "need_place", "not_cave",  "already_speed", "ad_error",
                    "ger_reward_gem"}},
    {19, 350, 115, {"tuto9", "trash", "need_open"}},
    {20, 350, 115, {"guest_login_desc", "review", "event_q"}},
    {35,
     270,
     50,
     {"new_monster", "gradeup", "speedboost", "offline_bonus", "battle_result", "item"}},
    {22,
     116,
     30,
     {"sound", "push", "save_cloud", "load_cloud", "achievement", "leaderboard", "gamefinsh",
      "gomain", "review_t", "moregame"}},
    {18, 94, 25, {"evolution", "upgrade", "maxup", "get_reward"}},
    {15, 200, 20, {"up1_desc", "up2_desc", "up3_desc", "up4_desc"}},
    {16, 280, 25, {"dark_angel_desc", "package1_desc", "package2_desc"}},
    {14, 350, 60, {"data_guide"}},
    {15, 250, 90, {"ending_ment"}},
};

TEST_P(Language, FitsTheBoxesAndButtons) {
  constexpr int kPixelsPerPoint = 2;
  for (const auto& room : kRooms) {
    // With a font_adjust of "-1", a size of 18 becomes 17 points and is opened at 34 pixels. A
    // text that does not begin with a number makes stoi throw.
    const int size = room.font_size + std::stoi(texts_.at("font_adjust"));
    const Font font = OpenFont(texts_.at("font_name"), size * kPixelsPerPoint);
    ASSERT_TRUE(font);
    for (const auto& key : room.keys) {
      // A wrap length of 0 breaks lines at newlines alone, so a line that is too long shows up as
      // a surface that is too wide.
      const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
          TTF_RenderUTF8_Solid_Wrapped(font.get(), texts_.at(key).c_str(), {}, 0), SDL_FreeSurface);
      ASSERT_TRUE(drawn) << key;
      // The room grows by the same factor as the font: 480 by 100 points allow 960 by 200 pixels.
      EXPECT_LE(drawn->w, room.width * kPixelsPerPoint) << key;
      EXPECT_LE(drawn->h, room.height * kPixelsPerPoint) << key;
    }
  }
}

}  // namespace
