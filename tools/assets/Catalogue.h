#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/Canvas.h"

namespace assets {

// Every file the tool can make, by name. Jobs run side by side and in no particular order, so
// they must share nothing that changes.
class Catalogue {
 public:
  using Painter = std::function<void(Canvas&)>;
  using Writer = std::function<void(const std::filesystem::path&)>;

  static constexpr double kPixelsPerPoint = 2;

  // A PNG. `size` is in design points; the file has two pixels to the point.
  void AddPicture(const std::string& name, Size size, Painter paint);
  // Any other file: `write` is handed the full path, and throws if it fails.
  void AddFile(const std::string& name, Writer write);

  // Makes the files whose names match one of the shell patterns, or all of them when there is no
  // pattern, on every core. Returns a message for each file that failed.
  std::vector<std::string> Write(const std::filesystem::path& folder,
                                 const std::vector<std::string>& patterns) const;

 private:
  std::map<std::string, Writer> writers_;
};

}  // namespace assets
