#pragma once

#include <string>
#include <string_view>

#include "scenes/main/Main.h"
#include "ui/PopupFrame.h"

// The frame that the main popup and the shop share: a dark cover with a tall panel on it, both
// under one tag.
namespace grim {

struct TallPopup {
  int tag;
  int z;
  std::string_view panelFile;
  float panelY;  // Above half the scene's bottom gap.
  float titleY;
  Vec2 closeInset;  // From the panel's lower right corner, beyond the button's own width.

  // Adds the cover, which is modal as a shared popup's is, and answers its panel.
  Node& Open(Main& scene, Closer onBackKey) const;
  // Null while the popup is closed.
  Node* Panel(const Main& scene) const;
  void AddTitle(Node& panel, const std::string& title) const;
  void AddCloseButton(Menu& menu, Button::Handler handler) const;
};

inline constexpr TallPopup kMainPopup{.tag = TAG_MAIN_POPUP,
                                      .z = Z_MAIN_POPUP,
                                      .panelFile = "Popup_Main_bg.png",
                                      .panelY = 50,
                                      .titleY = 626,
                                      .closeInset = {38, 650}};

inline constexpr TallPopup kShopPopup{.tag = TAG_SHOP_POPUP,
                                      .z = Z_SHOP_POPUP,
                                      .panelFile = "Item_Popup_Bg.png",
                                      .panelY = 20,
                                      .titleY = 680,
                                      .closeInset = {52, 700}};

}  // namespace grim
