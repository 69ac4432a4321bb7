/*
 * Renders labels through an SdlTypesetter and checks the result against the sizes that the labels
 * report. Set makes a label, Rasterise hands its block and size to the typesetter, and InkOf turns
 * the bitmap and corner that come back into the rectangle that the letters cover. The tests
 * compare such rectangles with a box or with each other, and count pixels of one exact colour
 * where the shape alone says too little.
 */
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/Label.h"
#include "engine/sdl/SdlTypesetter.h"

namespace engine {
namespace {

constexpr Colour kRed{255, 0, 0};

// Reads the pixels as one run from the first, so the rows must lie end to end and the bitmap must
// have at least one pixel. Only exact matches count: the blended pixels at a letter's edge are
// left out.
int Count(const Bitmap& bitmap, Colour colour) {
  const Colour* pixels = &bitmap.At(0, 0);
  return static_cast<int>(std::count(pixels, pixels + bitmap.Width() * bitmap.Height(), colour));
}

class Text : public EngineFixture {
 protected:
  static std::shared_ptr<Label> Set(std::string text, const TextStyle& style = {.size = 20}) {
    return Label::WithSystemFont(std::move(text), "Roboto Condensed:bold", style);
  }

  SdlTypesetter::Raster Rasterise(const Label& label, float density = 1) {
    return typesetter.Rasterise(label.Block(), label.GetSize(), density);
  }

  // What the letters cover, from the label's top left corner with y pointing down.
  Rect InkOf(const Label& label, float density = 1) {
    const auto [bitmap, corner] = Rasterise(label, density);
    // The rectangle is in raster pixels, so a caller that passes a density must divide by it to
    // get back to the label's points.
    return Rect{corner, {bitmap.Width(), bitmap.Height()}}.GrownBy(-1);
  }

  SdlTypesetter typesetter;
};

TEST_F(Text, ALabelIsAsLargeAsItsLines) {
  const Size line = Set("Monster 90", {.size = 15})->GetSize();
  EXPECT_NEAR(line.width, 69, 1);
  EXPECT_NEAR(line.height, 15 * 1.17, 1);

  const auto label = Set("9\n\nMonster 90", {.size = 15, .outline = {kBlack, 2}});
  // The outline of 2 adds to both sides, hence 4. The height is 3 * 17.55 + 4 = 56.65, since the
  // empty middle line counts as a full one.
  EXPECT_EQ(label->Width(), line.width + 4);
  EXPECT_NEAR(label->Height(), 3 * 15 * 1.17 + 4, 1);
  label->SetText("");
  EXPECT_EQ(label->GetSize(), Size{});
}

TEST_F(Text, TheLettersFillTheMeasuredWidthAtEveryDensity) {
  const auto label = Set("AVATAR Tokyo, 12,345.67 and a long tail of little letters");
  for (const float density : {0.7f, 1.f, 2.5f}) {
    // A rounding error made at each letter would add up over so long a line and break the
    // tolerance of 3 points.
    EXPECT_NEAR(InkOf(*label, density).size.width / density, label->Width(), 3) << density;
  }
}

TEST_F(Text, ABoxAlignsItBothWays) {
  const std::tuple<HAlign, VAlign, Vec2> cases[] = {{HAlign::kLeft, VAlign::kBottom, {0, 1}},
                                                    {HAlign::kCentre, VAlign::kCentre, {0.5, 0.5}},
                                                    {HAlign::kRight, VAlign::kTop, {1, 0}}};
  for (const auto& [across, down, share] : cases) {
    const auto label = Set("HIGH", {20, {200, 100}, across, down});
    // The same share of the ink and of the box must nearly meet: for right and top, {1, 0}, the
    // ink's corner lies within 6 points of (200, 0).
    EXPECT_LT((InkOf(*label).At(share) - label->GetSize().At(share)).Length(), 6);
  }
}

TEST_F(Text, ItWrapsInABoxAndShrinksOnlyWhenItMust) {
  const auto roomy = Set("HHHH HHHH", {20, {70, 100}});
  // The box holds one HHHH but not two, so the break at the space must give the same ink as a
  // written line break.
  EXPECT_EQ(InkOf(*roomy).size, InkOf(*Set("HHHH\nHHHH")).size);
  const auto path = Set("/HHHH/HHHH", {20, {70, 100}});
  EXPECT_EQ(InkOf(*path).size, InkOf(*Set("/HHHH/\nHHHH")).size) << "a path breaks after a slash";

  for (const std::string& text : {std::string("Many more words than there is any room for here"),
                                  std::string("1,234,567"), std::string(60, 'W')}) {
    const Rect ink = InkOf(*Set(text, {20, {70, 40}, HAlign::kCentre, VAlign::kCentre}));
    const Rect box = Rect{{}, {70, 40}}.GrownBy(2);
    EXPECT_TRUE(box.Contains(ink.origin) && box.Contains(ink.At(kTopRight))) << text;
    // Shrinking has a lower bound too: in a box 70 wide, text made much smaller than it needs to
    // be fails here.
    EXPECT_GT(ink.size.width, 55) << text;
  }
  // Lines of size 20 are about 23.4 high, so ink lower than 20 can only be a single line.
  EXPECT_LT(InkOf(*Set("1,234,567", {20, {70, 100}})).size.height, 20) << "a number is not split";

  // With only 3 points too few, the text stays on one line and does not break at its space.
  const float almost = Set("HHHH HHHH")->Width() - 3;
  EXPECT_LT(InkOf(*Set("HHHH HHHH", {20, {almost, 100}})).size.height, 20) << "a near miss";
}

TEST_F(Text, CharactersThatTheFontLacksComeFromAnother) {
  // Were they missing, both would be the same empty box.
  EXPECT_NE(Count(Rasterise(*Set("이"), 2).bitmap, kWhite),
            Count(Rasterise(*Set("약"), 2).bitmap, kWhite));
}

TEST_F(Text, AnOutlineSurroundsTheLettersAndItalicsLean) {
  const Rect plain = InkOf(*Set("H", {.size = 40}));
  const Rect outlined = InkOf(*Set("H", {.size = 40, .outline = {kRed, 3}}));
  EXPECT_NEAR(outlined.size.width, plain.size.width + 6, 1);
  // Positions count from the label's own corner, which the outline of 3 pushes outwards, so the
  // letter's centre moves by 3 each way.
  EXPECT_LT((outlined.Centre() - plain.Centre() - Vec2{3, 3}).Length(), 1);
  EXPECT_NEAR(InkOf(*Set("H", {.size = 40, .italic = true})).size.width, plain.size.width + 6, 1);
}

TEST_F(Text, TheScreenShowsExactlyWhatWasRasterisedWhereverTheLabelStands) {
  // The position is a fraction on purpose of the comparison below: letters blended across
  // neighbouring pixels would change the exact counts.
  auto& label = Root().Add(Set("", {.size = 30, .outline = {kRed, 2}}), {.at = {200.3, 300.6}});
  for (const std::string text : {"Hill", "Another hill"}) {
    label.SetText(text);
    const Bitmap screen = rig.Capture();
    for (const Colour colour : {kWhite, kRed}) {
      // Without this floor, two empty pictures would agree at 0.
      EXPECT_GT(Count(screen, colour), 100);
      EXPECT_EQ(Count(screen, colour), Count(Rasterise(label).bitmap, colour));
    }
  }
}

TEST_F(Text, BadFontsAndBadBytesDoNoHarm) {
  std::ofstream(hd / "bad.ttf") << "This is no font.";
  EXPECT_EQ(Label::WithFontFile("Text", "bad.ttf", {}), nullptr);
  EXPECT_EQ(Label::WithFontFile("Text", "absent.ttf", {}), nullptr);
  // An unknown system font still gives a label that can be measured, whereas the font files above
  // give null.
  EXPECT_GT(Label::WithSystemFont("Text", "fonts/No-Such.ttf", {})->Width(), 0);

  for (const std::string text : {"a\xff\x80z", "cut \xed\x95", "\xf7\xbf\xbf\xbf", "\t\rz\n"}) {
    EXPECT_GT(InkOf(*Set(text)).size.width, 0);
    // Nothing fits a box of 1 by 1, yet some ink must remain however far the text shrinks.
    EXPECT_GT(InkOf(*Set(text, {20, {1, 1}})).size.width, 0);
  }
}

}  // namespace
}  // namespace engine
