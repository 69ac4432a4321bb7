// The frame and the tabs of the research and shop popup. It is never updated, only rebuilt.

#include "data/Records.h"
#include "scenes/main/Main.h"
#include "scenes/main/Notices.h"
#include "scenes/main/TallPopup.h"
#include "scenes/main/shop/ShopStyle.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

RowItem Tab(const std::string& caption, bool active, Button::Handler handler) {
  constexpr std::string_view kLit = "Toggle_Bt_1.png";
  constexpr std::string_view kUnlit = "Toggle_Bt_2.png";
  auto tab = PictureButton(active ? kLit : kUnlit, active ? kUnlit : kLit, std::move(handler));
  CentreIn(*tab, TextLabel(caption, {.size = Scaled(25), .colour = kShopInk}), {0, 6})
      .SetOpacity(active ? kOpaque : 250);
  return {tab, 573};
}

void PressTab(Main& scene, ShopTab tab) {
  Click();
  scene.ReopenShop(tab);
}

// Opens the popup on the tab `nShopTab`, in place of the one that is up.
void BuildShop(Main& scene) {
  TipOnce(Settings().bItemFirst, "tuto_item");
  Sound("popup.wav");
  scene.FinishResearch();
  scene.RemoveChild(TAG_SHOP_POPUP);
  Helper().bPopupShow = true;

  Node& panel = kShopPopup.Open(scene, [&scene] { scene.CloseShop(); });
  kShopPopup.AddTitle(panel, Text("item", "Item"));
  Menu& menu = AddMenu(panel);
  kShopPopup.AddCloseButton(menu, [&scene] { scene.CloseShop(); });
  const bool research = scene.nShopTab == SHOP_TAB_RESEARCH;
  CentredRow(menu, 68,
             {Tab(Text("reserch", "Reserch"), research, [&scene] { scene.ShowItemList(); }),
              Tab(Text("shop", "Shop"), !research, [&scene] { scene.ShowShopList(); })});
  if (research) {
    scene.MakeItemList(panel);
  } else {
    scene.MakeShopList(panel);
  }
  scene.bShopOpen = true;
}

}  // namespace

void Main::ShowItemNShopOpen() {
  if (bBattleMode || IsPopupUp()) return;
  BuildShop(*this);
}

// A shop that is up is rebuilt where it is, whatever lies over it; else it opens as the SHOP
// button opens it, or not at all.
void Main::ReopenShop(ShopTab tab) {
  nShopTab = tab;
  bShopOpen ? BuildShop(*this) : ShowItemNShopOpen();
}

void Main::ShowItemList() { PressTab(*this, SHOP_TAB_RESEARCH); }

void Main::ShowShopList() { PressTab(*this, SHOP_TAB_GOODS); }

void Main::CloseShop() {
  Click();
  FinishResearch();
  bShopOpen = false;
  nResearchType = -1;
  RemoveChild(TAG_SHOP_POPUP);
  Helper().bPopupShow = false;
}

}  // namespace grim
