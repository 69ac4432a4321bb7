#include "ui/Motions.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace grim {

Action Pulse(float peak, Seconds grow, Seconds shrink, float rest) {
  return Forever(Sequence(ScaleTo(peak, grow), ScaleTo(rest, shrink)));
}

Action Bob(float height, Seconds up, Seconds down) {
  return Forever(Sequence(MoveBy({0, height}, up), MoveBy({0, -height}, down)));
}

Action Spin(Seconds period) { return Forever(RotateBy(360, period)); }

Action Blink(Seconds in, Seconds hold, Seconds out) {
  return Forever(Sequence(FadeIn(in), Wait(hold), FadeOut(out)));
}

Action RiseAndFade(float scale) {
  const auto rise = Together(FadeIn(0.2s), ScaleTo(scale, 0.3s), MoveBy({0, 30}, 0.3s));
  return EaseOut(Sequence(rise, FadeOut(0.1s)));
}

std::vector<FramePtr> Frames(std::string_view stem, int first, int last, int digits) {
  std::vector<int> numbers;
  for (int number = first; number <= last; ++number) numbers.push_back(number);
  return Frames(stem, numbers, digits);
}

std::vector<FramePtr> Frames(std::string_view stem, const std::vector<int>& numbers, int digits) {
  std::vector<FramePtr> frames;
  for (const int number : numbers) {
    auto frame = Device().assets.FindFrame(fmt::format("{}{:0{}}.png", stem, number, digits));
    if (frame) frames.push_back(std::move(frame));
  }
  return frames;
}

Action FrameLoop(std::vector<FramePtr> frames, Seconds perFrame) {
  return Forever(Animate(std::move(frames), perFrame));
}

}  // namespace grim
