#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The pictures that the game plays one after another.
struct Animation {
  std::string stem;
  int first;
  int count;
  int digits = 1;
};

// A family to a row.
constexpr std::array kMonsterFrameCounts{3, 16, 19, 9,  5,  6,  14, 9,  25,  //
                                         3, 16, 16, 5,  13, 7,  24, 8,  6,   //
                                         3, 7,  23, 8,  8,  9,  15, 6,  5,   //
                                         4, 10, 19, 5,  5,  16, 14, 15, 12,  //
                                         4, 16, 16, 5,  16, 16, 6,  8,  6,   //
                                         4, 16, 16, 12, 8,  7,  16, 14, 15,  //
                                         4, 16, 7,  16, 9,  9,  6,  8,  16,  //
                                         4, 19, 4,  8,  8,  10, 16, 6,  10,  //
                                         4, 23, 16, 7,  3,  16, 6,  7,  15,  //
                                         4, 19, 8,  15, 6,  6,  8,  16, 7};
const std::set kMonstersCountedFromOne{2,  6,  7,  11, 15, 24, 26, 29, 33, 36, 38, 42,
                                       44, 47, 51, 63, 68, 69, 72, 74, 80, 83, 87};

std::vector<Animation> Monsters() {
  std::vector<Animation> monsters;
  for (int number = 1; const int count : kMonsterFrameCounts) {
    const int first = kMonstersCountedFromOne.contains(number) ? 1 : 0;
    monsters.push_back({fmt::format("e{}_", number++), first, count});
  }
  return monsters;
}

// Variants 1, 2, ... of one thing, with a frame count for each.
std::vector<Animation> Variants(std::string_view stem, int first, const std::vector<int>& counts) {
  std::vector<Animation> variants;
  for (const int count : counts) {
    variants.push_back({fmt::format("{}{}_", stem, variants.size() + 1), first, count});
  }
  return variants;
}

struct Picture {
  std::pair<int, int> size;
  std::vector<SDL_Color> pixels;

  bool IsBlank() const { return std::ranges::none_of(pixels, &SDL_Color::a); }
  bool TouchesAnEdge() const {
    const auto [width, height] = size;
    for (int index = 0; index < std::ssize(pixels); ++index) {
      const int x = index % width, y = index / width;
      const bool on_edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      if (on_edge && pixels[index].a > 127) return true;
    }
    return false;
  }
  std::string Bytes() const {
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(SDL_Color)};
  }
};

// Without pixels when the file is missing or broken.
Picture Load(const std::string& name) {
  const std::string path = GRIMBLETON_ASSET_DIR "/" + name;
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!file) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  const auto* pixels = static_cast<const SDL_Color*>(rgba->pixels);
  return {{rgba->w, rgba->h}, {pixels, pixels + rgba->w * rgba->h}};
}

Picture LoadFrame(const Animation& animation, int index) {
  return Load(
      fmt::format("{}{:0{}}.png", animation.stem, animation.first + index, animation.digits));
}

void ExpectPlayable(const Animation& animation) {
  SCOPED_TRACE(animation.stem);
  const auto size = LoadFrame(animation, 0).size;
  std::set<std::string> looks;
  for (int index = 0; index < animation.count; ++index) {
    SCOPED_TRACE(fmt::format("frame {}", animation.first + index));
    const Picture frame = LoadFrame(animation, index);
    ASSERT_FALSE(frame.pixels.empty()) << IMG_GetError();
    EXPECT_EQ(frame.size, size);
    EXPECT_FALSE(frame.IsBlank());
    looks.insert(frame.Bytes());
  }
  EXPECT_GT(looks.size(), 1u) << "nothing moves";
}

void ExpectPlayableAndDistinct(const std::vector<Animation>& animations) {
  std::set<std::string> looks;
  for (const auto& animation : animations) {
    ExpectPlayable(animation);
    EXPECT_TRUE(looks.insert(LoadFrame(animation, 0).Bytes()).second)
        << animation.stem << " looks like another";
  }
}

TEST(Animations, Monsters) { ExpectPlayableAndDistinct(Monsters()); }

TEST(Animations, NoMonsterIsCutOffByItsFrame) {
  for (const Animation& monster : Monsters()) {
    for (int index = 0; index < monster.count; ++index) {
      EXPECT_FALSE(LoadFrame(monster, index).TouchesAnEdge())
          << monster.stem << monster.first + index;
    }
  }
}

TEST(Animations, EvolutionGlows) {
  ExpectPlayableAndDistinct(Variants("ev", 0, {9, 6, 6, 5, 7, 7, 7, 6, 24, 15, 8}));
}

TEST(Animations, Zombies) {
  ExpectPlayableAndDistinct(Variants("enemy_m", 1, {6, 8, 8, 4, 4}));
  ExpectPlayableAndDistinct(Variants("enemy_s", 1, {7, 7, 5, 5, 7, 8}));
  ExpectPlayableAndDistinct(Variants("enemy_b", 1, {8, 8}));
}

TEST(Animations, Lasers) { ExpectPlayableAndDistinct(Variants("lazer", 0, {16, 16, 16, 16})); }

TEST(Animations, Effects) {
  ExpectPlayableAndDistinct({
      {.stem = "boosterbar", .first = 1, .count = 8},
      {.stem = "touch_effect", .first = 1, .count = 2},
      {.stem = "Plazma_", .first = 1, .count = 8, .digits = 2},
      {.stem = "Magic_circle_", .first = 1, .count = 6, .digits = 2},
      {.stem = "explosion_1_", .first = 0, .count = 8, .digits = 2},
      {.stem = "electricity_", .first = 0, .count = 32, .digits = 2},
  });
}

// The ground scrolls as two copies side by side, so its last column of pixels meets its first.
TEST(Animations, GroundsScrollWithoutASeam) {
  for (const char* name : {"Bg_Game_01_ground.png", "Bg_Game_02_ground.png"}) {
    const Picture ground = Load(name);
    ASSERT_FALSE(ground.IsBlank()) << name;
    const auto [width, height] = ground.size;
    const auto light = [](SDL_Color c) { return (c.r + c.g + c.b) / 3 * c.a / 255; };
    for (int y = 0; y < height; ++y) {
      ASSERT_NEAR(light(ground.pixels[y * width]), light(ground.pixels[(y + 1) * width - 1]), 12)
          << name << " at row " << y;
    }
  }
}

}  // namespace
