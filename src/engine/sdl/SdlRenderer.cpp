/*
 * Turns frames, texts and shapes into triangles and hands them to SDL in batches. Design points
 * count upwards from the lower left, window pixels downwards from the top left; `BeginFrame` sets
 * the map between them and so has to come before any drawing. Drawing calls only add corners to
 * the batch. It is sent when the texture or the clip changes and when the frame ends.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Pixels are stretched this far before a finer source is fetched.
constexpr float kMostStretch = 1.11f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// How far the map stretches, in the direction in which it stretches most.
float StretchOf(const Transform& map) {
  return std::sqrt(std::max(Dot(map.xAxis, map.xAxis), Dot(map.yAxis, map.yAxis)));
}

// The coarsest level that is fine enough when a pixel of the file covers `stretch` of the window.
int LevelFor(float stretch) {
  // A stretch of 0.5 gives level 1, as 1 is within the limit but 2 is not; 0.56 stays at level 0,
  // because doubled it is 1.12.
  int level = 0;
  while (level < TextureCache::kCoarsestLevel && (stretch *= 2) <= kMostStretch) ++level;
  return level;
}

// Halves always go up, also below zero: -0.5 becomes 0, where std::round would give -1. Edges thus
// move the same way on both sides of the origin.
Vec2 Rounded(Vec2 v) { return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)}; }

// What is shown upright at its own size, give or take half a pixel, is moved onto whole pixels so
// that filtering does not blur it.
Transform SnappedToPixels(const Transform& map, Size pixels) {
  // The sign is kept, so a picture mirrored from left to right is snapped too.
  const Vec2 across{std::copysign(1.f, map.xAxis.x), 0};
  const Vec2 down{0, 1};
  const auto strays = [](Vec2 error, float length) {
    // The error adds up along the side: 100 pixels at a scale of 1.004 stray by 0.4 and are
    // snapped, at 1.006 by 0.6 and are left alone.
    return (std::abs(error.x) + std::abs(error.y)) * length > 0.5f;
  };
  if (strays(map.xAxis - across, pixels.width) || strays(map.yAxis - down, pixels.height)) {
    return map;
  }
  return {across, down, Rounded(map.origin)};
}

Vec2 ShareOf(Vec2 pixel, const Upload& upload) {
  return {pixel.x / upload.pixels.width, pixel.y / upload.pixels.height};
}

// The shift of a convex outline's corner that takes both of its edges half a pixel outwards.
Vec2 HalfPixelOutwards(const std::vector<Vec2>& outline, std::size_t index) {
  // Wraps around, which is why the previous corner is written as `index + size - 1`: the index is
  // unsigned.
  const auto corner = [&](std::size_t i) { return outline[i % outline.size()]; };
  const Vec2 toPrevious = corner(index + outline.size() - 1) - corner(index);
  const Vec2 toNext = corner(index + 1) - corner(index);
  const auto normal = [](Vec2 edge, Vec2 inwards) {
    const Vec2 unit = Vec2{edge.y, -edge.x} * (1 / edge.Length());
    // The normal is turned away from the other edge, so the outline may run either way round.
    return Dot(unit, inwards) > 0 ? unit * -1 : unit;
  };
  const Vec2 first = normal(toPrevious, toNext);
  const Vec2 second = normal(toNext, toPrevious);
  // Dividing by 1 + cos of the angle between the normals keeps both edges exactly half a pixel
  // away. At a square corner with normals (-1, 0) and (0, -1) the shift is (-0.5, -0.5).
  return (first + second) * (0.5f / (1 + Dot(first, second)));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& device, SdlTypesetter& typesetter)
    : device_(device), textures_(device, typesetter) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(const Rect& viewport, Size design) {
  const Vec2 scale{viewport.size.width / design.width, viewport.size.height / design.height};
  density_ = scale.x;
  design_ = design;
  // With a 720 by 1280 viewport at the origin and a design of 360 by 640, the point (0, 0) lands
  // on pixel (0, 1280) and (0, 640) on (0, 0).
  toWindow_ = {{scale.x, 0}, {0, -scale.y}, viewport.origin + Vec2{0, viewport.size.height}};

  SDL_RenderSetClipRect(&device_, nullptr);
  SDL_SetRenderDrawColor(&device_, 0, 0, 0, kOpaque);
  SDL_RenderClear(&device_);
  SetClip(std::nullopt);
}

void SdlRenderer::EndFrame() {
  // The batch refers to a cached texture by plain pointer, so it is sent before the cache ends its
  // frame.
  Flush();
  textures_.EndFrame();
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  // What is already in the batch was drawn under the old clip.
  Flush();
  const Rect whole{{}, design_};
  const auto pixelAt = [&](Vec2 anchor) {
    const Vec2 point = clip.value_or(whole).At(anchor);
    const Vec2 pixel = Rounded(toWindow_(
        {std::clamp(point.x, 0.f, design_.width), std::clamp(point.y, 0.f, design_.height)}));
    return SDL_Point{static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
  };
  const SDL_Point from = pixelAt(kTopLeft);
  const SDL_Point to = pixelAt(kLowerRight);
  // The size comes from the rounded corners, so clips that share an edge neither overlap nor leave
  // a gap.
  SDL_Rect area{from.x, from.y, to.x - from.x, to.y - from.y};
  // To SDL an empty rectangle means no clipping at all.
  if (SDL_RectEmpty(&area)) area = {-1, -1, 1, 1};
  SDL_RenderSetClipRect(&device_, &area);
}

void SdlRenderer::DrawFrame(const Frame& frame, const Transform& place, Colour tint) {
  const Transform toWindow = toWindow_ * place;
  const Patch patch = PatchOf(frame, StretchOf(toWindow));
  // Design points for each pixel of the chosen level: a frame 100 points wide whose region is 50
  // pixels wide gives 2.
  const float points = frame.size.width / patch.region.size.width;
  DrawPatch(patch, toWindow * Transform{{points, 0}, {0, -points}, {0, frame.size.height}}, tint);
}

void SdlRenderer::DrawText(const TextBlock& block, Size size, const Transform& place, Colour tint) {
  // Enlarged text is set at twice the density, whatever the exact scale, so a growing text does
  // not need a new picture for each step.
  const float density = StretchOf(place) > kMostStretch ? 2 * density_ : density_;
  const Upload& upload = textures_.Text(block, size, density);
  Transform toBlock{{1 / density, 0}, {0, -1 / density}, {0, size.height}};
  // Moves the origin to the picture's own corner, given in pixels. At density 2 and height 20, a
  // corner of (-4, -4) ends up at (-2, 22).
  toBlock.origin = toBlock(upload.corner);
  DrawPatch({upload, {{}, upload.pixels}}, toWindow_ * place * toBlock, tint);
}

void SdlRenderer::DrawFan(const Frame* frame, std::span<const Vertex> fan, Colour tint) {
  if (!frame) return DrawPlainShape(fan, tint);
  const auto [upload, region] = PatchOf(*frame, density_);
  // A null texture in the batch means a plain shape, so going on would paint a filled area instead
  // of a picture.
  if (!upload.texture) return;
  BeginFan(upload.texture.get(), fan.size());
  for (const auto& [position, share] : fan) {
    // Shares count from the bottom, rows of the picture from the top.
    AddCorner(toWindow_(position), ShareOf(region.At({share.x, 1 - share.y}), upload), tint);
  }
}

// Reads what SDL has been given; corners still in the batch are missing, so call it after
// `EndFrame`.
Bitmap SdlRenderer::ReadPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device_, &width, &height);
  Bitmap bitmap(width, height);
  SDL_RenderReadPixels(&device_, nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, 0),
                       bitmap.BytesPerRow());
  return bitmap;
}

SdlRenderer::Patch SdlRenderer::PatchOf(const Frame& frame, float pixelsPerPoint) {
  const auto [origin, size] = frame.region;
  const float pointsPerPixel = frame.size.width / size.width;
  // A region 400 pixels wide for a frame of 100 points, shown at 2 pixels a point, has a stretch
  // of 0.5 and so uses level 1, where the region is 200 wide.
  const int level = LevelFor(pixelsPerPoint * pointsPerPixel);
  const float shrink = 1.f / static_cast<float>(1 << level);
  // The last argument is the level that the frame needs when its place does not scale it.
  return {textures_.Picture(*frame.texture, level, LevelFor(density_ * pointsPerPixel)),
          {origin * shrink, {size.width * shrink, size.height * shrink}}};
}

void SdlRenderer::DrawPatch(const Patch& patch, Transform toWindow, Colour tint) {
  if (!patch.upload.texture) return;
  toWindow = SnappedToPixels(toWindow, patch.region.size);
  BeginFan(patch.upload.texture.get(), 4);
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    AddCorner(toWindow(patch.region.size.At(corner)),
              ShareOf(patch.region.At(corner), patch.upload), tint);
  }
}

// Its edges fade out across one pixel, as those of a picture do.
void SdlRenderer::DrawPlainShape(std::span<const Vertex> shape, Colour tint) {
  std::vector<Vec2> outline;
  for (const Vertex& vertex : shape) {
    const Vec2 pixel = toWindow_(vertex.position);
    const auto coincides = [&](Vec2 other) { return (other - pixel).Length() < 0.5f; };
    // Corners closer than half a pixel are merged, as an edge without length has no direction to
    // move outwards in.
    if (std::ranges::none_of(outline, coincides)) outline.push_back(pixel);
  }
  if (outline.size() < 3) return;
  const auto addInner = [&](std::size_t i) {
    AddCorner(outline[i] - HalfPixelOutwards(outline, i), {}, tint);
  };
  const auto addOuter = [&](std::size_t i) {
    AddCorner(outline[i] + HalfPixelOutwards(outline, i), {}, {tint.r, tint.g, tint.b, 0});
  };
  // A solid core, half a pixel smaller, is ringed by one quad for each edge that fades to clear. A
  // triangle takes 3 + 3 * 4 = 15 corners.
  BeginFan(nullptr, outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) addInner(i);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t next = (i + 1) % outline.size();
    BeginFan(nullptr, 4);
    addInner(i);
    addInner(next);
    addOuter(next);
    addOuter(i);
  }
}

void SdlRenderer::BeginFan(SDL_Texture* texture, std::size_t corners) {
  // Flushing empties `corners_`, so it must come before the hub's index is taken.
  if (texture != batchTexture_) Flush();
  batchTexture_ = texture;
  const int hub = static_cast<int>(corners_.size());
  // The triangles are listed before their corners exist: the caller must add exactly `corners` of
  // them before the next fan. Four corners after eight others give (8, 9, 10) and (8, 10, 11).
  for (int i = 2; i < static_cast<int>(corners); ++i)
    triangles_.insert(triangles_.end(), {hub, hub + i - 1, hub + i});
}

void SdlRenderer::AddCorner(Vec2 pixel, Vec2 shareOfTexture, Colour tint) {
  // An opaque tint would come out unchanged.
  if (tint.a != kOpaque && textures_.IsPremultiplied()) tint = Premultiplied(tint);
  // SDL refuses a whole batch for one share that rounding has taken past the edge.
  corners_.push_back(
      {{pixel.x, pixel.y},
       {tint.r, tint.g, tint.b, tint.a},
       {std::clamp(shareOfTexture.x, 0.f, 1.f), std::clamp(shareOfTexture.y, 0.f, 1.f)}});
}

void SdlRenderer::Flush() {
  if (!triangles_.empty()) {
    SDL_RenderGeometry(&device_, batchTexture_, corners_.data(), static_cast<int>(corners_.size()),
                       triangles_.data(), static_cast<int>(triangles_.size()));
  }
  corners_.clear();
  triangles_.clear();
}

}  // namespace engine
