/*
 * Builds the host's dialogs and its loading screen from plain shapes and labels, and puts them on
 * the engine's overlay, above the game. The helpers each return or fill a part of a dialog's body,
 * and the methods of HostScreens combine those parts with texts looked up by key. Results come
 * back through callbacks, so no method waits for the player.
 */
#include "platform/desktop/HostScreens.h"

#include <cmath>
#include <numbers>

#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace grim {
namespace {

constexpr float kWidth = Dialog::kBodyWidth;
constexpr Colour kGold = Dialog::kAccentColour;
constexpr Colour kNight{22, 14, 44};
constexpr Colour kDusk{74, 54, 122};
constexpr Colour kMist{176, 164, 208};
constexpr Size kRemarkBox{kWidth, 50};

std::shared_ptr<Label> Words(std::string text, float size, Size box, Colour colour,
                             HAlign align = HAlign::kCentre) {
  return Label::WithSystemFont(std::move(text), Dialog::kFontFamily,
                               {size, box, align, VAlign::kCentre, colour});
}

std::shared_ptr<Plate> Disc(float diameter, Colour colour) {
  // A corner radius of half the side turns the square into a circle.
  return Make<Plate>(Size{diameter, diameter}, colour, diameter / 2);
}

// A dialog's body: `content` above a remark in small print.
std::shared_ptr<Node> WithRemark(std::shared_ptr<Node> content, std::string remark) {
  auto body = Make<Node>();
  // The height is read here because the next line moves content away.
  body->SetSize({kWidth, content->Height() + kRemarkBox.height});
  body->Add(std::move(content), {.at = {0, kRemarkBox.height}, .anchor = kLowerLeft});
  body->Add(Words(std::move(remark), 14, kRemarkBox, kMist), {.at = {0, -8}, .anchor = kLowerLeft});
  return body;
}

Dialog& Open(Dialog::Content content) {
  return Engine::Get().Overlay().Add(Make<Dialog>(std::move(content)));
}

std::shared_ptr<Node> ListRow(const HostScreens::Row& row, float height) {
  constexpr float kValueWidth = 150;
  const Colour accent = row.lit ? kGold : kMist;
  auto plate = Make<Plate>(Size{kWidth, height}, row.lit ? kDusk : kNight, 8);
  plate->Add(Disc(12, row.lit ? kGold : kDusk), {.at = {17, height / 2}});
  // The 44 is the 32 left of the name plus the 12 right of the value, so the two boxes never
  // overlap.
  plate->Add(Words(row.name, 16, {kWidth - kValueWidth - 44, height}, row.lit ? kWhite : kMist,
                   HAlign::kLeft),
             {.at = {32, 0}, .anchor = kLowerLeft});
  plate->Add(Words(row.value, 14, {kValueWidth, height}, accent, HAlign::kRight),
             {.at = {kWidth - 12, 0}, .anchor = kLowerRight});
  return plate;
}

std::shared_ptr<Node> List(const std::vector<HostScreens::Row>& rows) {
  constexpr float kGap = 3;
  // Long lists are packed tighter: 10 rows take 560 in height, but 12 rows only 360.
  const float pitch = rows.size() > 10 ? 30 : 56;
  auto list = Make<Node>();
  list->SetSize({kWidth, pitch * static_cast<float>(rows.size())});
  // Positions count up from the bottom, so y starts at the top and steps down before each row.
  // Three rows of 56 land at 112, 56 and 0, with the first on top.
  for (float y = list->Height(); const HostScreens::Row& row : rows) {
    y -= pitch;
    list->Add(ListRow(row, pitch - kGap), {.at = {0, y}, .anchor = kLowerLeft});
  }
  return list;
}

void AddStars(Node& sky) {
  constexpr Vec2 kStars[]{{34, 196},  {78, 150},  {48, 92},   {104, 206}, {92, 58},
                          {280, 200}, {342, 178}, {304, 132}, {348, 84},  {286, 56}};
  for (int index = 0; const Vec2 at : kStars) {
    // Four different beats, from 0.4 to 0.79 seconds, keep the stars from blinking in step.
    const Seconds beat = 0.4s + 0.13s * (index % 4);
    // The index moves on here, after the beat has used it. Even stars are the larger ones.
    sky.Add(Disc(index++ % 2 == 0 ? 6 : 4, kWhite), {.at = at})
        .Run(Forever(Sequence(FadeTo(60, beat), FadeIn(beat))));
  }
}

void AddCountingMoon(Node& sky, int seconds) {
  const Vec2 at = sky.Middle() + Vec2{0, 12};
  sky.Add(Disc(150, kGold), {.at = at, .opacity = 40})
      .Run(Forever(Sequence(ScaleTo(1.12f, 0.15s), ScaleTo(1.0f, 0.85s))));
  auto& moon = sky.Add(Disc(120, kGold), {.at = at});
  auto& count =
      moon.Add(Words(std::to_string(seconds), 68, moon.GetSize(), kNight), {.at = moon.Middle()});
  // Every later number is scheduled up front. For 5 seconds, "4" comes after 1 second and "1"
  // after 4. Zero is never shown, as the video ends at that moment.
  for (int left = 1; left < seconds; ++left) {
    count.Run(
        After(Seconds(seconds - left), [&count, left] { count.SetText(std::to_string(left)); }));
  }
}

void AddProgressBar(Node& sky, Seconds duration) {
  const Size size{sky.Width() - 40, 8};
  auto& track = sky.Add(Make<Plate>(size, kDusk, 4), {.at = {sky.Width() / 2, 22}});
  auto& bar = track.Add(Make<Plate>(size, kGold, 4), {.anchor = kLowerLeft});
  // Starts with no width but full height. Anchored at its lower left, the bar then grows to the
  // right until it covers the track.
  bar.SetScale(Vec2{0, 1});
  bar.Run(ScaleTo(1.0f, duration));
}

std::shared_ptr<Node> Countdown(int seconds) {
  auto sky = Make<Plate>(Size{kWidth, 230}, kNight, 12);
  AddStars(*sky);
  AddCountingMoon(*sky, seconds);
  AddProgressBar(*sky, Seconds(seconds));
  return sky;
}

std::shared_ptr<Node> Spinner() {
  constexpr int kDots = 8;
  auto wheel = Make<Node>();
  for (int dot = 0; dot < kDots; ++dot) {
    const double angle = 2 * std::numbers::pi * dot / kDots;
    // Sine for x and cosine for y put the first dot at the top and the others clockwise from it.
    // Opacity rises from an eighth to full, which gives the turning wheel a fading tail.
    wheel->Add(Disc(11, kGold), {.at = Vec2{std::sin(angle), std::cos(angle)} * 24,
                                 .opacity = kOpaque * (dot + 1) / kDots});
  }
  wheel->Run(Forever(RotateBy(360, 1s)));
  return wheel;
}

}  // namespace

void HostScreens::ShowNotice(std::string_view titleKey, std::string_view textKey,
                             const std::string& detail) const {
  Open({.title = texts_[titleKey],
        .text = texts_[textKey] + (detail.empty() ? "" : "\n" + detail),
        .button = texts_["ok"]});
}

void HostScreens::ShowList(std::string_view titleKey, const std::vector<Row>& rows) const {
  Open({.title = texts_[titleKey],
        .body = WithRemark(List(rows), texts_["host_list_remark"]),
        .button = texts_["ok"]});
}

void HostScreens::Ask(const Question& question, std::function<void(bool yes)> onAnswer) const {
  Open({.title = texts_[question.titleKey],
        .body = WithRemark(List(question.rows), texts_[question.remarkKey]),
        .button = texts_[question.noKey],
        .onDismissed = [onAnswer] { onAnswer(false); },
        .confirm = texts_[question.yesKey],
        .onConfirmed = [onAnswer] { onAnswer(true); }});
}

void HostScreens::PlayVideo(std::function<void(bool watched)> onEnd) const {
  // Both endings pass through here. The outcome is reported before the game returns to the
  // foreground, so it is already known when the game resumes.
  const auto end = [onEnd = std::move(onEnd)](bool watched) {
    onEnd(watched);
    Engine::Get().EnterForeground(Absence::kCovered);
  };
  auto& video = Open({.title = texts_["host_video"],
                      .body = WithRemark(Countdown(kVideoSeconds), texts_["host_video_remark"]),
                      .button = texts_["host_video_skip"],
                      .onDismissed = [end] { end(false); }});
  // The game is in the middle of the call that asked for the video, so it leaves a step later.
  video.Run(Sequence(Call([] { Engine::Get().EnterBackground(Absence::kCovered); }),
                     Wait(Seconds(kVideoSeconds)), Call([end] { end(true); }), RemoveSelf()));
}

void HostScreens::ShowLoading() {
  // At most one shade exists. A second would overwrite loading_, and HideLoading could no longer
  // reach the first.
  if (loading_) return;
  auto& shade = Engine::Get().Overlay().Add(
      Make<Plate>(Engine::Get().VisibleSize(), Colour{0, 0, 0, 170}), {.anchor = kLowerLeft});
  auto& card =
      shade.Add(Make<Plate>(Size{150, 132}, Dialog::kCardColour, 16), {.at = shade.Middle()});
  card.Add(Spinner(), {.at = card.Middle() + Vec2{0, 16}});
  card.Add(Words(texts_["host_loading"], 17, {140, 30}, kWhite), {.at = {card.Width() / 2, 26}});
  loading_ = &shade;
}

void HostScreens::HideLoading() {
  // Does nothing when no loading screen is up. The pointer is cleared after removal so that the
  // next ShowLoading builds a new one.
  if (loading_) loading_->Remove();
  loading_ = nullptr;
}

}  // namespace grim
