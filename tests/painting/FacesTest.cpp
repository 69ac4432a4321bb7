// The number badge that hangs from a monster's feet must leave its face in sight all through its
// loop. The figures are painted with and without their faces, and compared under the badge.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "creatures/Monsters.h"
#include "kit/Canvas.h"

namespace {

using assets::Box;
using assets::Canvas;
using assets::creatures::kMonsterSize;
using assets::creatures::Sprite;
using Image = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr double kPixelsPerPoint = 2;
// Where the game shows the number on a monster's picture (in the popups, and on a monster that is
// dragged or flies to its place), it hangs the badge, centred, this far below the picture's lower
// edge; the rest of the badge lies over the monster's feet.
constexpr double kBadgeDrop = 4;
// Left clear above the badge, so that a face does not sit on its rim.
constexpr double kGap = 1;

// Where the badge covers a monster's picture, in the picture's points.
Box BadgeOnPicture() {
  const Image badge(cairo_image_surface_create_from_png(GRIMBLETON_ASSET_DIR "/Number_1.png"),
                    cairo_surface_destroy);
  EXPECT_EQ(cairo_surface_status(badge.get()), CAIRO_STATUS_SUCCESS);
  const double width = cairo_image_surface_get_width(badge.get()) / kPixelsPerPoint;
  const double height = cairo_image_surface_get_height(badge.get()) / kPixelsPerPoint;
  const double covered = height - kBadgeDrop + kGap;
  return {(kMonsterSize.width - width) / 2, kMonsterSize.height - covered, width, covered};
}

struct Frame {
  Canvas canvas{kMonsterSize, kPixelsPerPoint};

  Frame(const Sprite& sprite, double phase, bool face) {
    sprite.Draw(canvas, canvas.box().At(0.5, 1), 1, phase, face);
    cairo_surface_flush(Surface());
  }
  cairo_surface_t* Surface() { return cairo_get_target(canvas.cairo()); }
  uint32_t At(int x, int y) {
    const int stride = cairo_image_surface_get_stride(Surface()) / 4;
    return reinterpret_cast<const uint32_t*>(
        cairo_image_surface_get_data(Surface()))[y * stride + x];
  }
};

// Less is the edge of a line or of a glow, which may touch the badge; an eye or a mouth may not.
bool Differ(uint32_t one, uint32_t other) {
  constexpr int kPlain = 48;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (one >> shift) & 0xff, b = (other >> shift) & 0xff;
    if (std::abs(a - b) > kPlain) return true;
  }
  return false;
}

// How far into the badge the face comes, in points, or 0 if it stays out of it.
double FaceUnderBadge(const Sprite& sprite, double phase, const Box& badge) {
  Frame with(sprite, phase, true), without(sprite, phase, false);
  const int left = std::lround(badge.x * kPixelsPerPoint);
  const int right = std::lround(badge.Right() * kPixelsPerPoint);
  const int top = std::lround(badge.y * kPixelsPerPoint);
  const int bottom = std::lround(badge.Bottom() * kPixelsPerPoint);
  for (int y = bottom - 1; y >= top; --y) {
    for (int x = left; x < right; ++x) {
      if (Differ(with.At(x, y), without.At(x, y))) return (y + 1 - top) / kPixelsPerPoint;
    }
  }
  return 0;
}

TEST(Faces, NoNumberBadgeCoversAMonstersFace) {
  const Box badge = BadgeOnPicture();
  for (const Sprite& monster : assets::creatures::Monsters()) {
    const auto [count, first] = monster.frames();
    for (int frame = 0; frame < count; ++frame) {
      EXPECT_EQ(FaceUnderBadge(monster, 1.0 * frame / count, badge), 0)
          << monster.stem() << " at " << frame << "/" << count << " of its loop";
    }
  }
}

}  // namespace
