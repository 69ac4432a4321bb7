#pragma once

#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/Bitmap.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Vertex;

namespace engine {

// Draws through SDL. Consecutive triangles of one texture go to the device together.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer& device, SdlTypesetter& typesetter);
  ~SdlRenderer() override;

  void BeginFrame(const Rect& viewport, Size design) override;
  // Finishes the picture; showing it is the window's business.
  void EndFrame() override;
  void SetClip(const std::optional<Rect>& clip) override;

  void DrawFrame(const Frame& frame, const Transform& place, Colour tint) override;
  void DrawText(const TextBlock& block, Size size, const Transform& place, Colour tint) override;
  void DrawFan(const Frame* frame, std::span<const Vertex> fan, Colour tint) override;

  // The whole window, as the last frame left it.
  Bitmap ReadPixels() const;
  std::size_t TextureBytes() const { return textures_.Bytes(); }
  // For when the device has lost them. Call between frames.
  void ForgetTextures() { textures_.Clear(); }

 private:
  // A rectangle of an upload, in its pixels from the top left.
  struct Patch {
    const Upload& upload;
    Rect region;
  };

  Patch PatchOf(const Frame& frame, float pixelsPerPoint);
  // `toWindow` maps the patch's pixels, from its own top left corner, to the window's.
  void DrawPatch(const Patch& patch, Transform toWindow, Colour tint);
  void DrawPlainShape(std::span<const Vertex> shape, Colour tint);
  void BeginFan(SDL_Texture* texture, std::size_t corners);
  void AddCorner(Vec2 pixel, Vec2 shareOfTexture, Colour tint);
  void Flush();

  SDL_Renderer& device_;
  TextureCache textures_;
  Transform toWindow_;  // From design points to pixels.
  float density_ = 0;   // Pixels to the design point.
  Size design_;

  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> corners_;
  std::vector<int> triangles_;
};

}  // namespace engine
