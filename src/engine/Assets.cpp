/*
 * Turns asset names into files, textures and frames, and remembers each kind in its own map.
 * `FindFrame` asks the frames first, then goes through `FindTexture` and `Find` to a picture file,
 * whose header gives the size. `LoadSheet` has to run before its pictures are asked for by name,
 * since only then are they among the frames. The content scale is applied when a frame is made, so
 * it must be set before that; frames already made keep their size.
 */
#include "engine/Assets.h"

#include <plist/plist.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

// An absolute name would replace the root when joined to it, and a NUL would cut the name short
// for the system. The parts of the path are compared whole: "a/../b" is refused, "a..b" is not.
bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
    return false;
  const std::filesystem::path path(name);
  return std::ranges::find(path, "..") == path.end();
}

// A PNG file states its size in its first 24 bytes.
std::optional<Size> ReadPngSize(const std::filesystem::path& file) {
  std::array<char, 24> head{};
  std::ifstream stream(file, std::ios::binary);
  // Also fails for an empty path, which is how `FindTexture` learns that `Find` had no file.
  if (!stream.read(head.data(), head.size())) return std::nullopt;
  if (std::string_view(head.data(), 4) != "\x89PNG") return std::nullopt;
  // PNG numbers have their highest byte first: 0, 0, 1, 44 is 300. The cast to unsigned keeps
  // bytes from 128 up from turning negative.
  const auto bigEndianAt = [&](std::size_t first) {
    std::uint32_t number = 0;
    for (std::size_t i = first; i < first + 4; ++i) {
      number = number << 8U | static_cast<unsigned char>(head[i]);
    }
    return number;
  };
  return Size{bigEndianAt(16), bigEndianAt(20)};
}

using PropertyList = std::unique_ptr<void, decltype(&plist_free)>;
template <typename T>
using Malloced = std::unique_ptr<T, decltype(&std::free)>;

// A file that cannot be read gives an empty text. `root` begins as null, and the pointer does not
// call `plist_free` on null.
PropertyList ReadPropertyList(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  const std::string text = contents.str();
  plist_t root = nullptr;
  plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
  return {root, plist_free};
}

// The text belongs to the property list, so it is copied out before the list is freed.
std::string TextIn(plist_t dictionary, const char* key) {
  const char* text = plist_get_string_ptr(plist_dict_get_item(dictionary, key), nullptr);
  return text ? text : "";
}

std::uint64_t NumberIn(plist_t dictionary, const char* key) {
  // Stays the answer if the library writes no number.
  std::uint64_t number = 0;
  plist_get_uint_val(plist_dict_get_item(dictionary, key), &number);
  return number;
}

void ForEachMember(plist_t dictionary, const std::function<void(const char*, plist_t)>& visit) {
  if (plist_get_node_type(dictionary) != PLIST_DICT) return;
  plist_dict_iter members = nullptr;
  plist_dict_new_iter(dictionary, &members);
  const Malloced<void> ownedMembers(members, std::free);
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    // The key is a copy to be freed on each turn, so `visit` must not keep it. The value still
    // belongs to the dictionary, and a null one marks the end.
    plist_dict_next_item(dictionary, members, &key, &value);
    const Malloced<char> ownedKey(key, std::free);
    if (!value) return;
    visit(key, value);
  }
}

}  // namespace

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

void Assets::SetSearchPaths(std::vector<std::string> folders) {
  searchPaths_ = std::move(folders);
  // Remembered paths may lie in folders no longer searched. Frames and textures already loaded
  // stay as they are.
  files_.clear();
}

void Assets::WatchMissing(std::function<void(std::string_view name)> watcher) {
  onMissing_ = std::move(watcher);
}

// The first folder that has the file wins, so their order is the order of preference. Only finds
// are remembered: a missing name is searched for, logged and reported again each time.
std::filesystem::path Assets::Find(std::string_view name) {
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  if (StaysInside(name)) {
    for (const std::string& folder : searchPaths_) {
      std::filesystem::path file = root_ / folder / name;
      // With an error code, a path that cannot be examined counts as absent instead of throwing.
      std::error_code unreadable;
      if (!std::filesystem::is_regular_file(file, unreadable)) continue;
      files_.emplace(name, file);
      return file;
    }
  }
  Log("Missing asset: {}", name);
  if (onMissing_) onMissing_(name);
  return {};
}

FramePtr Assets::FindFrame(std::string_view name) {
  if (const auto known = frames_.find(name); known != frames_.end()) return known->second;
  auto texture = FindTexture(name);
  if (!texture) return nullptr;
  // Taken before the next line moves `texture` away.
  const Rect whole{{}, texture->pixels};
  return AddFrame(std::string(name), std::move(texture), whole);
}

void Assets::LoadSheet(std::string_view listName) {
  const std::filesystem::path file = Find(listName);
  if (file.empty()) return;
  const PropertyList sheet = ReadPropertyList(file);
  const auto texture = FindTexture(TextIn(sheet.get(), "texture"));
  if (!texture) return;
  ForEachMember(plist_dict_get_item(sheet.get(), "frames"), [&](const char* name, plist_t frame) {
    AddFrame(name, texture,
             {{NumberIn(frame, "x"), NumberIn(frame, "y")},
              {NumberIn(frame, "width"), NumberIn(frame, "height")}});
  });
}

// A count of 1 means that only the map holds the entry. Frames go first, because each holds its
// texture, which can become unused only once they are gone. A purged sheet frame is found by name
// again only after another `LoadSheet`.
void Assets::PurgeUnused() {
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  std::erase_if(frames_, unused);
  std::erase_if(textures_, unused);
}

std::shared_ptr<const Texture> Assets::FindTexture(std::string_view name) {
  static std::size_t lastId = 0;
  if (const auto known = textures_.find(name); known != textures_.end()) return known->second;
  std::filesystem::path file = Find(name);
  const std::optional<Size> pixels = ReadPngSize(file);
  if (!pixels) return nullptr;
  // Counting up before use makes 1 the first id, apart from the default 0.
  auto texture = std::make_shared<const Texture>(Texture{std::move(file), *pixels, ++lastId});
  textures_.emplace(name, texture);
  return texture;
}

// Converts pixels to design points: 200 pixels at a scale of 2 are 100 points. A frame of the same
// name is replaced in the map, while holders of the old one keep it.
FramePtr Assets::AddFrame(std::string name, std::shared_ptr<const Texture> texture, Rect region) {
  const Size size{region.size.width / contentScale_, region.size.height / contentScale_};
  auto frame = std::make_shared<const Frame>(Frame{name, std::move(texture), region, size});
  frames_.insert_or_assign(std::move(name), frame);
  return frame;
}

}  // namespace engine
