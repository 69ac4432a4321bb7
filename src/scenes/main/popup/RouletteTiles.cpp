// The nine tiles of the bonus roulette, before and after the draw.

#include <fmt/core.h>

#include "data/Rewards.h"
#include "scenes/main/Main.h"
#include "scenes/main/popup/PopupContents.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr std::string_view kClosedBox = "Main_Bonus_Btn.png";
constexpr std::string_view kOpenBox = "Shopicon_dailypack.png";

// The opacities of a tile's parts.
struct TileLook {
  // The defaults are the look of every tile before the draw and of the winning tile after it.
  int tile = kOpaque;
  int prize = kOpaque;
  int light = 100;
  int shadow = kOpaque;
};
constexpr TileLook kPassedOver{.tile = 150, .prize = 50, .light = 0, .shadow = 0};

struct Tile {
  Node& icon;
  Node& light;
};

// Slots count from 1, along the rows and downwards: slot 5 gives cell (1, 1), one tile and one gap
// right of and below the first corner at (78, 478).
Vec2 TileCorner(int slot, Size size) {
  constexpr int kColumns = 3;
  constexpr float kGap = 20;
  const Vec2 cell{(slot - 1) % kColumns, (slot - 1) / kColumns};
  return {78 + cell.x * (size.width + kGap), 478 - cell.y * (size.height + kGap)};
}

void AddPrize(Node& tile, std::string_view file, const TileLook& look) {
  const Vec2 foot{tile.Width() / 2, 41};
  tile.Add(Picture(file, 0.7f),
           {.at = foot + Vec2{1, -1}, .anchor = kBottomCentre, .z = 1000, .opacity = look.shadow})
      .SetTint(kBlack);
  tile.Add(Picture(file, 0.7f),
           {.at = foot, .anchor = kBottomCentre, .z = 2000, .opacity = look.prize});
}

Tile AddTile(Node& panel, int slot, std::string_view iconFile, const TileLook& look = {}) {
  const Reward prize = RouletteReward(slot);
  auto picture = Picture("Bonus_Slot.png");
  Node& tile = PlaceAt(panel, picture, TileCorner(slot, picture->GetSize()));
  // Each part gets its own opacity from `look`, here and below; a new part needs one too, or it
  // stands out on a tile that was passed over.
  tile.SetOpacity(look.tile);

  tile.Add(NumberLabel(fmt::format("{}%", RoulettePercent(slot)), {.size = 12}),
           {.at = tile.GetSize().At(kTopRight) - Vec2{2, 2},
            .anchor = kTopRight,
            .z = 3000,
            .opacity = look.tile});
  auto& icon =
      tile.Add(Picture(iconFile), {.at = tile.Middle() + Vec2{0, 10}, .opacity = look.prize});
  auto& light = tile.Add(Picture("Pop_Bright.png", 0.2f),
                         {.at = tile.Middle(), .z = 1, .opacity = look.light});
  // Icon and sum suit a prize of gems or of devils. One with both would show a gem beside the
  // total.
  AddPrize(tile, prize.gems > 0 ? "Gem.png" : "Devil.png", look);
  icon.Add(NumberLabel(fmt::format("+{}", prize.gems + prize.devils),
                       {.size = 20, .colour = kAmountBrown}),
           {.at = {icon.Width() / 2, 0}, .anchor = kTopCentre, .z = 3000, .opacity = look.prize});
  return {icon, light};
}

}  // namespace

void AddRouletteOffer(const PopupView& view) {
  for (int slot = 1; slot <= kRouletteSlots; ++slot) {
    Node& icon = AddTile(view.panel, slot, kClosedBox).icon;
    // The wait is inside the loop, so a round takes slot * 0.2 + 0.5 seconds: 0.7 for slot 1 and
    // 2.3 for slot 9. The tiles therefore light up in turn at first and then drift apart.
    icon.Add(Picture(kOpenBox), {.at = icon.Middle(), .opacity = 0})
        .Run(Forever(Sequence(Wait(slot * 0.2s), FadeIn(0.2s), Wait(0.2s), FadeOut(0.1s))));
  }
}

void AddRouletteResult(const PopupView& view) {
  for (int slot = 1; slot <= kRouletteSlots; ++slot) {
    // `SpinRoulette` sets the slot before this popup is shown. A slot outside the range would
    // leave all tiles dimmed.
    if (slot != view.scene.nRouletteSlot) {
      AddTile(view.panel, slot, kClosedBox, kPassedOver);
      continue;
    }
    Node& light = AddTile(view.panel, slot, kOpenBox).light;
    light.Run(Spin(4s));
    light.Run(Pulse(1, 2s, 2s, 0.2f));
  }
}

}  // namespace grim
