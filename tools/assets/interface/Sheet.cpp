/*
 * Registers a plate picture for a list row, an empty picture of the same size, and a property list
 * that tells a reader where the row lies in its texture.
 */
#include <fmt/format.h>
#include <fmt/os.h>

#include "interface/Interface.h"
#include "interface/Plates.h"

namespace assets {
namespace {

// The sheet has one frame, the background of an achievement's row, which fills its texture.
constexpr const char* kTexture = "timeatk.png";
constexpr Size kRow{390, 70};

constexpr const char* kPropertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>texture</key><string>{}</string>
  <key>frames</key>
  <dict>
    <key>list.png</key>
    <dict>
      <key>x</key><integer>0</integer>
      <key>y</key><integer>0</integer>
      <key>width</key><integer>{}</integer>
      <key>height</key><integer>{}</integer>
    </dict>
  </dict>
</dict>
</plist>
)";

}  // namespace

void AddSheet(Catalogue& catalogue) {
  catalogue.AddPicture("hero_block_blank.png", kRow, [](Canvas&) {});
  catalogue.AddPicture(kTexture, kRow,
                       [](Canvas& canvas) { Plate(canvas, canvas.box(), kDusk, kPlum); });
  catalogue.AddFile("timeatk.plist", [](const std::filesystem::path& path) {
    auto file = fmt::output_file(path.string());
    // The arguments fill the template's braces in order: texture, width, height. The frame is in
    // pixels, rounded with lround as the canvas rounds its image, so the two sizes agree if both
    // use the same scale.
    file.print(kPropertyList, kTexture, std::lround(kRow.width * Catalogue::kPixelsPerPoint),
               std::lround(kRow.height * Catalogue::kPixelsPerPoint));
    file.close();
  });
}

}  // namespace assets
