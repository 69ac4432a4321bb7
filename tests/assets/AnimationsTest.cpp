/*
 * Loads the game's animation frames and ground pictures from the asset folder and checks their
 * pixels. Each test describes its animations as a stem, a first number and a count; `LoadFrame`
 * turns these into file names, and `Load` decodes them into one common pixel format. The shared
 * checks then ask that frames exist, match in size, show something and differ.
 */
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/MonsterData.h"

namespace {

// The pictures that the game plays one after another.
struct Animation {
  std::string stem;
  int first;
  int count;
  // The least number of digits, padded with zeros: 2 turns 1 into "01", and 10 stays "10".
  int digits = 1;
};

// As the game's own table has them.
std::vector<Animation> Monsters() {
  std::vector<Animation> monsters;
  for (const grim::MonsterItem& kind : grim::MonsterData::MakeSocksList()) {
    // A kind's numbering starts at 0 or 1 as its table entry says; the count is the same number of
    // frames either way.
    monsters.push_back({kind.ImgId + "_", kind.bZeroFrame ? 0 : 1, kind.nFrameCnt});
  }
  return monsters;
}

// Variants 1, 2, ... of one thing, with a frame count for each.
std::vector<Animation> Variants(std::string_view stem, int first, const std::vector<int>& counts) {
  std::vector<Animation> variants;
  for (const int count : counts) {
    // The size is read before the new entry goes in, so the first variant gets 1: "ev" gives
    // "ev1_", then "ev2_".
    variants.push_back({fmt::format("{}{}_", stem, variants.size() + 1), first, count});
  }
  return variants;
}

struct Picture {
  std::pair<int, int> size;
  std::vector<SDL_Color> pixels;

  // Blank means that every pixel is fully transparent. A picture without pixels counts as blank
  // too, so this also catches a file that did not load.
  bool IsBlank() const { return std::ranges::none_of(pixels, &SDL_Color::a); }
  bool TouchesAnEdge() const {
    const auto [width, height] = size;
    for (int index = 0; index < std::ssize(pixels); ++index) {
      // Pixels lie row by row: in a picture 10 wide, index 23 is x 3, y 2.
      const int x = index % width, y = index / width;
      const bool on_edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      // Alpha of 128 and more counts as touching; a fainter rim, such as a soft glow, is let
      // through.
      if (on_edge && pixels[index].a > 127) return true;
    }
    return false;
  }
  // The raw pixels as a string, so that a set can tell pictures apart. The size is not part of it.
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
  // In this format the bytes in memory are red, green, blue and alpha on every platform, which is
  // the layout of `SDL_Color`. At four bytes a pixel the rows have no padding, so the whole
  // picture can be read as one run.
  const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  const auto* pixels = static_cast<const SDL_Color*>(rgba->pixels);
  // The pixels are copied out here, before both surfaces are freed on return.
  return {{rgba->w, rgba->h}, {pixels, pixels + rgba->w * rgba->h}};
}

Picture LoadFrame(const Animation& animation, int index) {
  // `index` counts from 0 whatever the first number is. "Plazma_" with first 1 and two digits
  // gives "Plazma_01.png" for index 0.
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
    // Ends the check of this animation alone; the caller goes on with the next one.
    ASSERT_FALSE(frame.pixels.empty()) << IMG_GetError();
    EXPECT_EQ(frame.size, size);
    EXPECT_FALSE(frame.IsBlank());
    looks.insert(frame.Bytes());
  }
  // Two different frames are enough, so a repeated frame is allowed, but an animation of a single
  // frame fails.
  EXPECT_GT(looks.size(), 1u) << "nothing moves";
}

void ExpectPlayableAndDistinct(const std::vector<Animation>& animations) {
  std::set<std::string> looks;
  for (const auto& animation : animations) {
    ExpectPlayable(animation);
    // Compares first frames only, byte for byte; `insert` reports false when the same pixels were
    // there already.
    EXPECT_TRUE(looks.insert(LoadFrame(animation, 0).Bytes()).second)
        << animation.stem << " looks like another";
  }
}

TEST(Animations, Monsters) { ExpectPlayableAndDistinct(Monsters()); }

TEST(Animations, NoMonsterIsCutOffByItsFrame) {
  for (const Animation& monster : Monsters()) {
    for (int index = 0; index < monster.count; ++index) {
      // A missing frame has no edge to touch and passes here; the `Monsters` test is the one that
      // reports it.
      EXPECT_FALSE(LoadFrame(monster, index).TouchesAnEdge())
          << monster.stem << monster.first + index;
    }
  }
}

TEST(Animations, EvolutionGlows) {
  // The position in the list is the variant: 9 frames for "ev1_", numbered 0 to 8, then 6 for
  // "ev2_".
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
    // Brightness weighted by opacity, in whole numbers: (90, 120, 150) gives 120 when opaque and
    // 60 at alpha 128. Fully transparent pixels come out as 0 whatever colour they hold.
    const auto light = [](SDL_Color c) { return (c.r + c.g + c.b) / 3 * c.a / 255; };
    for (int y = 0; y < height; ++y) {
      // The first and last pixel of row `y`: at a width of 100, row 2 compares 200 with 299. A
      // difference of up to 12 passes.
      ASSERT_NEAR(light(ground.pixels[y * width]), light(ground.pixels[(y + 1) * width - 1]), 12)
          << name << " at row " << y;
    }
  }
}

}  // namespace
