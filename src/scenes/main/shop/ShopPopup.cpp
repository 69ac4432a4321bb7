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
  if (scene.bBattleMode) return;
  Click();
  scene.ReopenShop(tab);
}

}  // namespace

void Main::ShowItemNShopOpen() {
  if (bBattleMode || IsPopupUp()) return;
  TipOnce(Settings().bItemFirst, "tuto_item");
  EnableListScroll(false);
  Sound("popup.wav");
  FinishResearch();
  RemoveChild(TAG_SHOP_POPUP);
  Helper().bPopupShow = true;

  Node& panel = kShopPopup.Open(*this);
  kShopPopup.AddTitle(panel, Text("item", "Item"));
  Menu& menu = AddMenu(panel);
  kShopPopup.AddCloseButton(menu, [this] { CloseShop(); });
  const bool research = nShopTab == SHOP_TAB_RESEARCH;
  CentredRow(menu, 68,
             {Tab(Text("reserch", "Reserch"), research, [this] { ShowItemList(); }),
              Tab(Text("shop", "Shop"), !research, [this] { ShowShopList(); })});
  if (research) {
    MakeItemList(panel);
  } else {
    MakeShopList(panel);
  }
  bShopOpen = true;
}

void Main::ReopenShop(ShopTab tab) {
  nShopTab = tab;
  RemoveChild(TAG_SHOP_POPUP);
  Helper().bPopupShow = false;
  ShowItemNShopOpen();
}

void Main::ShowItemList() { PressTab(*this, SHOP_TAB_RESEARCH); }

void Main::ShowShopList() { PressTab(*this, SHOP_TAB_GOODS); }

void Main::CloseShop() {
  Click();
  EnableListScroll(true);
  FinishResearch();
  bShopOpen = false;
  nResearchType = -1;
  RemoveChild(TAG_SHOP_POPUP);
  Helper().bPopupShow = false;
}

}  // namespace grim
