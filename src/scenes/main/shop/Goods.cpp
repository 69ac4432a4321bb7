// The shop tab: the dark angel, who can be bought, and the two packages, which are only shown.

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "data/DarkAngel.h"
#include "data/Records.h"
#include "data/ShopPrices.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/shop/ShopStyle.h"
#include "ui/Motions.h"

namespace grim {
namespace {

constexpr float kIconCentre = 44;
constexpr float kTextLeft = 86;

// The rows' texts have a font key of their own, so that a language can choose one for small print.
std::shared_ptr<Label> RowLabel(const std::string& text, const TextStyle& style) {
  return NuvrelCommon::LabelSystemOrTTF(text, NuvrelCommon::GetSystemFont(), style);
}

// Rows count from the top.
Node& AddRow(Node& panel, int index, const std::string& title, const std::string& description) {
  auto slot = Picture("Shop_Slot.png");
  // With a slot 90 high, rows 0, 1 and 2 stand at 493, 401 and 309.
  Node& row = CentreAcross(panel, slot, 493 - static_cast<float>(index) * (slot->Height() + 2));
  row.Add(RowLabel(title, {.size = Scaled(20), .colour = kShopInk}),
          {.at = {kTextLeft, row.Height() - 6}, .anchor = kTopLeft});
  const TextStyle body{
      .size = Scaled(16), .box = {280, 50}, .vAlign = VAlign::kCentre, .colour = kBlack};
  PlaceAt(row, RowLabel(description, body), {kTextLeft, 3});
  return row;
}

Node& AddIcon(Node& row, std::string_view file, float scale = 1) {
  // Icons are placed by their centre, so pictures of different sizes line up in one column left of
  // the texts.
  return row.Add(Picture(file, scale), {.at = {kIconCentre, row.Height() / 2}});
}

// Where a row has its button, or its mark of ownership.
Placement RightEnd(const Node& row) { return {.at = {row.Width() - 54, row.Height() / 2}}; }

void MarkOwned(Node& row) { row.Add(Picture("done.png"), RightEnd(row)); }

void AddDarkAngel(Main& scene, Node& panel) {
  std::string title = Text("dark_angel");
  std::string description = Text("dark_angel_desc");
  // The multiplier and the extra sentence appear only once she has been bought; at level 0 the row
  // just describes her.
  if (DarkAngelLevel() > 0) {
    title += " x" + DarkAngelMultiplierText();
    description += Text("dark_angel_desc_add");
  }
  Node& row = AddRow(panel, 0, title, description);
  Node& icon = AddIcon(row, "Plazma_01.png", 0.9f);
  icon.Run(FrameLoop(Frames("Plazma_", 1, 8, 2), 0.1s));
  icon.Run(Bob(3, 1s, 1s));

  // The callback keeps a reference to the scene, so the button must not outlive it.
  auto& button = AddMenu(row, 6000).Add(
      PictureButton("Bt_Shop.png", [&scene] { scene.BuyUpgradeDarkAngel(); }), RightEnd(row));
  CentreAcross(button, TextLabel(Text("buy"), {.size = Scaled(18)}), button.Height() / 2);
  AddShopPrice(button, "Gem.png", DarkAngelPrice());
}

void AddRemoveAds(Node& panel) {
  Node& row = AddRow(panel, 1, Text("package1"), Text("package1_desc"));
  Node& icon = AddIcon(row, "Shopicon_basket.png");
  icon.SetOpacity(0);
  icon.Run(Blink(0.4s, 1.8s, 0.2s));
  // The mark is set without a condition, unlike that of the daily package, which depends on
  // `HasDailyPackage`.
  MarkOwned(row);
}

void AddDailyPackage(Node& panel) {
  Node& row = AddRow(panel, 2, Text("package2"), Text("package2_desc"));
  AddIcon(row, "Shopicon_dailypack.png").Run(Rattle(1.8s));
  if (Money().HasDailyPackage()) MarkOwned(row);
}

}  // namespace

// The row index is fixed in each function, so the order of these calls does not decide the order
// on screen.
void Main::MakeShopList(Node& panel) {
  AddDarkAngel(*this, panel);
  AddRemoveAds(panel);
  AddDailyPackage(panel);
}

void Main::BuyUpgradeDarkAngel() {
  Sound("merge.wav");
  // The price is read afresh at the press. If the gems cannot be spent, the method ends with a
  // notice, before the level or the shop is touched.
  if (!SpendGems(DarkAngelPrice())) return Toast("need_cash");
  // The level has to rise before the shop is reopened, because the row's title, description and
  // price are worked out while it is being built.
  Increment(Progress().nDAL);
  ReopenShop(SHOP_TAB_GOODS);
  RestartPlasma();
}

}  // namespace grim
