#include "ui/PopupFrame.h"

#include "engine/Engine.h"
#include "ui/Layout.h"
#include "ui/Tags.h"
#include "ui/Widgets.h"

namespace grim {

Sprite& AddCover(Node& parent, int tag, int z, Closer onBackKey) {
  parent.RemoveChild(tag);
  auto& cover =
      parent.Add(Picture("Black_blank_bg.png"), {.anchor = kLowerLeft, .z = z, .tag = tag});
  cover.MakeModal(std::move(onBackKey));
  return cover;
}

Sprite& AddPanel(Node& cover, std::string_view file, float lift) {
  const Vec2 middle = Engine::Get().VisibleSize().At(kCentre);
  return cover.Add(Picture(file), {.at = middle + Vec2{0, lift}});
}

Sprite& AddTitledPanel(Node& cover, const std::string& title, float fontSize) {
  auto& panel = AddPanel(cover, "popup_googlePlay_ranking_cloud.png");
  panel.SetTag(cover.Tag());
  CentreAcross(panel, TextLabel(title, {Scaled(fontSize)}), 233);
  return panel;
}

Menu& AddNoticeFrame(Node& parent, int z, const std::string& message, float fontSize,
                     Closer onBackKey) {
  auto& panel = AddTitledPanel(AddCover(parent, TAG_NOTIFY_POPUP, z, std::move(onBackKey)),
                               Text("notify"), 28);
  CentreAcross(panel, TextLabel(message, Boxed(Scaled(fontSize), {350, 115})), 95);
  return AddMenu(panel);
}

void PlaceAtFoot(Menu& menu, std::shared_ptr<Button> button) {
  CentreAcross(menu, std::move(button), 18);
}

void PlaceInCorner(Menu& menu, std::shared_ptr<Button> button) {
  menu.Add(std::move(button), {.at = {menu.Width() + 17, menu.Height() + 10}, .anchor = kTopRight});
}

std::shared_ptr<Button> ScreenButton(Button::Handler handler) {
  return PictureButton("blank_bg.png", "blank_bg.png", std::move(handler));
}

std::shared_ptr<Button> CloseButton(Button::Handler handler) {
  return PictureButton("btn_close.png", std::move(handler));
}

std::shared_ptr<Button> LabelledButton(std::string_view file, std::shared_ptr<Node> label,
                                       Button::Handler handler) {
  auto button = PictureButton(file, std::move(handler));
  CentreIn(*button, std::move(label));
  return button;
}

std::shared_ptr<Button> ConfirmButton(const std::string& caption, Button::Handler handler,
                                      float fontSize) {
  return LabelledButton("Set_Check_Bt.png", TextLabel(caption, {Scaled(fontSize)}),
                        std::move(handler));
}

std::shared_ptr<Button> OkButton(Button::Handler handler, float fontSize) {
  return ConfirmButton(Text("ok", "OK"), std::move(handler), fontSize);
}

std::shared_ptr<Button> CaptionedButton(std::string_view file, const std::string& caption,
                                        Button::Handler handler, float fontSize) {
  auto button = PictureButton(file, std::move(handler));
  button->Add(TextLabel(caption, {Scaled(fontSize)}),
              {.at = {button->Width() / 2, -4.5}, .anchor = kTopCentre});
  return button;
}

}  // namespace grim
