#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// A PNG file whose size is known. Its pixels are the renderer's business, once it is drawn.
struct Texture {
  std::filesystem::path file;
  Size pixels;
  std::size_t id = 0;  // Never reused.
};

// What a sprite shows: a whole texture, or one picture of a sprite sheet.
struct Frame {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect region;  // In the texture's pixels, from its top left corner.
  Size size;    // In design points.
};
using FramePtr = std::shared_ptr<const Frame>;

// Finds the files that ship with the game and remembers the pictures among them.
class Assets {
 public:
  // Search paths are folders below `root`.
  explicit Assets(std::filesystem::path root);

  void SetSearchPaths(std::vector<std::string> folders);
  // Pixels of a picture file to the design point.
  void SetContentScale(float scale) { contentScale_ = scale; }
  float ContentScale() const { return contentScale_; }

  // Empty when there is no such file. A name that would leave the search path is missing too:
  // names can come from saved games.
  std::filesystem::path Find(std::string_view name);
  // Tells `watcher` every name that was asked for in vain.
  void WatchMissing(std::function<void(std::string_view name)> watcher);

  // The frame of a loaded sheet with that name, else the picture file; null when there is neither.
  FramePtr FindFrame(std::string_view name);
  // Makes the frames of a sheet's property list known.
  void LoadSheet(std::string_view listName);
  // Forgets every frame and texture that nothing shows.
  void PurgeUnused();

 private:
  std::shared_ptr<const Texture> FindTexture(std::string_view name);
  FramePtr AddFrame(std::string name, std::shared_ptr<const Texture> texture, Rect region);

  std::filesystem::path root_;
  std::vector<std::string> searchPaths_{"."};
  float contentScale_ = 1;
  std::function<void(std::string_view)> onMissing_;
  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
  std::map<std::string, FramePtr, std::less<>> frames_;
};

}  // namespace engine
