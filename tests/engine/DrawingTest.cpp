/*
 * Draws small scenes and checks single pixels, the texture memory in use and the viewport. `Flag`
 * and `AddPlate` supply shapes whose colours tell which part of them is seen, and `PixelAt`
 * captures the screen anew at each call, so a change to the scene counts from the next check on.
 * Design points have y going up from the bottom of a 910 point screen, while captured pixels count
 * down from the top.
 */
#include "engine/EngineFixture.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

// Blending and scaling round their results, so each channel may be off by up to 3.
MATCHER_P3(Resembles, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

class Drawing : public EngineFixture {
 protected:
  using EngineFixture::EngineFixture;

  // 100 points square. Its top half is red on the left and green on the right; the rest is blue.
  FramePtr Flag() {
    WritePng("flag.png", 200, 200,
             [](int x, int y) { return y >= 100 ? kBlue : (x < 100 ? kRed : kGreen); });
    return assets.FindFrame("flag.png");
  }
  // Plates lie centred on their position: one at 100 covers 50 to 149.
  static Plate& AddPlate(Node& parent, Colour colour, const Placement& placement) {
    return parent.Add(Make<Plate>(Size{100, 100}, colour), placement);
  }
  // The pixel whose lower left corner is that design point.
  Colour PixelAt(int x, int y) { return rig.Capture().At(x, 909 - y); }
};

TEST_F(Drawing, ASpriteFollowsItsAnchorFlipTurnAndScale) {
  auto& flag = Root().Add(Make<Sprite>(Flag()), {.at = {200, 200}});
  // Centred on 200, the flag covers 150 to 249 both ways. These checks take its outermost pixels
  // and the ones just beyond.
  EXPECT_EQ(PixelAt(150, 249), kRed);
  EXPECT_EQ(PixelAt(149, 249), kBlack);
  EXPECT_EQ(PixelAt(150, 250), kBlack);
  EXPECT_EQ(PixelAt(249, 150), kBlue);
  flag.SetFlipped(true);
  EXPECT_EQ(PixelAt(150, 249), kGreen);
  flag.SetFlipped(false);
  flag.SetRotation(90);
  // A positive turn is clockwise and brings the red quarter from the top left to the top right.
  EXPECT_EQ(PixelAt(225, 225), kRed);
  flag.SetAnchor(kTopLeft);
  flag.SetScale(2);
  // The flag now hangs from its top left corner at (200, 200), turned and twice as large. Going
  // 190 down the screen is 95 points to the right in the picture, and 10 to the left is 5 points
  // down in it: the green quarter.
  EXPECT_EQ(PixelAt(190, 10), kGreen);
}

TEST_F(Drawing, ChildrenCoverTheirParentByOrderThenAsAdded) {
  // Children are placed from the parent's lower left corner, which is at (50, 50) here. Red thus
  // starts at x = 90, green at 60 and the flag at 70. Red has the higher `z` and covers both
  // although it was added first; the flag covers green because it came later.
  auto& parent = AddPlate(Root(), kWhite, {.at = {100, 100}});
  AddPlate(parent, kRed, {.at = {90, 50}, .z = 1});
  AddPlate(parent, kGreen, {.at = {60, 50}});
  parent.Add(Make<Sprite>(Flag()), {.at = {70, 90}});
  EXPECT_EQ(PixelAt(55, 100), kWhite);
  EXPECT_EQ(PixelAt(65, 100), kGreen);
  EXPECT_EQ(PixelAt(75, 100), kBlue);
  EXPECT_EQ(PixelAt(95, 100), kRed);
}

TEST_F(Drawing, OpacityAndTintReachChildrenOnlyWhenTheyCascade) {
  WritePng("white.png", 40, 40);
  AddPlate(Root(), kBlue, {.at = {100, 100}});
  auto& parent = Root().Add(Make<Node>(), {.opacity = 128});
  parent.SetTint(kRed);
  parent.Add(Make<Sprite>(assets.FindFrame("white.png")), {.at = {100, 100}});
  // Without cascading, the parent's half opacity and red tint leave the child plain white.
  EXPECT_EQ(PixelAt(100, 100), kWhite);
  parent.CascadeOpacity();
  // An opacity of 128 is about half, so white and the blue behind it mix evenly. With the tint as
  // well, it is red that mixes with blue.
  EXPECT_THAT(PixelAt(100, 100), Resembles(128, 128, 255));
  parent.CascadeTint();
  EXPECT_THAT(PixelAt(100, 100), Resembles(128, 0, 127));
}

TEST_F(Drawing, AShrunkenPictureNeitherShimmersNorGetsADarkFringe) {
  // White lines, a quarter of it, between clear pixels whose colour is black.
  WritePng("lines.png", 400, 400, [](int x, int) {
    return x % 4 == 0 ? kWhite : Colour{0, 0, 0, 0};
  });
  AddPlate(Root(), kRed, {.at = {100, 100}});
  // Over five pixels of the picture fall on one of the screen, more than the four from line to
  // line, so sampling single points would hit some lines and miss others. A true average is a
  // quarter white on red, with 255 / 4 = 64 for green and blue. If the black of the clear pixels
  // got in, red would drop below 255.
  Root().Add(Make<Sprite>(assets.FindFrame("lines.png")), {.at = {100, 100}, .scale = 0.37f});
  const Bitmap screen = rig.Capture();
  for (int x = 70; x < 130; ++x) ASSERT_THAT(screen.At(x, 810), Resembles(255, 64, 64)) << x;
}

TEST_F(Drawing, APlateHasSharpSidesAndSmoothCorners) {
  Root().Add(Make<Plate>(Size{100, 100}, kRed, 16), {.at = {100, 100}});
  EXPECT_THAT(PixelAt(50, 100), Resembles(255, 0, 0));
  EXPECT_THAT(PixelAt(49, 100), Resembles(0, 0, 0));
  // The corner's circle has its centre at (66, 66) and a radius of 16. Pixel 52 is about 19.1 away
  // and stays black, while pixel 54, at about 16.3, lies on the edge and is partly covered.
  EXPECT_EQ(PixelAt(52, 52), kBlack);
  EXPECT_THAT(PixelAt(54, 54).r, testing::AllOf(testing::Gt(10), testing::Lt(245)));
}

TEST_F(Drawing, ARadialWipeShowsItsSector) {
  // The sector starts at the top. 0.375 of a turn ends at 135 degrees: the point (145, 70), at
  // about 123, is shown and (120, 55), at about 155, is not. Anticlockwise, a quarter turn is just
  // the red quarter.
  Root().Add(Make<RadialWipe>(Flag(), 0.375f, RadialWipe::Turn::kClockwise), {.at = {100, 100}});
  Root().Add(Make<RadialWipe>(Flag(), 0.25f, RadialWipe::Turn::kAnticlockwise), {.at = {300, 100}});
  EXPECT_EQ(PixelAt(145, 145), kGreen);
  EXPECT_EQ(PixelAt(145, 70), kBlue);
  EXPECT_EQ(PixelAt(120, 55), kBlack);
  EXPECT_EQ(PixelAt(55, 145), kBlack);
  EXPECT_EQ(PixelAt(255, 145), kRed);
  EXPECT_EQ(PixelAt(345, 145), kBlack);
}

TEST_F(Drawing, AScrollViewClipsItsContentAndNothingElse) {
  const auto content = Make<Node>();
  // At ten times its size the plate reaches far past the view on all sides, so every edge seen is
  // the clip's.
  AddPlate(*content, kRed, {.scale = 10});
  Root().Add(Make<ScrollView>(Size{100, 50}, content, ScrollDirection::kVertical), {{100, 100}});
  // Drawn after the scroll view and outside it, this plate would vanish if the clip stayed in
  // force.
  AddPlate(Root(), kGreen, {.at = {300, 300}});
  for (const auto& [x, y] : {std::pair{100, 100}, {199, 149}}) EXPECT_EQ(PixelAt(x, y), kRed);
  for (const auto& [x, y] : {std::pair{99, 100}, {100, 99}, {200, 149}, {199, 150}}) {
    EXPECT_EQ(PixelAt(x, y), kBlack) << x << ", " << y;
  }
  EXPECT_EQ(PixelAt(300, 300), kGreen);
}

TEST_F(Drawing, OnlyWhatIsOnShowHoldsTextureMemory) {
  // The flag ends at x = -50, so it is in the scene but off the screen and must not be given a
  // texture.
  auto& flag = Root().Add(Make<Sprite>(Flag()), {.at = {-100, 0}});
  rig.Draw();
  EXPECT_EQ(rig.GetRenderer().TextureBytes(), 0U);

  flag.SetPosition({100, 100});
  rig.Draw();
  // Half of what the file's 200 x 200 pixels would take.
  EXPECT_THAT(rig.GetRenderer().TextureBytes(),
              testing::AllOf(testing::Gt(0U), testing::Lt(80000U)));

  Root().Add(Label::WithSystemFont("Text", "sans-serif", {}), {.at = {100, 100}});
  rig.Draw();
  Root().SetVisible(false);
  // Frames end without anything being drawn, so the textures age until they are let go.
  for (int frame = 0; frame < 1500; ++frame) rig.GetRenderer().EndFrame();
  EXPECT_EQ(rig.GetRenderer().TextureBytes(), 0U);
  Root().SetVisible(true);
  // A picture whose texture was dropped must come back when it is drawn again.
  EXPECT_EQ(PixelAt(55, 145), kRed);
}

TEST_F(Drawing, ACrowdOfIdlePicturesGoesSoonerThanAFew) {
  const auto bytesTwoSecondsAfterShowing = [&](int pictures) {
    for (int i = 0; i < pictures; ++i) {
      const std::string file = std::to_string(i) + ".png";
      WritePng(file, 8, 8);
      rig.GetRenderer().DrawFrame(*assets.FindFrame(file), {}, kWhite);
    }
    // At sixty frames a second this is two seconds without use.
    for (int frame = 0; frame < 120; ++frame) rig.GetRenderer().EndFrame();
    return rig.GetRenderer().TextureBytes();
  };
  rig.Draw();
  EXPECT_GT(bytesTwoSecondsAfterShowing(100), 0U);
  // The three hundred include the earlier hundred files again, and all of them must be gone by
  // now. The time a texture may stay idle thus depends on how many there are.
  EXPECT_EQ(bytesTwoSecondsAfterShowing(300), 0U);
}

// Twice as dense as the design, with a border of 100 pixels on either side.
class DrawingInAWideWindow : public Drawing {
 protected:
  // The height allows a scale of 1820 / 910 = 2, the width 1224 / 512 = 2.39. The smaller one
  // wins, so the picture is 1024 wide and leaves 100 on each side.
  DrawingInAWideWindow() : Drawing({1224, 1820}) {}
};

TEST_F(DrawingInAWideWindow, TheScreenIsLetterboxedAndSharp) {
  WritePng("lines.png", 40, 40, [](int x, int) { return x % 2 == 0 ? kRed : kBlue; });
  // The plate is far larger than the design, so the borders stay black only if drawing is clipped
  // to the viewport.
  AddPlate(Root(), kGreen, {.scale = 30});
  Root().Add(Make<Sprite>(assets.FindFrame("lines.png")), {.at = {100, 810}});
  const Bitmap screen = rig.Capture();
  // One pixel of the picture falls on exactly one of the screen. It covers columns 280 to 319, so
  // column 300 is its pixel 20, an even one and red, with blue unblended beside it.
  const std::pair<int, Colour> columns[] = {{99, kBlack}, {100, kGreen},  {300, kRed},
                                            {301, kBlue}, {1123, kGreen}, {1124, kBlack}};
  for (const auto& [x, colour] : columns) EXPECT_EQ(screen.At(x, 200), colour) << x;
  // Less the border and halved, 300 gives 100; 200 from the top is 100 points down from 910.
  EXPECT_THAT(engine.WindowToDesign({300, 200}), IsAt(100, 810));
}

TEST_F(DrawingInAWideWindow, AnotherShapeOfDesignIsShownWholeOrStretched) {
  engine.SetDesignSize({100, 100}, FitPolicy::kShowAll);
  // The square is fitted into the 1024 by 1820 area of the first design, not into the whole
  // window, and centred there: (1820 - 1024) / 2 = 398.
  EXPECT_EQ(engine.Viewport(), (Rect{{100, 398}, {1024, 1024}}));
  engine.SetDesignSize({100, 100}, FitPolicy::kExactFit);
  EXPECT_EQ(engine.Viewport(), (Rect{{100, 0}, {1024, 1820}}));
}

}  // namespace
}  // namespace engine
