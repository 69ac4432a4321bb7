#include "engine/Dialog.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

constexpr float kMargin = 24;
constexpr float kRadius = 16;
constexpr Size kTitleBox{Dialog::kBodyWidth, 44};
constexpr Size kTextBox{Dialog::kBodyWidth, 150};
constexpr Size kButtonSize{160, 52};

std::shared_ptr<Label> Centred(std::string text, float size, Size box, Colour colour) {
  return Label::WithSystemFont(std::move(text), Dialog::kFontFamily,
                               {size, box, HAlign::kCentre, VAlign::kCentre, colour});
}

}  // namespace

Dialog::Dialog(Content content) : content_(std::move(content)) {}

void Dialog::Init() {
  std::shared_ptr<Node> body = std::move(content_.body);
  if (!body) body = Centred(content_.text, 19, kTextBox, kWhite);
  const Size size{kBodyWidth + 2 * kMargin,
                  kTitleBox.height + body->Height() + kButtonSize.height + 3 * kMargin};

  Add(Make<Plate>(GetSize(), Colour{0, 0, 0, 170}), {.at = Middle()});
  Add(Make<Plate>(Rect{{}, size}.GrownBy(3).size, kAccentColour, kRadius + 3), {.at = Middle()});
  auto& card = Add(Make<Plate>(size, kCardColour, kRadius), {.at = Middle()});
  const float middle = size.width / 2;
  card.Add(Centred(content_.title, 26, kTitleBox, kAccentColour),
           {.at = {middle, size.height - kMargin / 2}, .anchor = kTopCentre});
  card.Add(std::move(body),
           {.at = {middle, kButtonSize.height + 2 * kMargin}, .anchor = kBottomCentre});

  const Button::Faces faces{Make<Plate>(kButtonSize, kAccentColour, kRadius),
                            Make<Plate>(kButtonSize, Colour{226, 150, 40}, kRadius)};
  auto& button = card.Add(Make<Menu>())
                     .Add(Make<Button>(faces, [this] { Dismiss(); }),
                          {.at = {middle, kMargin}, .anchor = kBottomCentre});
  button.Add(Centred(content_.button, 22, kButtonSize, kCardColour), {.at = button.Middle()});
}

void Dialog::Dismiss() {
  const auto onDismissed = std::move(content_.onDismissed);
  Remove();
  if (onDismissed) onDismissed();
}

bool Dialog::OnBackKey() {
  Dismiss();
  return true;
}

}  // namespace engine
