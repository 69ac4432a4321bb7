#pragma once

#include <filesystem>

#include "engine/sdl/SdlWindow.h"

namespace engine {

class Engine;

// The resizable window on the player's desktop.
class DesktopWindow final : public SdlWindow {
 public:
  // Finds the display; nothing shows before `Open`. Both throw `DisplayError`.
  DesktopWindow(SdlTypesetter& typesetter, std::filesystem::path iconFile);

  bool IsOpen() const override { return Handle() != nullptr; }
  void Open(const std::string& title, const SurfaceAttributes& surface) override;
  Size PixelSize() const override;

  bool IsMinimised() const;
  // On a dense display the pointer's coordinates are coarser than the pixels.
  Vec2 PointerToPixel(Vec2 pointer) const;
  void ShowFrame(const Engine& engine);
  // For when the graphics device has been reset.
  void ForgetTextures();

 private:
  std::filesystem::path iconFile_;
};

}  // namespace engine
