// The last row of the list: a locked teaser until every kind has evolved, and then the ending.

#include "data/Records.h"
#include "scenes/main/Main.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

void DrawEnding(Node& content) {
  content.Add(Picture("electricity_00.png"), {.at = {60, 60}})
      .Run(FrameLoop(Frames("electricity_", 0, 31, 2), 0.7s / 31));
  const TextStyle style{.size = 15,
                        .box = {250, 90},
                        .vAlign = VAlign::kCentre,
                        .outline = {{40, 0, 0}, 1},
                        .italic = true};
  CentreIn(content, TextLabel(Text("ending_ment"), style), {50, -10}).Run(Bob(5, 1s, 1s));
}

void DrawTeaser(Node& content) {
  content.SetOpacity(20);
  const auto heading = TextLabel(Text("ending"), {.size = 20, .outline = {{0, 0, 100}, 1}});
  // Both parts of the row share this height, and the description hangs 10 below it. With content
  // 100 high and a heading of 24, the row stands at 35 and the description's top is at 25.
  const float y = (content.Height() - heading->Height()) / 2 - 3;
  CentredRow(content, 10, {{Picture("lock_icon.png", 0.5f), y}, {heading, y}});
  content.Add(TextLabel(Text("ending_desc"), {.size = 12}),
              {.at = {content.Width() / 2, y - 10}, .anchor = kTopCentre});
}

}  // namespace

void Main::MakeEndingBlock(Node& block) {
  // Lets the block be drawn again on the same row without stacking one content on another.
  block.RemoveChild(TAG_BLOCK_CONTENT);
  auto& content =
      block.Add(Picture("last_bg.png"), {.at = block.Middle(), .tag = TAG_BLOCK_CONTENT});
  // Evolution is checked only while drawing, so the block has to be made again for the ending to
  // replace the teaser.
  Monsters().bAllMonsterEvolution() ? DrawEnding(content) : DrawTeaser(content);
}

}  // namespace grim
