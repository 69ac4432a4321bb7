/*
 * Builds a message box from its `Content` and reports the player's answer through one of two
 * callbacks. `Init` lays out a card with a title, a body and one or two buttons. Every way out
 * runs through `CloseWith`, which takes the dialog off the stage before it calls back.
 */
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
constexpr float kButtonGap = 20;
constexpr Colour kPressedAccent{226, 150, 40};
constexpr Colour kQuietColour{74, 54, 122};
constexpr Colour kPressedQuiet{98, 74, 150};

std::shared_ptr<Label> Centred(std::string text, float size, Size box, Colour colour) {
  return Label::WithSystemFont(std::move(text), Dialog::kFontFamily,
                               {size, box, HAlign::kCentre, VAlign::kCentre, colour});
}

}  // namespace

Dialog::Dialog(Content content) : content_(std::move(content)) {}

void Dialog::Init() {
  MakeModal([this] { Dismiss(); });
  // Moved out, so the content no longer holds the body once the card is built. The plain text is
  // used only when no body was given.
  std::shared_ptr<Node> body = std::move(content_.body);
  if (!body) body = Centred(content_.text, 19, kTextBox, kWhite);
  // One margin lies below the buttons and one between them and the body; the third is split into
  // halves above and below the title. With the text box that makes 44 + 150 + 52 + 72 = 318.
  const Size size{kBodyWidth + 2 * kMargin,
                  kTitleBox.height + body->Height() + kButtonSize.height + 3 * kMargin};

  Add(Make<Plate>(GetSize(), Colour{0, 0, 0, 170}), {.at = Middle()});
  // The radius grows by the same 3 as the plate, so that the rim follows the card's corners.
  Add(Make<Plate>(Rect{{}, size}.GrownBy(3).size, kAccentColour, kRadius + 3), {.at = Middle()});
  auto& card = Add(Make<Plate>(size, kCardColour, kRadius), {.at = Middle()});
  const float middle = size.width / 2;
  card.Add(Centred(content_.title, 26, kTitleBox, kAccentColour),
           {.at = {middle, size.height - kMargin / 2}, .anchor = kTopCentre});
  card.Add(std::move(body),
           {.at = {middle, kButtonSize.height + 2 * kMargin}, .anchor = kBottomCentre});

  // A pair of answers shares the width of the body.
  const bool asks = !content_.confirm.empty();
  const Size buttonSize{asks ? (kBodyWidth - kButtonGap) / 2 : kButtonSize.width,
                        kButtonSize.height};
  auto& menu = card.Add(Make<Menu>());
  // `quiet` picks the subdued colours, used for declining when there are two answers. The handler
  // must not outlive the dialog, as those passed below capture `this`.
  const auto addButton = [&](const std::string& caption, bool quiet, float x, auto handler) {
    const Button::Faces faces{
        Make<Plate>(buttonSize, quiet ? kQuietColour : kAccentColour, kRadius),
        Make<Plate>(buttonSize, quiet ? kPressedQuiet : kPressedAccent, kRadius)};
    auto& button =
        menu.Add(Make<Button>(faces, handler), {.at = {x, kMargin}, .anchor = kBottomCentre});
    button.Add(Centred(caption, 22, buttonSize, quiet ? kWhite : kCardColour),
               {.at = button.Middle()});
  };
  if (!asks) return addButton(content_.button, false, middle, [this] { Dismiss(); });
  // Half the distance between the two centres. With a body 400 wide, each button is 190 and sits
  // 105 from the middle, so the pair spans exactly 400 with the gap of 20 between.
  const float offset = (buttonSize.width + kButtonGap) / 2;
  addButton(content_.button, true, middle - offset, [this] { Dismiss(); });
  addButton(content_.confirm, false, middle + offset, [this] { Confirm(); });
}

void Dialog::Dismiss() { CloseWith(content_.onDismissed); }

void Dialog::Confirm() { CloseWith(content_.onConfirmed); }

// `answer` is a member of this dialog, and `Remove` may let go of the last reference to it. The
// callback is therefore moved to a local first, and no member may be touched after `Remove`.
// Calling it last also lets it open another dialog with this one already gone.
void Dialog::CloseWith(std::function<void()>& answer) {
  const auto given = std::move(answer);
  Remove();
  if (given) given();
}

}  // namespace engine
