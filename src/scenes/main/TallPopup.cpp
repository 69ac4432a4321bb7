/*
 * Builds a popup as two nested nodes, a modal cover on the scene and a panel on the cover; Panel
 * finds them again by tag, so no pointer is kept.
 */
#include "scenes/main/TallPopup.h"

#include <cmath>

#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {

Node& TallPopup::Open(Main& scene, Closer onBackKey) const {
  auto& cover =
      scene.Add(Picture("Popup_Black_Bg.png"), {.anchor = kLowerLeft, .z = z, .tag = tag});
  cover.MakeModal(std::move(onBackKey));
  // With a gap of 95, half is cut from 47.5 to 47, so the main popup's panel stands at 97 before
  // the tall-screen share.
  const float y = std::trunc(scene.nBottomGap / 2) + panelY + OnTallScreen(63);
  return cover.Add(Picture(panelFile), {.at = {0, y}, .anchor = kLowerLeft, .z = 3000, .tag = tag});
}

Node* TallPopup::Panel(const Main& scene) const {
  const Node* cover = scene.Child(tag);
  return cover ? cover->Child(tag) : nullptr;
}

void TallPopup::AddTitle(Node& panel, const std::string& title) const {
  CentreAcross(panel, TextLabel(title, {.size = Scaled(35), .outline = {kBlack, 2}}), titleY);
}

void TallPopup::AddCloseButton(Menu& menu, Button::Handler handler) const {
  auto button = PictureButton("Close_btn.png", std::move(handler));
  const Vec2 centre{menu.Width() - button->Width() - closeInset.x, closeInset.y};
  menu.Add(std::move(button), {.at = centre}).Run(Pulse(1.1f, 1s, 1s));
}

}  // namespace grim
