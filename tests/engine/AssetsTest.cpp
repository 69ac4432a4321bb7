/*
 * Checks how names become files, frames and textures. Each test writes its pictures and sheets
 * below `hd`, asks `assets` for them, and looks either at the frames it gets or at a captured
 * screen. A name that cannot be used must lead to an empty result and a black screen, not to an
 * exception.
 */
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

class AssetFiles : public EngineFixture {
 protected:
  // The sheet's left half is a red frame and its right half a green one.
  void WriteSheet() {
    WritePng("sheet.png", 80, 40, [](int x, int) {
      return x < 40 ? Colour{255, 0, 0} : Colour{0, 255, 0};
    });
    std::ofstream list(hd / "sheet.plist");
    list << "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>";
    // Positions and sizes in the list are pixels of the sheet, so a frame of 40 pixels is 20
    // points wide.
    for (const auto& [name, x] : {std::pair{"red", 0}, std::pair{"green", 40}}) {
      list << "<key>" << name << "</key><dict><key>x</key><integer>" << x << "</integer>"
           << "<key>y</key><integer>0</integer><key>width</key><integer>40</integer>"
           << "<key>height</key><integer>40</integer></dict>";
    }
    list << "</dict></dict></plist>";
  }
};

TEST_F(AssetFiles, ANameThatLeavesTheSearchPathIsMissing) {
  std::filesystem::create_directory(hd / "sub");
  // This file does exist, so the names that lead to it below are refused for where they point and
  // not because nothing is there.
  WritePng("../secret.png", 2, 2);
  WritePng("sub/fine..png", 2, 2);
  EXPECT_NE(assets.FindFrame("sub/fine..png"), nullptr);

  // The length of 15 keeps the zero byte and the "x" after it in the name. Cut at the zero, it
  // would be the good name that was found above.
  const std::string names[] = {"../secret.png",
                               "sub/../../secret.png",
                               folder.Path() / "secret.png",
                               std::string("sub/fine..png\0x", 15),
                               "sub",
                               "",
                               std::string(5000, 'a')};
  for (const std::string& name : names) {
    EXPECT_EQ(assets.Find(name), "") << name;
    EXPECT_TRUE(rig.MissingAssets().contains(name)) << name;
  }
}

TEST_F(AssetFiles, ASheetsFramesShowTheirOwnPartOfIt) {
  WriteSheet();
  assets.LoadSheet("sheet.plist");
  auto& sprite = Root().Add(Make<Sprite>(assets.FindFrame("green")), {.at = {100, 810}});
  EXPECT_EQ(sprite.GetSize(), (Size{20, 20}));
  const Bitmap screen = rig.Capture();
  // The sprite is 20 points wide around x = 100 and so begins at pixel 90. Pixel 89 shows that
  // nothing of the red half leaks in at the edge.
  EXPECT_EQ(screen.At(90, 100), (Colour{0, 255, 0}));
  EXPECT_EQ(screen.At(89, 100), kBlack);
}

TEST_F(AssetFiles, PurgingKeepsWhatIsShown) {
  WriteSheet();
  WritePng("loose.png", 2, 2);
  assets.LoadSheet("sheet.plist");
  // A weak pointer watches the texture without keeping it in use.
  const std::weak_ptr<const Texture> loose = assets.FindFrame("loose.png")->texture;
  auto& sprite = Root().Add(Make<Sprite>(assets.FindFrame("red")));
  assets.PurgeUnused();
  EXPECT_TRUE(loose.expired());
  EXPECT_EQ(assets.FindFrame("red"), sprite.GetFrame());
  // The green frame goes although its sheet's texture stays alive through the red one: frames are
  // dropped one by one.
  EXPECT_EQ(assets.FindFrame("green"), nullptr);

  assets.LoadSheet("sheet.plist");
  // Loading the sheet again must reuse the texture that the sprite still holds, not make a second
  // copy of it.
  EXPECT_EQ(assets.FindFrame("green")->texture, sprite.GetFrame()->texture);
}

TEST_F(AssetFiles, DamagedFilesShowNothing) {
  std::ofstream(hd / "text.png") << "This is no picture, however long it goes on.";
  std::ofstream(hd / "cut.plist") << "<plist><dict><key>texture";
  WritePng("cut.png", 200, 200);
  // Fifty bytes still hold a PNG's whole header, which ends at byte 33, but not its pixels. The
  // size can be read and the damage may show only on decoding, so the screen is checked and not
  // the frame.
  std::filesystem::resize_file(hd / "cut.png", 50);

  assets.LoadSheet("cut.plist");
  assets.LoadSheet("absent.plist");
  EXPECT_EQ(assets.FindFrame("text.png"), nullptr);
  Root().Add(Make<Sprite>(assets.FindFrame("cut.png")), {.at = {100, 810}});
  EXPECT_EQ(rig.Capture().At(100, 100), kBlack);
}

}  // namespace
}  // namespace engine
